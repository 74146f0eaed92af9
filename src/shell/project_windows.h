// The project editing windows the main window drives: the project window,
// the disk files window, the project file list, the publication settings
// window, the new-project wizard and the synchronisation. Each call does
// nothing until the window behind it is attached, so the main window's
// commands stay safe while a window is missing.
#pragma once

#include <string>

// Pages of the publication settings window that others open it on.
inline constexpr int kLastShownSettingsPage = -1;
inline constexpr int kSkinSettingsPage = 2; // where a missing skin INI is chosen

class ProjectWindows {
public:
    virtual ~ProjectWindows() = default;

    // New-project wizard, modal; true when it ended with OK. The folder the
    // author chose in it, as typed.
    virtual bool RunWizard() { return false; }
    virtual std::string WizardSourceFolder() const { return {}; }

    // Creates the disk files window when it does not exist and a fresh
    // project window (closing the previous one).
    virtual void OpenProjectWindows() {}
    // Destroys the project window; the disk files window stays.
    virtual void CloseProjectWindow() {}
    virtual bool HasProjectWindow() const { return false; }

    // Project window operations.
    virtual void NewEmptyRoot() {}
    virtual void RebuildTree() {}
    virtual void ExpandTree() {}
    // The content of disk folder `path` becomes the content of the root.
    virtual void InsertFolderAsRoot(const std::string& name, const std::string& path) {
        (void)name;
        (void)path;
    }
    virtual void BringProjectWindowToFront() {}
    // After the project file list removed entries: no folder, then the root.
    virtual void ReselectRoot() {}

    // Disk files window: show and restore it, creating it when missing.
    virtual void ShowDiskFilesWindow() {}
    virtual void MinimiseProjectWindows() {}

    // Publication settings window, modal, on page `page` (0-based: the
    // named pages below) or the page it last showed when `page` is
    // kLastShownSettingsPage.
    virtual void ShowPublicationSettings(int page) { (void)page; }
    // Project file list in its management mode, modal.
    virtual void ShowProjectFileList() {}

    // Bottom command bar: synchronise the selected folders, remove the
    // selected files, remove the selected folder (the questions are asked
    // by the main window first).
    virtual void Synchronise() {}
    virtual void RemoveSelectedFiles() {}
    virtual void RemoveSelectedFolder() {}

    // The windows' texts again, after the interface language changed.
    virtual void Relabel() {}
};
