/*
 * Opens, restores and frees the project window and the disk files window inside the main window's
 * work space, and serves as the host those windows call back through, passing many host calls
 * straight on to the main window. Each window and frame is held by a QPointer, which reads null
 * once Qt has destroyed the widget, so each forwarding method checks its pointer and does nothing
 * when the window is gone. The publication settings window, its dialogs and its file picker are
 * made together on the first settings request and kept. The file list and file viewer live only
 * for one call.
 */
#include "shell/qt_project_windows.h"

#include "project_ui/disk_files_window.h"
#include "project_ui/file_viewer.h"
#include "project_ui/project_file_list.h"
#include "project_ui/project_window.h"
#include "settings_ui/project_file_picker.h"
#include "settings_ui/publication_settings_window.h"
#include "settings_ui/settings_dialogs.h"
#include "shell/main_window.h"
#include "shell/shell_dialogs.h"
#include "shell/wizard_help.h"

#include "model/project_model.h"
#include "texts/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A minimised frame is first restored to its normal size, then shown, made the area's active
// sub-window and raised, whatever state it was left in.
void Restore(QMdiSubWindow* frame, QMdiArea* area) {
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    area->setActiveSubWindow(frame);
    frame->raise();
}

} // namespace

QtProjectWindows::QtProjectWindows(MainWindow& main, TVLProject& project)
    : main_(main), project_(project) {}

// For any window Qt has already destroyed, data() yields null and the delete does nothing.
QtProjectWindows::~QtProjectWindows() {
    delete settingsWindow_.data();
    delete projectFrame_.data();
    delete diskFrame_.data();
}

// The disk files window opens in the project file's folder once the
// project has been saved, else in the home folder.
QString QtProjectWindows::StartFolder() const {
    // A saved name whose file no longer exists, or that names a folder, also falls back to the
    // home folder.
    const QFileInfo file(QString::fromStdString(project_.FileName));
    if (!project_.FileName.empty() && file.isFile())
        return file.absolutePath();
    return QDir::homePath();
}

void QtProjectWindows::CreateDiskFilesWindow() {
    // Only one disk files window exists at a time; once its frame is closed the pointer reads
    // null, so the next call builds a new one.
    if (diskWindow_)
        return;
    diskWindow_ = new DiskFilesWindow(main_.Messages());
    diskFrame_ = main_.MdiArea()->addSubWindow(diskWindow_);
    // Closing the frame deletes it together with the disk files window inside it, which clears
    // both QPointers.
    diskFrame_->setAttribute(Qt::WA_DeleteOnClose);
    diskFrame_->resize(640, 400);
}

void QtProjectWindows::OpenProjectWindows() {
    CreateDiskFilesWindow();
    diskWindow_->SetStartFolder(StartFolder());
    diskFrame_->show();
    // Any project window left from an earlier project is destroyed first, so this object never
    // holds two.
    delete projectFrame_.data();
    projectWindow_ = new ProjectWindow(*this);
    projectFrame_ = main_.MdiArea()->addSubWindow(projectWindow_);
    projectFrame_->resize(720, 420);
    projectFrame_->show();
}

// Called with the main window's closing flag set, so the window's own
// close handler lets it go.
void QtProjectWindows::CloseProjectWindow() {
    delete projectFrame_.data();
    main_.SetCommandBarButtons(false, false, false);
}

void QtProjectWindows::NewEmptyRoot() {
    if (projectWindow_)
        projectWindow_->NewEmptyRoot();
}

void QtProjectWindows::RebuildTree() {
    if (projectWindow_)
        projectWindow_->RebuildTree();
}

void QtProjectWindows::ExpandTree() {
    if (projectWindow_)
        projectWindow_->ExpandTree();
}

void QtProjectWindows::InsertFolderAsRoot(const std::string& name, const std::string& path) {
    if (projectWindow_)
        projectWindow_->InsertFolderAsRoot(name, path);
}

void QtProjectWindows::BringProjectWindowToFront() {
    if (projectFrame_)
        Restore(projectFrame_, main_.MdiArea());
}

void QtProjectWindows::ReselectRoot() {
    if (projectWindow_) {
        projectWindow_->SelectFolder(nullptr);
        projectWindow_->update();
    }
}

void QtProjectWindows::ShowDiskFilesWindow() {
    CreateDiskFilesWindow();
    diskWindow_->SetStartFolder(StartFolder());
    Restore(diskFrame_, main_.MdiArea());
}

