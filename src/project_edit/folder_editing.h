// Creating, renaming and removing project folders.
//
// Every function here sets `project.Modified` to 1 when it changed the
// project, and leaves it alone otherwise. Removal frees folders and
// entries: a window drops its nodes and rows for them (or rebuilds its
// tree) before touching them again.
#pragma once

#include "model/notifier.h"
#include "model/project_model.h"

#include <string>

// The root folder, created empty (no name, no parent, no lists) when the
// project has none. Creating it marks the project changed.
TDirData& EnsureRoot(TVLProject& project);

// A new subfolder of `parent` (the root folder when null, created when
// missing) named MsgFolderWord ("Folder"/"Složka") in the current language,
// appended after its siblings. No name check: the rename that follows
// gives it a name of its own.
TDirData& NewFolder(TVLProject& project, TDirData* parent);

struct RenameResult {
    // False when nothing changed: the text was empty after trimming, or
    // the folder is the root folder (which cannot be renamed).
    bool applied = false;
    // The caption the tree shows: the entered text as typed, followed by
    // the "$" characters appended to make the name unique.
    std::string caption;
};

// Confirms an edited caption. The folder's Name becomes the trimmed text
// with "$" appended while a sibling (the folder itself not counted) has
// that name, so confirming a name unchanged, or changed only in letter
// case, keeps it without "$".
RenameResult RenameFolder(TVLProject& project, TDirData& folder, const std::string& text);

struct FolderRemoval {
    bool removed = false;
    // A first-viewed or extending-DLL choice pointed into the removed
    // content and was cleared: the readiness panel must be refreshed.
    bool rolesCleared = false;
    // The folder to select afterwards: for a subfolder, the one before it
    // in the tree's full order (the previous sibling's last descendant, or
    // the parent); for the root, the new empty root folder.
    TDirData* selectAfter = nullptr;
};

// Removes `folder` with everything below it and forgets the roles of every
// entry removed. For the root folder it first asks MsgRemoveAllFoldersAsk
// (caption MsgRootRemovalCaption, Yes/No); on Yes the whole content goes
// and an empty root folder takes its place, on No nothing changes.
FolderRemoval RemoveFolder(TVLProject& project, TDirData& folder, Notifier& notifier);

// The whole content of the project removed without a question: roles
// forgotten, the tree freed, an empty root folder in its place. Returns
// whether a role was cleared.
bool RemoveAllContent(TVLProject& project);
