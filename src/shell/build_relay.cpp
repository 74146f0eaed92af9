/*
 * Moves a build's reports from its worker thread to the window's thread through Qt queued calls on
 * context_. Display reports are posted and return at once, in the order they were made. Messages
 * and questions block the worker until the window thread has handled them. The figures are read on
 * the worker and shown on the window thread, and the stop point reads only the shared cancel flag.
 */
#include "shell/build_relay.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

BuildRelay::BuildRelay(QObject* context, BuildObserver& display, Notifier& notifier,
                       const std::atomic<bool>& cancel, std::function<BuildFigures()> figures,
                       std::function<void(const BuildFigures&)> showFigures)
    : context_(context), display_(display), notifier_(notifier), cancel_(cancel),
      figures_(std::move(figures)), showFigures_(std::move(showFigures)) {}

void BuildRelay::Post(std::function<void()> call) {
    // Queued calls to one context run in the order they were posted, so the log and the labels
    // keep the build's order.
    QMetaObject::invokeMethod(context_, std::move(call), Qt::QueuedConnection);
}

// On the window thread itself a blocking queued call would deadlock, so it
// runs directly there.
void BuildRelay::Wait(std::function<void()> call) {
    if (QThread::currentThread() == context_->thread())
        call();
    else
        QMetaObject::invokeMethod(context_, std::move(call), Qt::BlockingQueuedConnection);
}

void BuildRelay::LogLine(const std::string& line) {
    // The text is copied into the call because the worker may free its string before the queued
    // call runs.
    Post([this, line] { display_.LogLine(line); });
}

void BuildRelay::GroupTitle(const std::string& title) {
    Post([this, title] { display_.GroupTitle(title); });
}

void BuildRelay::FileLabel(const std::string& text) {
    Post([this, text] { display_.FileLabel(text); });
}

void BuildRelay::PathLabel(const std::string& text) {
    Post([this, text] { display_.PathLabel(text); });
}

void BuildRelay::GaugeMax(int gauge, int max) {
    Post([this, gauge, max] { display_.GaugeMax(gauge, max); });
}

void BuildRelay::GaugePosition(int gauge, int position) {
    Post([this, gauge, position] { display_.GaugePosition(gauge, position); });
}

void BuildRelay::FiguresChanged() {
    // The figures are read here, on the worker thread, and only the copied value crosses to the
    // window.
    const BuildFigures figures = figures_();
    Post([this, figures] { showFigures_(figures); });
}

void BuildRelay::Show(const std::string& caption, const std::string& text, MsgIcon icon) {
    // Capturing by reference is valid because Wait returns only after the call has run.
    Wait([&] { notifier_.Show(caption, text, icon); });
}

MsgAnswer BuildRelay::Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                          MsgButtons buttons) {
    // The answer stays Cancel if the call never sets it.
    MsgAnswer answer = MsgAnswer::Cancel;
    Wait([&] { answer = notifier_.Ask(caption, text, icon, buttons); });
    return answer;
}

void BuildRelay::Beep() {
    // A beep needs no answer, so it is posted and the build does not wait for it.
    Post([this] { notifier_.Beep(); });
}
