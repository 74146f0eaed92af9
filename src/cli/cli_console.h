// How a command-line build talks: log lines on stdout, a one-line progress
// display on stderr when it is a terminal, message boxes as stderr lines,
// and questions answered by a flag. Ctrl+C asks the build to stop at its
// next stop point, so an interrupted build leaves no file behind.
#pragma once

#include "builder/build_observer.h"
#include "model/notifier.h"

#include <optional>
#include <ostream>
#include <string>

class ConsoleObserver : public BuildObserver {
public:
    ConsoleObserver(std::ostream& log, std::ostream& progress, bool showProgress);
    ~ConsoleObserver() override;
    ConsoleObserver(const ConsoleObserver&) = delete;
    ConsoleObserver& operator=(const ConsoleObserver&) = delete;

    void LogLine(const std::string& line) override;
    void GroupTitle(const std::string&) override {}
    void FileLabel(const std::string& text) override;
    void PathLabel(const std::string&) override {}
    void GaugeMax(int gauge, int max) override;
    void GaugePosition(int gauge, int position) override;
    void FiguresChanged() override {}
    bool StopPoint() override;

private:
    void ClearProgress();
    void ShowProgress();

    std::ostream& log_;
    std::ostream& progress_;
    bool showProgress_;
    bool progressShown_ = false;
    std::string label_;
    int overall_ = 0;
    int overallMax_ = 0;
};

class ConsoleNotifier : public Notifier {
public:
    // `answer` is the reply to every Yes/No question; without one the safe
    // choice (No) is taken and the question is shown with a hint.
    ConsoleNotifier(std::ostream& err, std::optional<bool> answer) : err_(err), answer_(answer) {}

    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override;
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override;

private:
    std::ostream& err_;
    std::optional<bool> answer_;
};

// Message texts carry "\n\r" and "\r\n" pairs; a terminal wants "\n".
// Other control characters are shown escaped (PrintableText).
std::string ConsoleText(const std::string& text);
