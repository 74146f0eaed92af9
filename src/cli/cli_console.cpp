/*
 * Console side of a command-line build. ConsoleObserver writes log lines to one stream and redraws
 * a single progress line on another. ConsoleNotifier prints messages and answers questions from a
 * fixed reply, and ConsoleText turns line-break pairs into "\n" and escapes all other text.
 * Constructing a ConsoleObserver resets a single global flag and installs a SIGINT handler that
 * only sets it, which StopPoint reports. Destroying the observer restores default SIGINT handling.
 */
#include "cli/cli_console.h"

#include "model/printable_text.h"

#include <csignal>

namespace {

// A volatile sig_atomic_t is the type a signal handler may portably write.
volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void OnInterrupt(int) {
    gInterrupted = 1;
}

// The length of the line break at `i`: a "\n\r" or "\r\n" pair, a lone
// "\n", or none.
std::size_t LineBreakAt(const std::string& text, std::size_t i) {
    // A lone "\r" gives 0 and stays in the segment, where PrintableText escapes it. "a\n\rb"
    // becomes "a\nb".
    const bool pair = i + 1 < text.size() && ((text[i] == '\n' && text[i + 1] == '\r') ||
                                              (text[i] == '\r' && text[i + 1] == '\n'));
    return pair ? 2 : text[i] == '\n' ? 1 : 0;
}

} // namespace

std::string ConsoleText(const std::string& text) {
    // The text between line breaks may quote a file's names and texts, so
    // no other control character reaches the terminal.
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t lineBreak = LineBreakAt(text, i);
        if (lineBreak == 0) {
            ++i;
            continue;
        }
        // Each segment is escaped on its own, so the '\n' added next is the only raw control
        // character in the result.
        out += PrintableText(std::string_view(text).substr(start, i - start));
        out += '\n';
        i += lineBreak;
        start = i;
    }
    out += PrintableText(std::string_view(text).substr(start));
    return out;
}

ConsoleObserver::ConsoleObserver(std::ostream& log, std::ostream& progress, bool showProgress)
    : log_(log), progress_(progress), showProgress_(showProgress) {
    // Reset, so an interrupt seen by an earlier observer does not stop this build.
    gInterrupted = 0;
    std::signal(SIGINT, OnInterrupt);
}

ConsoleObserver::~ConsoleObserver() {
    // Leaves the terminal on a clean line before SIGINT handling goes back to the default.
    ClearProgress();
    std::signal(SIGINT, SIG_DFL);
}

void ConsoleObserver::LogLine(const std::string& line) {
    // The progress line is erased first so the log line does not mix with it. The next FileLabel
    // or GaugePosition call draws it again.
    ClearProgress();
    log_ << ConsoleText(line) << '\n' << std::flush;
}

void ConsoleObserver::FileLabel(const std::string& text) {
    label_ = text;
    ShowProgress();
}

// Only gauge 1 is shown; every other gauge is ignored.
void ConsoleObserver::GaugeMax(int gauge, int max) {
    if (gauge == 1)
        overallMax_ = max;
}

void ConsoleObserver::GaugePosition(int gauge, int position) {
    if (gauge == 1) {
        overall_ = position;
        ShowProgress();
    }
}

bool ConsoleObserver::StopPoint() {
    return gInterrupted != 0;
}

void ConsoleObserver::ClearProgress() {
    if (!progressShown_)
        return;
    // ANSI sequence: carriage return, then erase to the end of the line.
    progress_ << "\r\033[K" << std::flush;
    progressShown_ = false;
}

void ConsoleObserver::ShowProgress() {
    if (!showProgress_)
        return;
    std::string line =
        "[" + std::to_string(overall_) + "/" + std::to_string(overallMax_) + "] " + label_;
    constexpr std::size_t kWidth = 78;
    // A 100-character line becomes 75 characters plus "...", which is 78 in all.
    if (line.size() > kWidth)
        line = line.substr(0, kWidth - 3) + "...";
    progress_ << "\r\033[K" << line << std::flush;
    progressShown_ = true;
}

void ConsoleNotifier::Show(const std::string& caption, const std::string& text, MsgIcon) {
    err_ << ConsoleText(caption) << ": " << ConsoleText(text) << '\n' << std::flush;
}

MsgAnswer ConsoleNotifier::Ask(const std::string& caption, const std::string& text, MsgIcon,
                               MsgButtons buttons) {
    // With no reply given, yes is false, so questions get No or Cancel.
    const bool yes = answer_.value_or(false);
    err_ << ConsoleText(caption) << ": " << ConsoleText(text) << '\n';
    if (!answer_)
        err_ << "(answered No; give --yes or --no to choose)\n";
    else
        err_ << "(answered " << (yes ? "Yes" : "No") << ")\n";
    err_ << std::flush;
    // Ok buttons always answer Ok. OkCancel maps yes to Ok. Both Yes/No kinds answer Yes or No,
    // never Cancel.
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        break;
    }
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
}
