// The window a build runs in: memory and size figures, what is being
// processed, a gauge for the current file and one for the whole build,
// the log, and one button that stops the build or, once it is over,
// closes the window. The build itself runs on a worker thread; the window
// only shows what it reports and sets the cancel flag.
#pragma once

#include "shell/build_job.h"
#include "shell/build_window.h"

#include "builder/build_observer.h"

#include <QDialog>

#include <atomic>

class GradientGauge;
class Notifier;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class BuildProgressWindow : public QDialog, public BuildWindow, public BuildObserver {
public:
    BuildProgressWindow(QWidget* owner, Notifier& notifier);
    ~BuildProgressWindow() override;

    // Tests run scripted builds instead of the engine.
    void SetJobFactory(BuildJobFactory factory) { makeJob_ = std::move(factory); }

    // BuildWindow
    void RefreshFigures() override;
    BuildResult Build(TVLProject& project, const std::string& output) override;
    void CloseWindow() override;

    // BuildObserver, on the window's thread.
    void LogLine(const std::string& line) override;
    void GroupTitle(const std::string& title) override;
    void FileLabel(const std::string& text) override;
    void PathLabel(const std::string& text) override;
    void GaugeMax(int gauge, int max) override;
    void GaugePosition(int gauge, int position) override;
    void FiguresChanged() override { RefreshFigures(); }
    bool StopPoint() override { return cancel_.load(); }

    // What the window shows, for tests.
    bool CancelRequested() const { return cancel_.load(); }
    bool Done() const { return done_; }
    bool Running() const { return running_; }
    QPushButton* Button() const { return button_; }
    GradientGauge* FileGauge() const { return fileGauge_; }
    GradientGauge* OverallGauge() const { return overallGauge_; }
    QString LogText() const;
    QString FiguresText() const;
    QString GroupText() const;
    QString FileText() const;
    QString PathText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void CreateControls();
    void ButtonPressed();
    void ShowFigures(const BuildFigures& figures);
    GradientGauge* Gauge(int gauge) const;

    Notifier& notifier_;
    BuildJobFactory makeJob_ = MakeEngineBuildJob;
    QGroupBox* info_ = nullptr;             // GroupBox1
    QLabel* freeMemory_ = nullptr;          // Label2
    QLabel* freeSwap_ = nullptr;            // Label4
    QLabel* sizes_ = nullptr;               // Label10
    QGroupBox* processing_ = nullptr;       // GroupBox2
    QLabel* file_ = nullptr;                // Label5
    QLabel* path_ = nullptr;                // Label7
    GradientGauge* fileGauge_ = nullptr;    // CoolGauge2
    GradientGauge* overallGauge_ = nullptr; // CoolGauge1
    QPlainTextEdit* log_ = nullptr;         // Memo1
    QPushButton* button_ = nullptr;         // BitBtn1
    BuildFigures figures_;
    std::atomic<bool> cancel_{false};
    bool done_ = false;
    bool running_ = false;
    bool closeWhenBuilt_ = false;
    bool closing_ = false;
};
