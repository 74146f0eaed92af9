/*
 * Edits the project's folder tree: it creates the root or a subfolder, renames a subfolder to a
 * name unique among its siblings, and removes a subfolder or the whole content. Removal first
 * forgets the roles of every entry below, while those entries still exist, and then frees the tree
 * through FreeDirTree. The folder to select next is worked out from the tree's order before
 * anything is taken out.
 */
#include "project_edit/folder_editing.h"

#include "project_edit/entry_roles.h"
#include "project_edit/folder_lookup.h"

#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/messages.h"

#include <algorithm>

namespace {

// The last folder of `folder`'s subtree in the tree's full order.
TDirData* LastDescendant(TDirData* folder) {
    // Follows the last subfolder down until one has none; a null last slot stops the walk at the
    // folder holding it.
    while (folder->Dirs && !folder->Dirs->empty() && folder->Dirs->back())
        folder = folder->Dirs->back().get();
    return folder;
}

// The folder shown right before `folder` in the expanded tree.
TDirData* FolderBefore(const TDirData& folder) {
    TDirData* parent = folder.Parent;
    if (parent == nullptr || !parent->Dirs)
        return parent;
    const auto& dirs = *parent->Dirs;
    const auto at = std::find_if(dirs.begin(), dirs.end(),
                                 [&](const auto& dir) { return dir.get() == &folder; });
    // For the first child, a folder not found among its parent's Dirs, or a null previous slot,
    // the parent is returned.
    if (at == dirs.begin() || at == dirs.end() || !*(at - 1))
        return parent;
    // Example: under P with children A and B, where A holds A1 and A2, the folder before B is A2,
    // and the folder before A is P.
    return LastDescendant((at - 1)->get());
}

} // namespace

TDirData& EnsureRoot(TVLProject& project) {
    if (!project.Root) {
        project.Root = std::make_unique<TDirData>();
        project.Modified = 1;
    }
    return *project.Root;
}

TDirData& NewFolder(TVLProject& project, TDirData* parent) {
    TDirData& into = parent != nullptr ? *parent : EnsureRoot(project);
    auto dir = std::make_unique<TDirData>();
    dir->Name = MsgFolderWord;
    project.Modified = 1;
    return *into.AddDir(std::move(dir));
}

RenameResult RenameFolder(TVLProject& project, TDirData& folder, const std::string& text) {
    RenameResult result;
    // A folder without a parent, which is the root, and blank text both leave applied false and
    // the caption empty.
    if (folder.Parent == nullptr || TrimBlanksAndDelete(text).empty())
        return result;
    // The folder itself is no rival for its own name: confirming it
    // unchanged, or changed only in letter case, appends nothing. The
    // blanks go before the "$" are appended, so the tree shows the name
    // that is stored.
    result.caption = UniqueSubfolderName(*folder.Parent, TrimBlanksAndDelete(text), &folder);
    result.applied = true;
    // Modified is set only when the stored name differs, so confirming the same name is not a
    // change even though applied is true.
    if (folder.Name != result.caption) {
        folder.Name = result.caption;
        project.Modified = 1;
    }
    return result;
}

bool RemoveAllContent(TVLProject& project) {
    bool rolesCleared = false;
    if (project.Root) {
        // Roles are forgotten before FreeDirTree, while the entries are still there to be
        // compared.
        rolesCleared = ForgetFolderRoles(project, *project.Root);
        FreeDirTree(project.Root);
    }
    // A fresh root replaces the old one even when there was none, and the project is marked
    // changed in every case.
    project.Root = std::make_unique<TDirData>();
    project.Modified = 1;
    return rolesCleared;
}

FolderRemoval RemoveFolder(TVLProject& project, TDirData& folder, Notifier& notifier) {
    FolderRemoval result;
    if (&folder == project.Root.get()) {
        if (notifier.Ask(MsgRootRemovalCaption, MsgRemoveAllFoldersAsk, MsgIcon::Question,
                         MsgButtons::YesNo) != MsgAnswer::Yes)
            return result;
        result.rolesCleared = RemoveAllContent(project);
        result.removed = true;
        result.selectAfter = project.Root.get();
        return result;
    }
    if (folder.Parent == nullptr || !folder.Parent->Dirs)
        return result;
    auto& siblings = *folder.Parent->Dirs;
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& dir) { return dir.get() == &folder; });
    if (at == siblings.end())
        return result;
    // This is taken while the folder is still in the list, since FolderBefore looks the folder up
    // among its parent's Dirs.
    result.selectAfter = FolderBefore(folder);
    result.rolesCleared = ForgetFolderRoles(project, folder);
    // The owner is moved out before the erase, so the subtree is still held when FreeDirTree
    // receives it.
    std::unique_ptr<TDirData> owned = std::move(*at);
    siblings.erase(at);
    FreeDirTree(owned);
    result.removed = true;
    project.Modified = 1;
    return result;
}
