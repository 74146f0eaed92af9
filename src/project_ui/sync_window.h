// The synchronisation window: brings one project folder up to date with
// one disk folder, adding the disk files it lacks and, on request,
// removing its entries whose files left the disk folder. The run is the
// editing core's; the window shows the counters and one row per file.
#pragma once

#include <QDialog>

#include <string>

class Notifier;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
struct TDirData;
struct TVLProject;

class SyncWindow : public QDialog {
public:
    SyncWindow(TVLProject& project, Notifier& messages, QWidget* parent = nullptr);

    // The two folders of the next opening; clears the found marks, empties
    // the result list and selects the first option.
    void Prepare(TDirData& folder, const std::string& diskPath);
    // "Do it!": one run with the selected option.
    void Run();
    // Whether a run of this opening added or removed entries.
    bool Changed() const { return changed_; }

    void Relabel();

    QRadioButton* KeepButton() const { return keep_; }
    QRadioButton* RemoveButton() const { return remove_; }
    QPushButton* RunButton() const { return run_; }
    QLabel* CounterLabel() const { return counter_; }
    QTreeWidget* Results() const { return results_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddRow(const std::string& place, const std::string& relation);

    TVLProject& project_;
    Notifier& messages_;
    TDirData* folder_ = nullptr;
    std::string diskPath_;
    bool changed_ = false;
    QLabel* lines_[3] = {};
    QLabel* folderLabel_ = nullptr;
    QLabel* diskLabel_ = nullptr;
    QLabel* counter_ = nullptr;
    QRadioButton* keep_ = nullptr;
    QRadioButton* remove_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* close_ = nullptr;
    QTreeWidget* results_ = nullptr;
};
