// Dropping disk folders and files from the disk files window (or the
// desktop's file manager) onto the project window.
//
// DropDiskItems sets `project.Modified` to 1 when it changed the project.
#pragma once

#include "project_edit/folder_insertion.h"

#include "model/notifier.h"
#include "model/project_model.h"

#include <span>
#include <string>
#include <vector>

// One dragged disk item: its full name (extension included, also while
// the disk list hides extensions), its full path, and whether it is a
// folder (a link to a folder is a folder; an item the disk shows to be a
// folder is taken as one whatever this flag says).
struct DroppedItem {
    std::string name;
    std::string path;
    bool isFolder = false;
};

// Where the drag came from: the disk window's folder tree (one folder), or
// a list of items (the disk window's file list, or `text/uri-list`).
enum class DropSource { DiskFolderTree, DiskFileList };
// What the items were dropped onto.
enum class DropTarget { ProjectTree, ProjectFileList };

struct DropResult {
    // False when nothing was done because no project folder was selected
    // for a list drop onto the file list (MsgSelectFolderFirst was shown).
    bool accepted = true;
    // Entries created for dropped files, in drop order, for the file list's
    // new rows (their Item is null).
    std::vector<TFileData*> filesAdded;
    // One result per dropped folder, in drop order.
    std::vector<InsertResult> folders;

    bool Changed() const;
};

// Drops `items` into `selectedFolder` (the folder selected in the project
// tree, null when none; never the folder under the pointer). Items whose
// path is "Drives" or a drive root are left out. Folders are inserted with
// InsertDiskFolder in mode AskAtRoot. Files count only when dropped onto
// the file list: a file already in the folder (same path, letter case
// ignored) shows FmtFileAlreadyInFolder once and the others still go on;
// a file refused by the admission rules is left out silently.
DropResult DropDiskItems(TVLProject& project, TDirData* selectedFolder,
                         std::span<const DroppedItem> items, DropSource source, DropTarget target,
                         Notifier& notifier, const InsertCallbacks& callbacks = {});

// Adds one disk file to `folder` as a drop onto the file list does, with
// size and date read from disk: null when it is refused by the admission
// rules, is not a regular file on disk, or is already in the folder (then
// FmtFileAlreadyInFolder is shown).
TFileData* AddDroppedFile(TVLProject& project, TDirData& folder, const std::string& path,
                          Notifier& notifier);
