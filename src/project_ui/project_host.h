// What the project editing windows need from the main window: its message
// boxes, the wait window, the bottom command bar, the "project changed"
// state with the readiness panel and help step that follow it, and the
// windows other libraries provide (file viewer, publication settings).
// The main window implements it; tests give their own.
#pragma once

#include <optional>
#include <string>

class Notifier;
class QWidget;
struct TFileData;
struct TVLProject;

class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    virtual TVLProject& Project() = 0;
    virtual Notifier& Messages() = 0;
    // The window that owns the questions (centred on it).
    virtual QWidget* MainWidget() = 0;

    // After every change of folders, files or roles: the project counts as
    // changed until saved, and the readiness panel and help step follow.
    virtual void ProjectEdited() = 0;
    // The readiness panel and help step without a change (after a
    // selection or a listing refreshed the entries from disk).
    virtual void RefreshProjectState() = 0;

    // The bottom command bar: synchronise and remove folder follow the
    // tree's selection, remove file the list's.
    virtual void EnableFolderCommands(bool enabled) = 0;
    virtual void EnableFileRemoval(bool enabled) = 0;

    virtual void ShowWait(const std::string& line1, const std::string& line2) = 0;
    virtual void HideWait() = 0;

    // Set while the main window itself closes the project window; the
    // window's own close button only minimises it otherwise.
    virtual bool ClosingProjectWindow() const = 0;

    // The folder selected in the disk files window; none when that window
    // does not exist.
    virtual std::optional<std::string> DiskSelectedFolder() const = 0;

    virtual void ShowFileViewer(TFileData& entry) { (void)entry; }
    virtual void ShowPublicationSettings() {}
};
