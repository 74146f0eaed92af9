/*
 * Keeps the project's two single-holder roles, the first-viewed page and the extending DLL, in
 * step with file entries. Each role lives both as a mark bit on an entry and as a disk path plus
 * publication path pair on the project. ChooseRole clears the mark across the whole tree before
 * setting it on the chosen entry, so no other entry under Root keeps it. Removal takes entries out
 * of their folder's Files after ForgetFileRoles has emptied any pair naming their disk path, and
 * the entries are freed when the detached owner goes out of scope.
 */
#include "project_edit/entry_roles.h"

#include "texts/message_format.h"
#include "texts/messages.h"

#include <algorithm>

namespace {

// The marks a removed entry gives up: first viewed, extending DLL, and 8,
// kept clear for a role a later version may add.
constexpr std::uint32_t kRoleMarks = kMarkFirstShown | kMarkUserDll | 8u;

// Any role other than FirstShown maps to the DLL mark; with the enum's two values this covers
// both.
std::uint32_t MarkOf(EntryRole role) {
    return role == EntryRole::FirstShown ? kMarkFirstShown : kMarkUserDll;
}

// Recurses into every subfolder; null slots in either list are skipped.
void ClearMarkEverywhere(TDirData& folder, std::uint32_t mark) {
    if (folder.Files)
        for (auto& file : *folder.Files)
            if (file)
                file->Marks &= ~mark;
    if (folder.Dirs)
        for (auto& dir : *folder.Dirs)
            if (dir)
                ClearMarkEverywhere(*dir, mark);
}

// Empties a disk/publication path pair when the disk path is `path`.
bool ForgetPair(std::string& diskPath, std::string& pakPath, const std::string& path) {
    // An empty stored disk path never matches, so an entry cannot clear a role that is not set.
    if (diskPath.empty() || diskPath != path)
        return false;
    diskPath.clear();
    pakPath.clear();
    return true;
}

// Takes `entry` out of its folder's list; null when it is in none.
std::unique_ptr<TFileData> Detach(TFileData& entry) {
    TDirData* folder = entry.Dir;
    if (folder == nullptr || !folder->Files)
        return nullptr;
    auto& files = *folder->Files;
    const auto at = std::find_if(files.begin(), files.end(),
                                 [&](const auto& file) { return file.get() == &entry; });
    if (at == files.end())
        return nullptr;
    // Ownership moves out before the erase, so the entry outlives its slot and is freed only when
    // the returned owner is dropped.
    std::unique_ptr<TFileData> owned = std::move(*at);
    files.erase(at);
    return owned;
}

} // namespace

bool ForgetFileRoles(TVLProject& project, TFileData& entry) {
    // The marks are cleared even when no pair matches, and that alone does not set Modified.
    entry.Marks &= ~kRoleMarks;
    // The two pairs are checked in separate statements, so a file holding both roles empties both.
    const bool first =
        ForgetPair(project.FirstShownDiskPath, project.FirstShownPakPath, entry.Path);
    const bool dll = ForgetPair(project.UserDllDiskPath, project.UserDllPakPath, entry.Path);
    if (first || dll)
        project.Modified = 1;
    return first || dll;
}

bool ForgetFolderRoles(TVLProject& project, const TDirData& folder) {
    bool cleared = false;
    if (folder.Files)
        for (const auto& file : *folder.Files)
            if (file)
                cleared = ForgetFileRoles(project, *file) || cleared;
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            if (dir)
                cleared = ForgetFolderRoles(project, *dir) || cleared;
    return cleared;
}

bool RemoveFileEntry(TVLProject& project, TFileData& entry) {
    const std::unique_ptr<TFileData> owned = Detach(entry);
    if (!owned)
        return false;
    project.Modified = 1;
    // Roles are forgotten on the detached entry, which is freed when owned goes out of scope at
    // the return.
    return ForgetFileRoles(project, *owned);
}

FilesRemoval RemoveFiles(TVLProject& project, std::span<TFileData* const> entries) {
    FilesRemoval result;
    for (TFileData* entry : entries) {
        // A null pointer, or an entry found in no folder list, is skipped and not counted.
        const std::unique_ptr<TFileData> owned = entry ? Detach(*entry) : nullptr;
        if (!owned)
            continue;
        ++result.removed;
        project.Modified = 1;
        // As in ForgetFolderRoles, the call is placed before || so every entry's roles are
        // forgotten.
        result.rolesCleared = ForgetFileRoles(project, *owned) || result.rolesCleared;
    }
    return result;
}

void ChooseRole(TVLProject& project, TFileData& entry, EntryRole role) {
    const std::uint32_t mark = MarkOf(role);
    if (project.Root)
        ClearMarkEverywhere(*project.Root, mark);
    entry.Marks |= mark;
    std::string& diskPath =
        role == EntryRole::FirstShown ? project.FirstShownDiskPath : project.UserDllDiskPath;
    std::string& pakPath =
        role == EntryRole::FirstShown ? project.FirstShownPakPath : project.UserDllPakPath;
    const std::string newPak = PakPathOf(&entry);
    // Modified is set only when either stored path differs, so choosing the same entry again is
    // not a change; the mark bits changed above do not count.
    if (diskPath != entry.Path || pakPath != newPak) {
        diskPath = entry.Path;
        pakPath = newPak;
        project.Modified = 1;
    }
}

bool SetRoleFromSelection(TVLProject& project, std::span<TFileData* const> selected,
                          EntryRole role, Notifier& notifier) {
    const bool first = role == EntryRole::FirstShown;
    // Null pointers in the selection are ignored: one entry among several nulls counts as one.
    const auto count = std::count_if(selected.begin(), selected.end(),
                                     [](const TFileData* entry) { return entry != nullptr; });
    if (count == 0)
        return false;
    if (count > 1) {
        notifier.Show(MsgBewareCaption, first ? MsgOneFirstViewedOnly : MsgOneDllOnly,
                      MsgIcon::Error);
        return false;
    }
    // The first non-null pointer is the single entry counted above, so the dereference has a
    // target.
    TFileData& entry = **std::find_if(selected.begin(), selected.end(),
                                      [](const TFileData* e) { return e != nullptr; });
    ChooseRole(project, entry, role);
    // The first-viewed confirmation uses the information caption and the DLL one the beware
    // caption; both show the information icon.
    notifier.Show(first ? MsgInformationCaption : MsgBewareCaption,
                  FormatMessage(first ? FmtFirstViewedSet : FmtExtendingDllSet, PakPathOf(&entry),
                                entry.Path),
                  MsgIcon::Information);
    return true;
}
