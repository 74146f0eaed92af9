// A plain window a build can run in: figures, what is being processed,
// two gauges, the log and one button that stops the build or, once it is
// over, closes the window. The dedicated build progress window replaces it.
#pragma once

#include "build_window.h"

#include "builder/build_observer.h"

#include <QDialog>

#include <memory>

class BuildEngine;
class Notifier;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class PlainBuildWindow : public QDialog, public BuildWindow, public BuildObserver {
public:
    PlainBuildWindow(QWidget* owner, Notifier& notifier);
    ~PlainBuildWindow() override;

    // BuildWindow
    void RefreshFigures() override;
    BuildResult Build(TVLProject& project, const std::string& output) override;
    void CloseWindow() override;

    // BuildObserver
    void LogLine(const std::string& line) override;
    void GroupTitle(const std::string& title) override;
    void FileLabel(const std::string& text) override;
    void PathLabel(const std::string& text) override;
    void GaugeMax(int gauge, int max) override;
    void GaugePosition(int gauge, int position) override;
    void FiguresChanged() override { RefreshFigures(); }
    bool StopPoint() override;

    QString LogText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void ButtonPressed();
    QProgressBar* Gauge(int gauge) const;

    Notifier& notifier_;
    QLabel* figures_;
    QLabel* group_;
    QLabel* file_;
    QLabel* path_;
    QProgressBar* fileGauge_;
    QProgressBar* totalGauge_;
    QPlainTextEdit* log_;
    QPushButton* button_;
    BuildEngine* engine_ = nullptr; // while a build runs
    bool cancel_ = false;
    bool done_ = false;
    bool running_ = false;
    bool closeWhenDone_ = false;
};
