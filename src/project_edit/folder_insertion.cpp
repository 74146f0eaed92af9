/*
 * Copies disk folders and files into the project tree. InsertDiskFolder checks that the path is a
 * folder and settles where it goes: into the root itself, or into a new subfolder, with a question
 * when the drop is at the root. TreeFiller then walks the disk depth first, adding admitted files
 * through AddListedFiles and one project subfolder per disk subfolder. Problems found on the way
 * are collected as text lines rather than stopping the walk; only the progress callback stops it,
 * and what was added until then stays. AddFolderFiles runs the same file step for one disk folder
 * without descending.
 */
#include "project_edit/folder_insertion.h"

#include "project_edit/disk_listing.h"
#include "project_edit/edit_texts.h"
#include "project_edit/folder_editing.h"
#include "project_edit/folder_lookup.h"

#include "model/admission_filters.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/messages.h"

#include <unordered_set>
#include <utility>

namespace {

// Adds the admitted files of one read disk folder to `folder`; `index`
// knows the folder's entry paths and learns the new ones.
int AddListedFiles(TVLProject& project, const std::string& path, const DiskListing& listing,
                   TDirData& folder, FolderIndex& index, const std::string& added,
                   std::vector<std::string>& problems) {
    // The Files list is created even when nothing gets added, so a folder that was read ends with
    // a list.
    if (!folder.Files)
        folder.Files.emplace();
    int count = 0;
    // Names of this disk folder taken so far: a later name that matches one
    // of them in letter case only is a second file the package cannot hold.
    std::unordered_set<std::string> takenHere;
    // Entries arrive sorted by name, so when two names differ only in letter case, the one sorting
    // first reaches the index first.
    for (const DiskEntry& entry : listing.entries) {
        if (entry.IsFolder())
            continue;
        const std::string name = TrimBlanksAndDelete(entry.name);
        // Trimming can empty a name or leave "." or ".."; such names are left out without a
        // problem line.
        if (name.empty() || name == "." || name == ".." || IsSkippedFile(project, name))
            continue;
        // The path keeps the name as on disk, so that a name with blanks at
        // its ends still leads to its file.
        const std::string fullPath = JoinDiskPath(path, entry.name);
        // Only non-folders get here, so a device, socket or pipe gets a problem line here; folders
        // are handled by the caller.
        if (!entry.IsRegularFile()) {
            problems.push_back(fullPath + ": " + Choose(kTextNotRegular));
            continue;
        }
        // The insert is made for every regular file, so the set remembers the first path of each
        // caseless key.
        const bool twin = !takenHere.insert(CaselessKey(fullPath)).second;
        // A path the index refuses is reported only when it is a caseless twin of one taken from
        // this listing; a file the project folder already held is skipped silently.
        if (!index.AddPathIfNew(fullPath)) {
            if (twin)
                problems.push_back(fullPath + ": " + Choose(kTextCaseTwin));
            continue;
        }
        const TMyFileInfo details = FileDetailsOf(entry.st);
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Size = details.Size;
        file->Date = details.Date;
        file->Added = added;
        file->Path = fullPath;
        folder.AddFile(std::move(file));
        ++count;
    }
    return count;
}

void AppendProblems(std::vector<std::string>& to, std::vector<std::string>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

std::string UnreadableLine(const std::string& path, const std::string& reason) {
    return path + ": " + Choose(kTextFolderUnreadable) + " " + reason;
}

// Fills project folders from disk folders, depth first, remembering the
// disk folders on the current path so that a link back up is not entered.
class TreeFiller {
public:
    TreeFiller(TVLProject& project, const InsertCallbacks& callbacks, InsertResult& result,
               InsertProgress progress)
        : project_(project), callbacks_(callbacks), result_(result), progress_(std::move(progress)),
          added_(LocalNowText()) {}

    bool Stopped() const { return stopped_; }

    // Fill pushes this folder's device and inode before descending and pops them after, so onPath_
    // holds just the folders from the insertion's start down to the current one.
    void Fill(const std::string& path, const struct stat& self, TDirData& folder) {
        DiskListing listing = ListDiskFolder(path);
        // An unreadable folder adds one problem line and is not descended into; a project
        // subfolder already created for it stays empty.
        if (!listing.read) {
            result_.problems.push_back(UnreadableLine(path, listing.error));
            return;
        }
        AppendProblems(result_.problems, std::move(listing.problems));
        onPath_.emplace_back(self.st_dev, self.st_ino);
        // One index per project folder serves both the file step and the subfolder names, so a new
        // subfolder cannot take the name of one already there.
        FolderIndex index(folder);
        result_.filesAdded +=
            AddListedFiles(project_, path, listing, folder, index, added_, result_.problems);
        progress_.filesAdded = result_.filesAdded;
        for (const DiskEntry& entry : listing.entries) {
            if (!entry.IsFolder())
                continue;
            if (!EnterSubfolder(path, entry, folder, index))
                break;
        }
        onPath_.pop_back();
    }

private:
    // False when the progress callback stops the insertion.
    bool EnterSubfolder(const std::string& path, const DiskEntry& entry, TDirData& folder,
                        FolderIndex& index) {
        const std::string childPath = JoinDiskPath(path, entry.name);
        progress_.path = childPath;
        progress_.detail = "> " + entry.name;
        // The callback sees each subfolder before it is entered; with no callback set, nothing
        // stops.
        if (callbacks_.progress && !callbacks_.progress(progress_)) {
            stopped_ = true;
            return false;
        }
        // st follows links, so a link to an ancestor has the ancestor's device and inode and is
        // reported rather than entered; a link to a folder elsewhere is entered normally.
        if (OnPath(entry.st)) {
            result_.problems.push_back(childPath + ": " + Choose(kTextLinkLoop));
            return true;
        }
        std::string name = entry.name;
        // Example: with subfolders "a" and "a$" already present, a new "a" becomes "a$$".
        while (index.HasSubfolderNamed(name))
            name += '$';
        // Recorded in the index so that a later sibling from the same listing also avoids this
        // name.
        index.AddSubfolderName(name);
        auto dir = std::make_unique<TDirData>();
        dir->Name = name;
        TDirData* child = folder.AddDir(std::move(dir));
        // The progress count and the result count are kept equal, so reports show the real total.
        progress_.foldersAdded = ++result_.foldersAdded;
        Fill(childPath, entry.st, *child);
        return !stopped_;
    }

    bool OnPath(const struct stat& st) const {
        for (const auto& [dev, ino] : onPath_)
            if (dev == st.st_dev && ino == st.st_ino)
                return true;
        return false;
    }

    TVLProject& project_;
    const InsertCallbacks& callbacks_;
    InsertResult& result_;
    InsertProgress progress_;
    // Read once, when the filler is made, so every file of one insertion shares the same Added
    // text.
    std::string added_;
    std::vector<std::pair<dev_t, ino_t>> onPath_;
    bool stopped_ = false;
};

// The placement of a disk folder dropped onto `node`; empty when the
// question was cancelled.
std::optional<FolderPlacement> PlacementFor(const TVLProject& project, const TDirData* node,
                                            const std::string& path, InsertMode mode,
                                            const InsertCallbacks& callbacks) {
    // ContentIntoRoot never asks, and a drop on any folder but the root becomes a subfolder
    // without a question. At the root, or with no node, the callback decides; without a callback
    // the insertion counts as cancelled.
    if (mode == InsertMode::ContentIntoRoot)
        return FolderPlacement::IntoRoot;
    if (node != nullptr && node != project.Root.get())
        return FolderPlacement::AsSubfolder;
    if (!callbacks.askPlacement)
        return std::nullopt;
    return callbacks.askPlacement(path);
}

// The subfolder of `parent` that receives disk folder `name`.
TDirData& NewSubfolderFor(TDirData& parent, const std::string& name) {
    auto dir = std::make_unique<TDirData>();
    dir->Name = UniqueSubfolderName(parent, name);
    dir->Parent = &parent;
    return *parent.AddDir(std::move(dir));
}

// A blank name falls back to the path's last part with trailing slashes removed; for example, an
// empty name with path "/home/u/docs/" gives "docs".
std::string DisplayNameOf(const std::string& name, const std::string& path) {
    if (!TrimBlanksAndDelete(name).empty())
        return name;
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const auto slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

} // namespace

InsertResult InsertDiskFolder(TVLProject& project, TDirData* node, const std::string& name,
                              const std::string& path, InsertMode mode, Notifier& notifier,
                              const InsertCallbacks& callbacks) {
    InsertResult result;
    struct stat self {};
    // Anything but an existing folder, with links followed by stat, returns the default result
    // without a message.
    if (path.empty() || stat(path.c_str(), &self) != 0 || !S_ISDIR(self.st_mode))
        return result;
    const std::optional<FolderPlacement> placement =
        PlacementFor(project, node, path, mode, callbacks);
    if (!placement) {
        result.status = InsertStatus::Cancelled;
        return result;
    }
    // One progress report is made before anything changes, so a stop here leaves the project
    // untouched.
    InsertProgress progress{path, MsgCheckingDetails, 0, 0};
    if (callbacks.progress && !callbacks.progress(progress)) {
        result.status = InsertStatus::Stopped;
        return result;
    }
    if (*placement == FolderPlacement::IntoRoot) {
        // IntoRoot fills the root directly, creating it when missing, and adds nothing to the
        // folder count.
        result.target = &EnsureRoot(project);
    } else {
        // A null node with no root is reported as a lost folder list rather than creating a root,
        // unlike the IntoRoot case.
        TDirData* parent = node != nullptr ? node : project.Root.get();
        if (parent == nullptr) {
            notifier.Show(MsgBewareCaption, MsgFolderListLost, MsgIcon::Error);
            result.status = InsertStatus::FolderListLost;
            return result;
        }
        result.target = &NewSubfolderFor(*parent, DisplayNameOf(name, path));
        result.foldersAdded = 1;
    }
    // The filler starts from this same progress value, so its reports carry on from the first one.
    TreeFiller filler(project, callbacks, result, progress);
    filler.Fill(path, self, *result.target);
    result.status = filler.Stopped() ? InsertStatus::Stopped : InsertStatus::Inserted;
    // A stopped insertion keeps what it added, so it too can mark the project changed.
    if (result.Changed())
        project.Modified = 1;
    return result;
}

AddFilesResult AddFolderFiles(TVLProject& project, const std::string& path, TDirData& folder) {
    AddFilesResult result;
    DiskListing listing = ListDiskFolder(path);
    if (!listing.read) {
        // The Files list is created here as well, matching the read case, where AddListedFiles
        // creates it.
        if (!folder.Files)
            folder.Files.emplace();
        result.problems.push_back(UnreadableLine(path, listing.error));
        return result;
    }
    result.problems = std::move(listing.problems);
    FolderIndex index(folder);
    result.added =
        AddListedFiles(project, path, listing, folder, index, LocalNowText(), result.problems);
    // Only files actually added mark the project changed; problem lines alone do not.
    if (result.added > 0)
        project.Modified = 1;
    return result;
}
