// File entries' roles (the first-viewed page, the extending DLL) and the
// removal of entries, which forgets the roles they held.
//
// The functions that change the project set `project.Modified` to 1 when
// they did change it. Removal frees the entries: a window deletes the rows
// showing them (their `Item`) before calling, or ignores those rows after.
#pragma once

#include "model/notifier.h"
#include "model/project_model.h"

#include <span>

enum class EntryRole { FirstShown, UserDll };

// Clears the role marks of `entry` (2, 4 and 8) and, when its Path equals
// FirstShownDiskPath or UserDllDiskPath, empties that pair of the
// project's fields. Returns true when a pair was emptied (the readiness
// panel and the help step then change). Marks the project changed then.
bool ForgetFileRoles(TVLProject& project, TFileData& entry);

// ForgetFileRoles for every entry of `folder` and of its subfolders.
bool ForgetFolderRoles(TVLProject& project, const TDirData& folder);

// Takes `entry` out of its folder's Files, forgets its roles and frees it.
// Returns whether a role was cleared.
bool RemoveFileEntry(TVLProject& project, TFileData& entry);

struct FilesRemoval {
    int removed = 0;
    bool rolesCleared = false;
};

// RemoveFileEntry for each of `entries` (distinct entries of the project).
FilesRemoval RemoveFiles(TVLProject& project, std::span<TFileData* const> entries);

// Gives `entry` the role: its mark is set (and cleared on every other
// entry), the role's disk path becomes its Path and the role's path inside
// the publication its PakPathOf. No message.
void ChooseRole(TVLProject& project, TFileData& entry, EntryRole role);

// The list commands "first viewed" and "extending DLL" on the selected
// entries: with exactly one, ChooseRole and the confirmation
// (FmtFirstViewedSet / FmtExtendingDllSet); with more, the "only one file"
// message (MsgOneFirstViewedOnly / MsgOneDllOnly); with none, nothing.
// Returns whether the role was given.
bool SetRoleFromSelection(TVLProject& project, std::span<TFileData* const> selected,
                          EntryRole role, Notifier& notifier);
