// The publication settings window behind the main window's project windows
// seam: made at its first use and kept for the run, picking files through
// the project file list, and telling the main window when the first page
// changed so its status panel and help step follow.
#pragma once

#include "shell/project_windows.h"

#include <QPointer>

#include <memory>

class MainWindow;
class ProjectFilePicker;
class PublicationSettingsWindow;
class QtSettingsDialogs;
struct TVLProject;

class PublicationSettingsSeam : public ProjectWindows {
public:
    PublicationSettingsSeam(MainWindow& main, TVLProject& project);
    ~PublicationSettingsSeam() override;

    void ShowPublicationSettings(int page) override;

private:
    MainWindow& main_;
    TVLProject& project_;
    std::unique_ptr<QtSettingsDialogs> dialogs_;
    std::unique_ptr<ProjectFilePicker> picker_;
    // Owned by the main window, as its child.
    QPointer<PublicationSettingsWindow> window_;
};
