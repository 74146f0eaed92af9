/*
 * Comparison helpers built on CaselessKey. The free functions rescan a folder's Dirs or Files list
 * on every call. FolderIndex copies those keys into two hash sets once, so repeated lookups stay
 * constant-time, and it stays correct only while its user reports each name and path it adds
 * through the Add methods. The drive-root test feeds IsDroppableDiskPath.
 */
#include "project_edit/folder_lookup.h"

#include "model/text_case.h"
#include "model/text_trim.h"

#include <algorithm>

std::string JoinDiskPath(const std::string& folder, const std::string& name) {
    // For example, "/home/" and "a" give "/home/a", while an empty folder gives "/a".
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

std::string CaselessKey(const std::string& text) {
    return ToUpperText(TrimBlanksAndDelete(text));
}

bool HasSubfolderNamed(const TDirData& parent, const std::string& name, const TDirData* except) {
    if (!parent.Dirs)
        return false;
    const std::string wanted = CaselessKey(name);
    return std::any_of(parent.Dirs->begin(), parent.Dirs->end(), [&](const auto& dir) {
        // Null slots are skipped, and `except` is matched by pointer identity, not by name.
        return dir && dir.get() != except && CaselessKey(dir->Name) == wanted;
    });
}

bool FolderHasPath(const TDirData& folder, const std::string& path) {
    if (!folder.Files)
        return false;
    const std::string wanted = CaselessKey(path);
    return std::any_of(folder.Files->begin(), folder.Files->end(),
                       [&](const auto& file) { return file && CaselessKey(file->Path) == wanted; });
}

std::string UniqueSubfolderName(const TDirData& parent, std::string name, const TDirData* except) {
    // Each round rescans every sibling, so with "Doc" and "Doc$" taken, "Doc" becomes "Doc$$".
    while (HasSubfolderNamed(parent, name, except))
        name += '$';
    return name;
}

FolderIndex::FolderIndex(const TDirData& folder) {
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            if (dir)
                names_.insert(CaselessKey(dir->Name));
    if (folder.Files)
        for (const auto& file : *folder.Files)
            if (file)
                paths_.insert(CaselessKey(file->Path));
}

bool FolderIndex::HasSubfolderNamed(const std::string& name) const {
    return names_.contains(CaselessKey(name));
}

bool FolderIndex::HasPath(const std::string& path) const {
    return paths_.contains(CaselessKey(path));
}

void FolderIndex::AddSubfolderName(const std::string& name) {
    names_.insert(CaselessKey(name));
}

void FolderIndex::AddPath(const std::string& path) {
    paths_.insert(CaselessKey(path));
}

bool FolderIndex::AddPathIfNew(const std::string& path) {
    // The set's insert reports false in `.second` when the key was already present, so the
    // duplicate test and the registration take a single lookup.
    return paths_.insert(CaselessKey(path)).second;
}

bool IsDriveRoot(const std::string& path) {
    const std::string trimmed = TrimBlanksAndDelete(path);
    // A non-empty run of slashes only, such as "//", is a root. An empty or all-blank path fails
    // here and again at the length test.
    if (!trimmed.empty() && trimmed.find_first_not_of('/') == std::string::npos)
        return true;
    if (trimmed.size() != 3 || trimmed[1] != ':' || (trimmed[2] != '\\' && trimmed[2] != '/'))
        return false;
    // Clearing bit 0x20 folds ASCII lower case onto upper case, so "c:/" yields 'C'. Only ASCII
    // letters in either case land in A-Z after the fold.
    const char letter = static_cast<char>(trimmed[0] & ~0x20);
    return letter >= 'A' && letter <= 'Z';
}

bool IsDroppableDiskPath(const std::string& path) {
    // The "Drives" text is compared exactly, without the trimming IsDriveRoot applies.
    return path != kDrivesNodePath && !IsDriveRoot(path);
}