void QtProjectWindows::MinimiseProjectWindows() {
    // Either frame may already be gone; null entries are skipped.
    for (QMdiSubWindow* frame : {projectFrame_.data(), diskFrame_.data()})
        if (frame)
            frame->showMinimized();
}

void QtProjectWindows::Synchronise() {
    if (projectWindow_)
        projectWindow_->Synchronise();
}

void QtProjectWindows::RemoveSelectedFiles() {
    if (projectWindow_)
        projectWindow_->RemoveSelectedFiles();
}

void QtProjectWindows::RemoveSelectedFolder() {
    if (projectWindow_)
        projectWindow_->RemoveSelectedFolder();
}

void QtProjectWindows::Relabel() {
    // Each window relabels itself only if it still exists, since the disk window can be closed on
    // its own.
    if (projectWindow_)
        projectWindow_->Relabel();
    if (diskWindow_)
        diskWindow_->Relabel();
}

Notifier& QtProjectWindows::Messages() {
    return main_.Messages();
}

QWidget* QtProjectWindows::MainWidget() {
    return &main_;
}

void QtProjectWindows::ProjectEdited() {
    main_.ProjectEdited();
}

void QtProjectWindows::RefreshProjectState() {
    main_.RefreshReadiness();
    main_.UpdateHelpStep();
}

void QtProjectWindows::EnableFolderCommands(bool enabled) {
    main_.Actions().synchronise->setEnabled(enabled);
    main_.Actions().removeFolder->setEnabled(enabled);
}

void QtProjectWindows::EnableFileRemoval(bool enabled) {
    main_.Actions().removeFile->setEnabled(enabled);
}

void QtProjectWindows::ShowWait(const std::string& line1, const std::string& line2) {
    main_.Dialogs().ShowWait(line1, line2);
}

void QtProjectWindows::HideWait() {
    main_.Dialogs().HideWait();
}

bool QtProjectWindows::ClosingProjectWindow() const {
    return main_.ClosingProjectWindow();
}

std::optional<std::string> QtProjectWindows::DiskSelectedFolder() const {
    // No disk files window gives no value at all, which callers can tell apart from an empty
    // selected path.
    if (!diskWindow_)
        return std::nullopt;
    return diskWindow_->SelectedPath().toStdString();
}

// The list of every file in the project, modal. Its removals free
// entries the project window may be showing: that window lists again at
// once, before anything repaints.
void QtProjectWindows::ShowProjectFileList() {
    // The list is a stack object freed when exec returns, so its hooks, which capture this, never
    // run after this call.
    ProjectFileList list(project_, &main_);
    list.SetListReadyHook([this] { HideWait(); });
    list.SetEntriesRemovedHook([this] {
        if (projectWindow_)
            projectWindow_->RebuildTree();
        ProjectEdited();
    });
    list.ShowManagement(main_.Messages());
    list.exec();
}

void QtProjectWindows::ShowFileViewer(TFileData& entry) {
    FileViewer viewer(main_.Messages(), &main_);
    viewer.ShowFile(entry);
}

bool QtProjectWindows::RunWizard() {
    return RunNewProjectWizard(&main_, project_, ProjectDefaults, wizard_,
                               WizardHelpThrough(main_.Dialogs()));
}

void QtProjectWindows::ShowPublicationSettings(int page) {
    // Built on the first call, or again after the settings window has been destroyed. The dialogs
    // and picker are made first because the window is handed references to them, and they are kept
    // as members so those references stay valid.
    if (!settingsWindow_) {
        settingsDialogs_ = std::make_unique<QtSettingsDialogs>();
        // The picker's three hooks show the wait window with its creating-file-list message, hide
        // it again, and repaint the project window if one is open.
        picker_ = std::make_unique<ProjectFilePicker>(
            project_, &main_,
            FilePickHooks{[this] { ShowWait(MsgCreatingFileList, MsgPleaseWait); },
                          [this] { HideWait(); },
                          [this] {
                              if (projectWindow_)
                                  projectWindow_->update();
                          }});
        settingsWindow_ = new PublicationSettingsWindow(
            project_,
            PublicationSettingsServices{*picker_, *settingsDialogs_,
                                        [this] { RefreshProjectState(); },
                                        main_.CzechFlag(), main_.EnglishFlag()},
            &main_);
    }
    // A page of -1 asks for the page last shown, as the host's parameterless overload passes.
    settingsWindow_->ShowOnPage(page);
}
