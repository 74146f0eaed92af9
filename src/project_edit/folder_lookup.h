// How the editing core recognises what a project folder already holds:
// subfolder names and entry paths compared trimmed and without letter
// case, disk paths joined, and the disk folders that may never be dropped.
//
// None of these functions changes the project.
#pragma once

#include "model/project_model.h"

#include <string>
#include <unordered_set>

// The path of the virtual top node of the disk files window's folder tree
// (its selected path reads this text when the node is selected).
inline constexpr char kDrivesNodePath[] = "Drives";

// `folder` and `name` with one "/" between them, none added when `folder`
// already ends with one.
std::string JoinDiskPath(const std::string& folder, const std::string& name);

// The comparison key of a subfolder name or an entry path: blanks and
// control characters trimmed from both ends, upper-cased by the Unicode
// simple mapping (accented letters included).
std::string CaselessKey(const std::string& text);

// True when one of `parent`'s subfolders has the name `name` (compared by
// CaselessKey). `except`, when given, is left out of the comparison, so a
// folder being renamed is compared with its siblings only.
bool HasSubfolderNamed(const TDirData& parent, const std::string& name,
                       const TDirData* except = nullptr);

// True when one of `folder`'s entries has the disk path `path` (compared by
// CaselessKey).
bool FolderHasPath(const TDirData& folder, const std::string& path);

// `name` with "$" appended until no subfolder of `parent` other than
// `except` has it.
std::string UniqueSubfolderName(const TDirData& parent, std::string name,
                                const TDirData* except = nullptr);

// The answers of HasSubfolderNamed and FolderHasPath for one folder in
// constant time, for code that adds many entries in a row. Built from the
// folder as it is; the filler reports every name and path it adds.
class FolderIndex {
public:
    explicit FolderIndex(const TDirData& folder);

    bool HasSubfolderNamed(const std::string& name) const;
    bool HasPath(const std::string& path) const;
    void AddSubfolderName(const std::string& name);
    void AddPath(const std::string& path);
    // AddPath when the path is not there yet; false when it was.
    bool AddPathIfNew(const std::string& path);

private:
    std::unordered_set<std::string> names_;
    std::unordered_set<std::string> paths_;
};

// A drive root: "/" (any number of slashes, blanks around ignored) or a
// letter A-Z followed by ":\" or ":/" in any letter case.
bool IsDriveRoot(const std::string& path);

// Whether a disk path chosen in the disk files window may be dropped onto
// the project: never the "Drives" node, never a drive root.
bool IsDroppableDiskPath(const std::string& path);
