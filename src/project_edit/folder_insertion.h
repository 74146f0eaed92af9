// Inserting disk folders into the project: a folder's files become entries
// of a project folder and its subfolders become project subfolders,
// recursively, filtered by the project's admission rules.
//
// Every function here sets `project.Modified` to 1 when it changed the
// project (an entry or folder added, the root folder created), and leaves
// it alone otherwise.
#pragma once

#include "model/notifier.h"
#include "model/project_model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Where a disk folder dropped onto the root folder goes: its content
// straight into the root folder, or the folder as a subfolder of the root.
enum class FolderPlacement { IntoRoot, AsSubfolder };

enum class InsertMode {
    // Drops: onto the root folder (or with no folder given) the placement
    // question decides; onto any other folder the disk folder becomes its
    // subfolder without a question.
    AskAtRoot,
    // The new-project wizard and `tomebind3-cli new`: the content goes
    // straight into the root folder, which is created when missing.
    ContentIntoRoot,
};

// What the wait window shows while a tree is inserted: `path` is the disk
// folder being inserted at the top, `detail` is "Checking details..." and
// then "> " followed by the name of each subfolder entered. The counters
// are the totals so far.
struct InsertProgress {
    std::string path;
    std::string detail;
    int filesAdded = 0;
    int foldersAdded = 0;
};

struct InsertCallbacks {
    // The folder-insertion question for disk path `diskPath`; an empty
    // answer is its cancel button. Without this callback a folder dropped
    // onto the root is not inserted (as if cancelled).
    std::function<std::optional<FolderPlacement>(const std::string& diskPath)> askPlacement;
    // Called once before the first folder and once per subfolder entered;
    // returning false stops the insertion there (what was added stays).
    std::function<bool(const InsertProgress&)> progress;
};

enum class InsertStatus {
    Inserted,
    NotAFolder,     // `path` is not an existing disk folder: nothing happens
    Cancelled,      // the placement question was cancelled: nothing happens
    Stopped,        // the progress callback stopped it; what was added stays
    FolderListLost, // no parent folder record; MsgFolderListLost was shown
};

struct InsertResult {
    InsertStatus status = InsertStatus::NotAFolder;
    // The project folder that received the disk folder's files: the root
    // folder, or the subfolder created for the disk folder.
    TDirData* target = nullptr;
    int filesAdded = 0;
    int foldersAdded = 0;
    // Disk entries left out for a reason other than the admission rules,
    // one line each naming the path and the reason: folders that could not
    // be read, links leading back to a folder being inserted, entries whose
    // details could not be read (dangling links).
    std::vector<std::string> problems;

    bool Changed() const { return filesAdded > 0 || foldersAdded > 0; }
};

// Inserts disk folder `path` (whose display name is `name`) with everything
// below it. `node` is the project folder it is dropped onto, or null for
// none; with ContentIntoRoot it is ignored. A subfolder whose name is
// taken among its new siblings gets "$" appended until it is unique. A
// file whose path (letter case ignored) is already an entry of the folder
// it would join is left out. Subfolders are entered in name order, links
// to folders are followed as folders, and a folder already being inserted
// further up (same device and inode) is never entered again.
// `notifier` shows MsgFolderListLost when the parent folder record is
// missing (never in a project with a root folder).
InsertResult InsertDiskFolder(TVLProject& project, TDirData* node, const std::string& name,
                              const std::string& path, InsertMode mode, Notifier& notifier,
                              const InsertCallbacks& callbacks = {});

struct AddFilesResult {
    int added = 0;
    std::vector<std::string> problems; // as InsertResult::problems
};

// Adds the files lying directly in disk folder `path` to `folder`, in name
// order: folders (links to folders included) are skipped, names refused by
// the project's admission rules are skipped, and so is a file whose path is
// already an entry of `folder`. Creates `folder.Files` when missing.
AddFilesResult AddFolderFiles(TVLProject& project, const std::string& path, TDirData& folder);
