/*
 * Turns a drop of disk items onto the project window into project changes. DropDiskItems filters
 * each item and sends folders to InsertDiskFolder. Files go to AddDroppedFile only when a disk
 * file list is dropped onto the project file list. AddDroppedFile checks the folder for the path,
 * trims the name, applies the admission rules and reads size and date from disk before it creates
 * the entry. The result gathers the created entries and the per-folder insertion results, so the
 * window can add rows and tell whether anything changed.
 */
#include "project_edit/disk_drop.h"

#include "project_edit/disk_listing.h"
#include "project_edit/folder_lookup.h"

#include "model/admission_filters.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <algorithm>

namespace {

// Keeps only the text after the last slash, and a path without one is returned whole. A path
// ending in a slash gives an empty name, which AddDroppedFile then refuses.
std::string NameOfPath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A dragged item is a folder when the disk says so, whatever the drag
// source claimed: a link to a folder must never become a file entry.
bool IsDiskFolder(const DroppedItem& item) {
    struct stat st {};
    return item.isFolder || (stat(item.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// stat follows links, so a link to a regular file passes, while a dangling link fails.
bool IsRegularDiskFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// A folder result counts only through its own Changed, so a dropped folder that added nothing does
// not make the drop a change.
bool DropResult::Changed() const {
    return !filesAdded.empty() ||
           std::any_of(folders.begin(), folders.end(),
                       [](const InsertResult& folder) { return folder.Changed(); });
}

TFileData* AddDroppedFile(TVLProject& project, TDirData& folder, const std::string& path,
                          Notifier& notifier) {
    // The duplicate test comes before the name and admission checks, so a repeated path shows the
    // message even when those rules would have refused the file.
    if (FolderHasPath(folder, path)) {
        notifier.Show(MsgBewareCaption, FormatMessage(FmtFileAlreadyInFolder, path),
                      MsgIcon::Error);
        return nullptr;
    }
    const std::string name = TrimBlanksAndDelete(NameOfPath(path));
    if (name.empty() || IsSkippedFile(project, name) || !IsRegularDiskFile(path))
        return nullptr;
    const TMyFileInfo details = GetFileDetails(path);
    auto file = std::make_unique<TFileData>();
    file->Name = name;
    file->Path = path;
    file->Added = LocalNowText();
    file->Size = details.Size;
    file->Date = details.Date;
    project.Modified = 1;
    return folder.AddFile(std::move(file));
}

DropResult DropDiskItems(TVLProject& project, TDirData* selectedFolder,
                         std::span<const DroppedItem> items, DropSource source, DropTarget target,
                         Notifier& notifier, const InsertCallbacks& callbacks) {
    DropResult result;
    const bool listOntoList =
        source == DropSource::DiskFileList && target == DropTarget::ProjectFileList;
    // This is checked before any item is looked at, so a file-list drop with no selected folder
    // changes nothing, folders included.
    if (listOntoList && selectedFolder == nullptr) {
        notifier.Show(MsgBewareCaption, MsgSelectFolderFirst, MsgIcon::Error);
        result.accepted = false;
        return result;
    }
    for (const DroppedItem& item : items) {
        if (!IsDroppableDiskPath(item.path))
            continue;
        // Folders are inserted whatever the source and target; with no selected folder,
        // InsertDiskFolder receives null.
        if (IsDiskFolder(item)) {
            result.folders.push_back(InsertDiskFolder(project, selectedFolder, item.name, item.path,
                                                      InsertMode::AskAtRoot, notifier, callbacks));
        } else if (listOntoList) {
            // listOntoList with a null folder returned early above, so this dereference is only
            // reached with a selected folder.
            if (TFileData* entry = AddDroppedFile(project, *selectedFolder, item.path, notifier))
                result.filesAdded.push_back(entry);
        }
    }
    return result;
}
