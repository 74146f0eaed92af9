/*
 * Unit tests for editing folders and files in a project tree: creating, renaming and removing
 * folders, and removing file entries. Each test checks the resulting tree, the project's Modified
 * flag and the role paths for the first shown page and the user DLL. Trees are built on the
 * fixture's project with the Folder and File helpers. Loop tests reset the tree with FreeDirTree
 * and EnsureRoot, so every case starts from the same tree. Removals that may ask a question take a
 * RecordingNotifier, whose fixed answer decides the outcome and whose boxes list shows what was
 * asked.
 */
#include "edit_fixture.h"
#include "recording_notifier.h"

#include "project_edit/entry_roles.h"
#include "project_edit/folder_editing.h"
#include "project_edit/folder_lookup.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class FolderEditingTest : public EditTest {
protected:
    // NewFolder names every new folder "Folder" (see the next test), so the helper renames it
    // afterwards; the folder is owned by the tree and the reference stays valid until the tree is
    // freed.
    TDirData& Folder(TDirData& parent, const std::string& name) {
        TDirData& folder = NewFolder(project, &parent);
        folder.Name = name;
        return folder;
    }
    // The disk path uses only the folder's own name, not its ancestors, so "texts" gives
    // "/disk/texts/index.htm"; no file is created on disk, and AddFile takes ownership of the
    // entry.
    TFileData& File(TDirData& folder, const std::string& name) {
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Path = "/disk/" + folder.Name + "/" + name;
        return *folder.AddFile(std::move(file));
    }
};

// Both null-parent calls land under the root, which is made on demand; NewFolder does not make
// names unique, so the two folders are both named "Folder".
TEST_F(FolderEditingTest, NewFolderIsNamedFolderUncheckedAndMarksChanged) {
    TDirData& first = NewFolder(project, nullptr);
    TDirData& second = NewFolder(project, nullptr);
    ASSERT_NE(project.Root, nullptr);
    EXPECT_EQ(first.Parent, project.Root.get());
    EXPECT_THAT(SubfolderNames(*project.Root), ElementsAre("Folder", "Folder"));
    EXPECT_EQ(second.Parent, project.Root.get());
    EXPECT_TRUE(project.Modified);
}

// The folder itself never counts as a rival for its own name.
TEST_F(FolderEditingTest, RenameComparesWithSiblingsOnly) {
    struct Case {
        const char* typed;
        bool applied;
        const char* caption;
        const char* name;
    };
    // Each case gives the typed text, whether the rename applies, the caption returned and the
    // name left on the folder. "text" clashes with the sibling "Text" in any letter case, so it
    // becomes "text$". " Text " is first trimmed to "Text" and then clashes the same way. A blank
    // entry is refused, leaving an empty caption and the old name.
    const Case cases[] = {
        {"Images", true, "Images", "Images"},      // confirmed unchanged
        {"IMAGES", true, "IMAGES", "IMAGES"},      // letter case only
        {"text", true, "text$", "text$"},          // a sibling's name
        {" Text ", true, "Text$", "Text$"},        // trimmed before the check
        {"text$", true, "text$", "text$"},         // free with the dollar
        {"Pictures", true, "Pictures", "Pictures"},
        {"   ", false, "", "Images"},              // empty: the caption stays
    };
    for (const Case& c : cases) {
        // The tree is rebuilt for every case because a successful rename changes images.Name for
        // the next one.
        FreeDirTree(project.Root);
        TDirData& root = EnsureRoot(project);
        Folder(root, "Text");
        TDirData& images = Folder(root, "Images");
        Folder(images, "Images"); // a child of that name is no sibling
        // Modified is cleared so that the check below sees only this rename; confirming "Images"
        // unchanged must leave it clear, while "IMAGES" counts as a change.
        project.Modified = 0;
        const RenameResult result = RenameFolder(project, images, c.typed);
        EXPECT_EQ(result.applied, c.applied) << c.typed;
        EXPECT_EQ(result.caption, c.caption) << c.typed;
        EXPECT_EQ(images.Name, c.name) << c.typed;
        EXPECT_EQ(project.Modified != 0, std::string(c.name) != "Images") << c.typed;
    }
}

TEST_F(FolderEditingTest, TheRootCannotBeRenamed) {
    TDirData& root = EnsureRoot(project);
    EXPECT_FALSE(RenameFolder(project, root, "Book").applied);
    // The root's name stays empty after the refused rename.
    EXPECT_TRUE(root.Name.empty());
}

TEST_F(FolderEditingTest, RemovingAFolderSelectsTheOneBeforeIt) {
    TDirData& root = EnsureRoot(project);
    TDirData& a = Folder(root, "a");
    TDirData& a1 = Folder(a, "a1");
    TDirData& a1x = Folder(a1, "a1x");
    TDirData& b = Folder(root, "b");
    Folder(root, "c");
    // No question is expected when a non-root folder is removed; the empty boxes list checked at
    // the end proves none was shown.
    RecordingNotifier never(MsgAnswer::No);

    FolderRemoval removal = RemoveFolder(project, b, never);
    EXPECT_TRUE(removal.removed);
    // Removing b selects the entry shown just above it: a's deepest last descendant a1x, not a
    // itself.
    EXPECT_EQ(removal.selectAfter, &a1x); // the previous sibling's last descendant
    EXPECT_THAT(SubfolderNames(root), ElementsAre("a", "c"));

    removal = RemoveFolder(project, a1, never);
    // a1 has no earlier sibling under a, so its parent is selected; a1x goes with a1, leaving a's
    // Dirs list present but empty.
    EXPECT_EQ(removal.selectAfter, &a); // no previous sibling: the parent
    EXPECT_TRUE(a.Dirs->empty());
    EXPECT_TRUE(never.boxes.empty());
}

