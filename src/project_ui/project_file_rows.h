// The rows of the project file list: every file entry of the project in
// one flat list, in the order of the folder tree, optionally narrowed to
// the extensions a picker asks for. UI-free, so the rules can be tested
// without a display.
#pragma once

#include "model/project_model.h"

#include <string>
#include <vector>

// One row: the entry and its caption, the folder prefix followed by the
// entry's name ("\Images\logo.gif"; the root's entries by bare name).
struct FileListRow {
    TFileData* Entry = nullptr;
    std::string Caption;
};

// The extensions a picker offers, trimmed and upper-cased, with the dot
// (".HTM"). With both empty every entry is offered.
struct ExtensionFilter {
    std::string First;
    std::string Second;

    ExtensionFilter() = default;
    ExtensionFilter(const std::string& first, const std::string& second);
    bool Offers(const TFileData& entry) const;
};

// What a settings window asks the picker for.
enum class FilePickKind { FirstViewed, ExtendingDll, SkinIni };
ExtensionFilter FilterFor(FilePickKind kind);

// The extension of a name or path, from the last dot of its last part and
// with the dot; empty when that part has no dot.
std::string ExtensionOf(const std::string& name);

// The walk prefix of a folder below one whose prefix is `parentPrefix`:
// empty for the root, otherwise the parent's prefix, a "\" unless it ends
// with one, the folder's name and a "\".
std::string FileListPrefix(const std::string& parentPrefix, const TDirData& folder, bool isRoot);

// Every entry under `root` that `filter` offers: a folder's entries in
// list order, then its subfolders depth first. Each entry's Size and Date
// are refreshed from disk; an entry whose file is not on disk (or is a
// folder) gets Size -1, the mark the missing-file rule looks for.
std::vector<FileListRow> CollectFileListRows(TDirData* root, const ExtensionFilter& filter = {});

// True when the entry was found missing by the last collection.
inline bool IsMissingOnDisk(const TFileData& entry) {
    return entry.Size == -1;
}
