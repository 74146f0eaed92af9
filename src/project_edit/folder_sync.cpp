/*
 * Runs one synchronisation. The disk folder is listed and the existing entries are indexed by
 * caseless path. Matches get the found mark, and new files are appended already carrying it. Under
 * Remove, entries still unmarked are then dropped. The found mark is state shared across runs:
 * ClearFoundMarks is not called here, so an entry matched in an earlier run of the same session
 * keeps its mark and survives a later Remove.
 */
#include "project_edit/folder_sync.h"

#include "project_edit/disk_listing.h"
#include "project_edit/edit_texts.h"
#include "project_edit/entry_roles.h"
#include "project_edit/folder_lookup.h"

#include "model/admission_filters.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/messages.h"

#include <unordered_map>

namespace {

using EntriesByPath = std::unordered_map<std::string, std::vector<TFileData*>>;

// Several entries can share one key, for example duplicate paths differing only in case, so each
// key maps to a list and all of them get marked. This needs `folder.Files` to exist, which
// RunSynchronisation ensures first.
EntriesByPath IndexEntries(TDirData& folder) {
    EntriesByPath index;
    for (auto& file : *folder.Files)
        if (file)
            index[CaselessKey(file->Path)].push_back(file.get());
    return index;
}

// Takes every entry without the found mark out of `folder`, listing each.
void RemoveUnfound(TVLProject& project, TDirData& folder, SyncResult& result) {
    // Kept entries are moved into a new vector in their old order. Null slots are dropped without
    // being counted or listed.
    auto& files = *folder.Files;
    std::vector<std::unique_ptr<TFileData>> kept;
    kept.reserve(files.size());
    for (auto& file : files) {
        if (!file)
            continue;
        if (file->Marks & kMarkSynchronised) {
            kept.push_back(std::move(file));
            continue;
        }
        result.rows.push_back({file->Name, MsgNotFoundRemoved});
        // An entry that leaves the project takes its roles with it, so no
        // first-viewed or DLL path points at a file no longer in it.
        result.rolesCleared = ForgetFileRoles(project, *file) || result.rolesCleared;
        ++result.removed;
    }
    files = std::move(kept);
}

} // namespace

std::string SyncCounterText(int files, int newFiles) {
    return MsgFilesLabel + std::to_string(files) + MsgNewLabel + std::to_string(newFiles);
}

std::string SyncFolderLabel(const TDirData& folder) {
    // The root folder is the one with an empty Name.
    return folder.Name.empty() ? std::string("[ROOT]") : folder.Name;
}

void ClearFoundMarks(TDirData& folder) {
    if (folder.Files)
        for (auto& file : *folder.Files)
            if (file)
                file->Marks &= ~kMarkSynchronised;
}

SyncResult RunSynchronisation(TVLProject& project, TDirData& folder, const std::string& diskPath,
                              SyncExtraEntries extra, Notifier& notifier,
                              const std::function<void(int files, int newFiles)>& counters) {
    SyncResult result;
    // Created here so that IndexEntries and RemoveUnfound can dereference it unchecked.
    if (!folder.Files)
        folder.Files.emplace();
    const DiskListing listing = ListDiskFolder(diskPath);
    if (!listing.read) {
        // Without the folder's content every entry would look gone: say so
        // and change nothing.
        notifier.Show(MsgBewareCaption,
                      std::string(Choose(kTextFolderUnreadable)) + "\n" + diskPath + "\n" +
                          listing.error + "\n" + Choose(kTextNothingChanged),
                      MsgIcon::Warning);
        return result;
    }
    result.folderRead = true;
    EntriesByPath known = IndexEntries(folder);
    // A single timestamp is taken, so every entry added in this run gets the same Added text.
    const std::string added = LocalNowText();
    for (const DiskEntry& entry : listing.entries) {
        const std::string name = TrimBlanksAndDelete(entry.name);
        if (!entry.IsRegularFile() || name.empty() || name == "." || name == ".." ||
            IsSkippedFile(project, name))
            continue;
        ++result.files;
        // A new file triggers two callback calls: first with the count, then with the raised new
        // count, e.g. (3,1) followed by (3,2).
        if (counters)
            counters(result.files, result.newFiles);
        // Built from the untrimmed disk name so the path names the real file; the entry's Name
        // uses the trimmed one.
        const std::string fullPath = JoinDiskPath(diskPath, entry.name);
        // operator[] inserts an empty list for an unknown path. Because the new entry is pushed
        // onto that list, a second disk file with the same caseless path, such as "A.txt" after
        // "a.txt", counts as already in.
        std::vector<TFileData*>& matches = known[CaselessKey(fullPath)];
        if (!matches.empty()) {
            for (TFileData* match : matches)
                match->Marks |= kMarkSynchronised;
            result.rows.push_back({fullPath, MsgAlreadyIn});
            continue;
        }
        ++result.newFiles;
        if (counters)
            counters(result.files, result.newFiles);
        const TMyFileInfo details = FileDetailsOf(entry.st);
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Size = details.Size;
        file->Date = details.Date;
        file->Added = added;
        file->Path = fullPath;
        file->Marks = kMarkSynchronised;
        matches.push_back(folder.AddFile(std::move(file)));
        result.rows.push_back({fullPath, MsgNewFile});
    }
    if (extra == SyncExtraEntries::Remove)
        RemoveUnfound(project, folder, result);
    // A run that adds and removes nothing leaves Modified untouched.
    if (result.newFiles > 0 || result.removed > 0)
        project.Modified = 1;
    return result;
}