TEST_F(FolderEditingTest, RootRemovalAsksAndOnYesLeavesAnEmptyRoot) {
    // The loop runs once with No and once with Yes, each on a fresh root holding folder a with one
    // file.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        FreeDirTree(project.Root);
        TDirData& root = EnsureRoot(project);
        File(Folder(root, "a"), "page.htm");
        project.Modified = 0;
        RecordingNotifier notifier(answer);
        const FolderRemoval removal = RemoveFolder(project, *project.Root, notifier);
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].text, MsgRemoveAllFoldersAsk);
        EXPECT_EQ(notifier.boxes[0].caption, MsgRootRemovalCaption);
        EXPECT_EQ(notifier.boxes[0].buttons, MsgButtons::YesNo);
        const bool yes = answer == MsgAnswer::Yes;
        EXPECT_EQ(removal.removed, yes);
        // With No nothing is removed and the one file under a still counts; with Yes the root is
        // emptied.
        EXPECT_EQ(CountEntries(*project.Root), yes ? 0 : 1);
        EXPECT_EQ(project.Modified != 0, yes);
        if (yes) {
            // On Yes the root object itself survives and is selected, with an empty name and no
            // subfolder list.
            EXPECT_EQ(removal.selectAfter, project.Root.get());
            EXPECT_TRUE(project.Root->Name.empty());
            EXPECT_FALSE(project.Root->Dirs);
        }
    }
}

// Every kind of removal forgets the roles of the entries it takes away.
TEST_F(FolderEditingTest, EveryRemovalForgetsTheRolesOfRemovedEntries) {
    // Each kind is a different removal entry point: single file entries, a list of files, the
    // folder holding the files, its parent, RemoveAllContent, and root removal answered Yes.
    enum class Kind { File, Files, Folder, Parent, RootContent, RootByQuestion };
    for (const Kind kind : {Kind::File, Kind::Files, Kind::Folder, Kind::Parent,
                            Kind::RootContent, Kind::RootByQuestion}) {
        FreeDirTree(project.Root);
        TDirData& root = EnsureRoot(project);
        TDirData& book = Folder(root, "book");
        TDirData& texts = Folder(book, "texts");
        TFileData& index = File(texts, "index.htm");
        TFileData& dll = File(texts, "extra.dll");
        File(root, "keep.htm");
        ChooseRole(project, index, EntryRole::FirstShown);
        ChooseRole(project, dll, EntryRole::UserDll);
        // The pak path is the entry's place in the tree from the root, joined with backslashes,
        // and is independent of the disk path.
        EXPECT_EQ(project.FirstShownPakPath, "book\\texts\\index.htm");
        project.Modified = 0;
        RecordingNotifier yes(MsgAnswer::Yes);
        bool cleared = false;
        switch (kind) {
        case Kind::File:
            cleared = RemoveFileEntry(project, index);
            // The call comes before "&& cleared" so that the second removal always runs, whatever
            // the first returned.
            cleared = RemoveFileEntry(project, dll) && cleared;
            break;
        case Kind::Files: {
            TFileData* both[] = {&index, &dll};
            const FilesRemoval removal = RemoveFiles(project, both);
            EXPECT_EQ(removal.removed, 2);
            cleared = removal.rolesCleared;
            break;
        }
        case Kind::Folder:
            cleared = RemoveFolder(project, texts, yes).rolesCleared;
            break;
        case Kind::Parent:
            cleared = RemoveFolder(project, book, yes).rolesCleared;
            break;
        case Kind::RootContent:
            cleared = RemoveAllContent(project);
            break;
        case Kind::RootByQuestion:
            cleared = RemoveFolder(project, *project.Root, yes).rolesCleared;
            break;
        }
        // The kind's number is streamed with every expectation so that a failure shows which
        // removal path broke.
        const int k = static_cast<int>(kind);
        EXPECT_TRUE(cleared) << k;
        EXPECT_TRUE(project.FirstShownDiskPath.empty()) << k;
        EXPECT_TRUE(project.FirstShownPakPath.empty()) << k;
        EXPECT_TRUE(project.UserDllDiskPath.empty()) << k;
        EXPECT_TRUE(project.UserDllPakPath.empty()) << k;
        EXPECT_TRUE(project.Modified) << k;
    }
}

TEST_F(FolderEditingTest, RemovingAnotherEntryKeepsTheRoles) {
    TDirData& root = EnsureRoot(project);
    TFileData& index = File(root, "index.htm");
    TFileData& other = File(root, "other.htm");
    ChooseRole(project, index, EntryRole::FirstShown);
    // Removing an entry that holds no role returns false and leaves the first shown page's path
    // untouched.
    EXPECT_FALSE(RemoveFileEntry(project, other));
    EXPECT_EQ(project.FirstShownDiskPath, index.Path);
    EXPECT_THAT(EntryNames(root), ElementsAre("index.htm"));
}

TEST_F(FolderEditingTest, ForgettingRolesClearsTheRoleMarks) {
    TDirData& root = EnsureRoot(project);
    TFileData& page = File(root, "page.htm");
    // Of these bits, ForgetFileRoles leaves only kMarkSynchronised, so the unnamed 8u bit is
    // cleared along with the role marks.
    page.Marks = kMarkSynchronised | kMarkFirstShown | kMarkUserDll | 8u;
    ForgetFileRoles(project, page);
    EXPECT_EQ(page.Marks, kMarkSynchronised);
}

} // namespace
