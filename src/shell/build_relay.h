// Carries a build's reports from its worker thread to the window's
// thread. Display calls are queued in order; messages and questions wait
// for the window thread's answer; the stop point answers at once from the
// cancel flag, which the window sets.
#pragma once

#include "builder/build_engine.h"
#include "builder/build_observer.h"
#include "model/notifier.h"

#include <atomic>
#include <functional>

class QObject;

class BuildRelay : public BuildObserver, public Notifier {
public:
    // `context` lives on the window thread; `display` and `notifier` are
    // used only there. `figures` is read on the worker thread and its
    // value handed to `showFigures` on the window thread.
    BuildRelay(QObject* context, BuildObserver& display, Notifier& notifier,
               const std::atomic<bool>& cancel, std::function<BuildFigures()> figures,
               std::function<void(const BuildFigures&)> showFigures);

    void LogLine(const std::string& line) override;
    void GroupTitle(const std::string& title) override;
    void FileLabel(const std::string& text) override;
    void PathLabel(const std::string& text) override;
    void GaugeMax(int gauge, int max) override;
    void GaugePosition(int gauge, int position) override;
    void FiguresChanged() override;
    void CollectingFiles(bool collecting) override;
    bool StopPoint() override { return cancel_.load(); }

    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override;
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override;
    void Beep() override;

private:
    void Post(std::function<void()> call);
    void Wait(std::function<void()> call);

    QObject* context_;
    BuildObserver& display_;
    Notifier& notifier_;
    const std::atomic<bool>& cancel_;
    std::function<BuildFigures()> figures_;
    std::function<void(const BuildFigures&)> showFigures_;
};
