// Bringing one project folder up to date with one disk folder: disk files
// not yet in the folder are added, and on request entries whose file is no
// longer in the disk folder are removed. Only the files lying directly in
// the two folders take part; subfolders on either side are left alone.
//
// RunSynchronisation sets `project.Modified` to 1 when it added or removed
// an entry.
#pragma once

#include "model/notifier.h"
#include "model/project_model.h"

#include <functional>
#include <string>
#include <vector>

enum class SyncExtraEntries { Keep, Remove };

// One row of the result list: the disk path (or, for a removed entry, its
// Name) and the relation text (MsgAlreadyIn, MsgNewFile, MsgNotFoundRemoved).
struct SyncRow {
    std::string place;
    std::string relation;
};

struct SyncResult {
    // False when the disk folder could not be read: nothing was added or
    // removed, and the reason was shown through the notifier.
    bool folderRead = false;
    int files = 0;    // admitted disk files met in this run
    int newFiles = 0; // of them, added as new entries
    int removed = 0;  // entries removed under SyncExtraEntries::Remove
    bool rolesCleared = false; // a removed entry held a role
    std::vector<SyncRow> rows; // in the order they were met
};

// What the counter label shows: "Files: 3  New: 2" in the current language.
std::string SyncCounterText(int files, int newFiles);

// The project folder's label in the window: its Name, "[ROOT]" for the root.
std::string SyncFolderLabel(const TDirData& folder);

// Clears the found mark (1) of every entry of `folder`; the window does it
// each time it opens, not between two runs.
void ClearFoundMarks(TDirData& folder);

// One run ("Do it!"). Paths are compared without letter case. Matching
// entries get the found mark, new entries are created with it; under
// Remove, entries of `folder` without the mark are removed, listed by
// Name, and their roles forgotten. A disk folder that cannot be read
// removes nothing and shows a message naming it and the reason.
// `counters` is called after each counted file with the running totals.
SyncResult RunSynchronisation(TVLProject& project, TDirData& folder, const std::string& diskPath,
                              SyncExtraEntries extra, Notifier& notifier,
                              const std::function<void(int files, int newFiles)>& counters = {});
