// The project windows as the main window sees them: the project window and
// the disk files window as children of its work space, created per
// project; the publication settings window, the project file list and the
// new-project wizard; and the main window's services offered back to them.
#pragma once

#include "project_ui/disk_files_window.h"
#include "project_ui/project_host.h"
#include "project_ui/project_window.h"
#include "settings_ui/new_project_wizard.h"
#include "shell/project_windows.h"

#include <QPointer>

#include <memory>

class MainWindow;
class ProjectFilePicker;
class PublicationSettingsWindow;
class QMdiSubWindow;
class QtSettingsDialogs;

class QtProjectWindows : public ProjectWindows, public ProjectHost {
public:
    QtProjectWindows(MainWindow& main, TVLProject& project);
    ~QtProjectWindows() override;

    ProjectWindow* Window() const { return projectWindow_; }
    DiskFilesWindow* DiskWindow() const { return diskWindow_; }

    // ProjectWindows
    bool RunWizard() override;
    std::string WizardSourceFolder() const override { return wizard_.sourceFolder; }
    void OpenProjectWindows() override;
    void CloseProjectWindow() override;
    bool HasProjectWindow() const override { return projectWindow_ != nullptr; }
    void NewEmptyRoot() override;
    void RebuildTree() override;
    void ExpandTree() override;
    void InsertFolderAsRoot(const std::string& name, const std::string& path) override;
    void BringProjectWindowToFront() override;
    void ReselectRoot() override;
    void ShowDiskFilesWindow() override;
    void MinimiseProjectWindows() override;
    void Synchronise() override;
    void RemoveSelectedFiles() override;
    void RemoveSelectedFolder() override;
    void Relabel() override;
    void ShowProjectFileList() override;
    void ShowPublicationSettings(int page) override;

    // ProjectHost
    TVLProject& Project() override { return project_; }
    Notifier& Messages() override;
    QWidget* MainWidget() override;
    void ProjectEdited() override;
    void RefreshProjectState() override;
    void EnableFolderCommands(bool enabled) override;
    void EnableFileRemoval(bool enabled) override;
    void ShowWait(const std::string& line1, const std::string& line2) override;
    void HideWait() override;
    bool ClosingProjectWindow() const override;
    std::optional<std::string> DiskSelectedFolder() const override;
    void ShowFileViewer(TFileData& entry) override;
    // The project window's settings button: the publication settings
    // window on the page it last showed.
    void ShowPublicationSettings() override { ShowPublicationSettings(-1); }

private:
    void CreateDiskFilesWindow();
    QString StartFolder() const;

    MainWindow& main_;
    TVLProject& project_;
    QPointer<QMdiSubWindow> projectFrame_;
    QPointer<ProjectWindow> projectWindow_;
    QPointer<QMdiSubWindow> diskFrame_;
    QPointer<DiskFilesWindow> diskWindow_;
    WizardResult wizard_;
    // The publication settings window is made at its first use and kept
    // for the run, as the main window's child.
    std::unique_ptr<QtSettingsDialogs> settingsDialogs_;
    std::unique_ptr<ProjectFilePicker> picker_;
    QPointer<PublicationSettingsWindow> settingsWindow_;
};
