/*
 * Tests the rules for dropping disk items into a project, and what DropDiskItems and
 * AddDroppedFile do with them. Each fixture test works on real files that DiskTree lays out under
 * src, drops DroppedItem lists onto a fresh folder named target, and reads shown messages back
 * from RecordingNotifier. The drop source and target kind decide what is taken: the project tree
 * takes only folders, while the file list takes both files and folders. A folder dropped with
 * nothing selected asks for its placement through InsertCallbacks.
 */
#include "disk_tree.h"
#include "edit_fixture.h"
#include "recording_notifier.h"

#include "project_edit/disk_drop.h"
#include "project_edit/folder_editing.h"
#include "project_edit/folder_lookup.h"
#include "texts/message_format.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

TEST(DropRules, DriveRootsAndTheDrivesNodeAreNeverDropped) {
    struct Case {
        const char* path;
        bool driveRoot;
        bool droppable;
    };
    // Space-padded slashes and a letter, colon and either slash count as roots, but a digit before
    // the colon does not; only Drives with a capital D is the drives node, and an empty path is
    // droppable.
    const Case cases[] = {
        {"/", true, false},        {" // ", true, false},        {"C:\\", true, false},
        {"c:/", true, false},      {"z:\\", true, false},        {"Drives", false, false},
        {"/home", false, true},    {"C:\\Books", false, true},   {"1:\\", false, true},
        {"/home/user/", false, true}, {"drives", false, true}, {"", false, true},
    };
    for (const Case& c : cases) {
        // The path is printed in quotes so empty and space-padded cases can be read in failure
        // output.
        EXPECT_EQ(IsDriveRoot(c.path), c.driveRoot) << '"' << c.path << '"';
        EXPECT_EQ(IsDroppableDiskPath(c.path), c.droppable) << '"' << c.path << '"';
    }
}

TEST(DropRules, JoinPutsOneSeparator) {
    // Exactly one slash joins the parts whether or not the folder already ends in one, the
    // filesystem root included.
    EXPECT_EQ(JoinDiskPath("/books", "a.htm"), "/books/a.htm");
    EXPECT_EQ(JoinDiskPath("/books/", "a.htm"), "/books/a.htm");
    EXPECT_EQ(JoinDiskPath("/", "a.htm"), "/a.htm");
}

class DropTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        // page holds four bytes, which the size check below relies on; old.bak is the file a list
        // drop leaves out, and linked is a link to the sub folder.
        disk.File("src/page.htm", "page");
        disk.File("src/pic.gif", "gif");
        disk.File("src/old.bak", "old");
        disk.File("src/sub/inner.htm", "inner");
        disk.Link("src/linked", "sub");
        TDirData& root = EnsureRoot(project);
        target = &NewFolder(project, &root);
        target->Name = "target";
        // Cleared after setup so only a drop can set it again.
        project.Modified = 0;
    }
    // Names a file or folder under src by its full disk path.
    DroppedItem Item(const std::string& name, bool isFolder = false) const {
        return {name, disk.Path("src/" + name), isFolder};
    }

    DiskTree disk{"drop"};
    TDirData* target = nullptr;
};

// Dropping the same file twice (the second time in other letter case)
// says it is already there; the other items still go in.
TEST_F(DropTest, FilesOntoTheListAreAddedOnceAndDuplicatesAreNamed) {
    RecordingNotifier notifier;
    const std::vector<DroppedItem> first = {Item("page.htm"), Item("old.bak")};
    DropResult result = DropDiskItems(project, target, first, DropSource::DiskFileList,
                                      DropTarget::ProjectFileList, notifier);
    ASSERT_EQ(result.filesAdded.size(), 1u);
    EXPECT_EQ(result.filesAdded[0]->Name, "page.htm");
    // Size is the byte count of the disk file, 4 for page.
    EXPECT_EQ(result.filesAdded[0]->Size, 4);
    EXPECT_EQ(result.filesAdded[0]->Dir, target);
    EXPECT_TRUE(notifier.boxes.empty()) << "a refused file is left out silently";
    EXPECT_TRUE(project.Modified);

    // The same file spelled in upper case must still be caught as a duplicate of the entry added
    // above.
    const std::string upper = disk.Path("SRC/PAGE.HTM");
    const std::vector<DroppedItem> second = {{"PAGE.HTM", upper, false}, Item("pic.gif"),
                                             Item("page.htm")};
    result = DropDiskItems(project, target, second, DropSource::DiskFileList,
                           DropTarget::ProjectFileList, notifier);
    EXPECT_EQ(result.filesAdded.size(), 1u);
    EXPECT_THAT(EntryNames(*target), ElementsAre("page.htm", "pic.gif"));
    // One box per refused duplicate, in drop order: the upper-case path first, then the exact
    // repeat.
    ASSERT_EQ(notifier.boxes.size(), 2u);
    EXPECT_EQ(notifier.boxes[0].text, FormatMessage(FmtFileAlreadyInFolder, upper));
    EXPECT_EQ(notifier.boxes[0].caption, MsgBewareCaption);
    EXPECT_EQ(notifier.boxes[1].text,
              FormatMessage(FmtFileAlreadyInFolder, disk.Path("src/page.htm")));
}

TEST_F(DropTest, TheSameFileMayStandInTwoFolders) {
    RecordingNotifier notifier;
    TDirData& other = NewFolder(project, project.Root.get());
    // Duplicates are checked per folder, so the same disk file goes into two folders without a
    // message.
    EXPECT_NE(AddDroppedFile(project, *target, disk.Path("src/page.htm"), notifier), nullptr);
    EXPECT_NE(AddDroppedFile(project, other, disk.Path("src/page.htm"), notifier), nullptr);
    EXPECT_TRUE(notifier.boxes.empty());
}

TEST_F(DropTest, OntoTheTreeOnlyFoldersCount) {
    RecordingNotifier notifier;
    const std::vector<DroppedItem> items = {Item("page.htm"), Item("sub", true)};
    const DropResult result = DropDiskItems(project, target, items, DropSource::DiskFileList,
                                            DropTarget::ProjectTree, notifier);
    // On the tree page.htm is passed over and only sub becomes a subfolder.
    EXPECT_TRUE(result.filesAdded.empty());
    ASSERT_EQ(result.folders.size(), 1u);
    // Files may be null when no file was ever added, so both null and empty pass.
    EXPECT_FALSE(target->Files && !target->Files->empty());
    EXPECT_THAT(SubfolderNames(*target), ElementsAre("sub"));
    EXPECT_TRUE(result.Changed());
}

// A link to a folder is inserted as a folder even when the drag source
// called it a file; it never becomes a 0-byte entry.
TEST_F(DropTest, ALinkToAFolderIsAFolder) {
    RecordingNotifier notifier;
    const std::vector<DroppedItem> items = {Item("linked", false)};
    const DropResult result = DropDiskItems(project, target, items, DropSource::DiskFileList,
                                            DropTarget::ProjectFileList, notifier);
    EXPECT_TRUE(result.filesAdded.empty());
    EXPECT_THAT(SubfolderNames(*target), ElementsAre("linked"));
    // The link is followed, so the new folder holds the entries of sub.
    EXPECT_THAT(EntryNames(*Subfolder(*target, "linked")), ElementsAre("inner.htm"));
    EXPECT_FALSE(target->Files && !target->Files->empty());
}

TEST_F(DropTest, DriveRootsAmongTheItemsAreLeftOutAndTheOthersDropped) {
    RecordingNotifier notifier;
    // Both root-like items are skipped without stopping the drop of sub.
    const std::vector<DroppedItem> items = {{"/", "/", true}, {"Drives", "Drives", true},
                                            Item("sub", true)};
    const DropResult result = DropDiskItems(project, target, items, DropSource::DiskFileList,
                                            DropTarget::ProjectTree, notifier);
    EXPECT_EQ(result.folders.size(), 1u);
    EXPECT_THAT(SubfolderNames(*target), ElementsAre("sub"));
}

TEST_F(DropTest, AListDropOntoTheListNeedsASelectedFolder) {
    RecordingNotifier notifier;
    const std::vector<DroppedItem> items = {Item("page.htm"), Item("sub", true)};
    const DropResult result = DropDiskItems(project, nullptr, items, DropSource::DiskFileList,
                                            DropTarget::ProjectFileList, notifier);
    // Without a selected folder the drop is refused, nothing is added and the project stays
    // unmodified.
    EXPECT_FALSE(result.accepted);
    ASSERT_EQ(notifier.boxes.size(), 1u);
    EXPECT_EQ(notifier.boxes[0].text, MsgSelectFolderFirst);
    EXPECT_EQ(CountEntries(*project.Root), 0);
    EXPECT_FALSE(project.Modified);
}

TEST_F(DropTest, AFolderDroppedWithNothingSelectedAsksWhereItGoes) {
    RecordingNotifier notifier;
    std::vector<std::string> asked;
    InsertCallbacks callbacks;
    // Records each path it is asked about and answers IntoRoot every time.
    callbacks.askPlacement = [&](const std::string& path) {
        asked.push_back(path);
        return std::optional<FolderPlacement>(FolderPlacement::IntoRoot);
    };
    const std::vector<DroppedItem> items = {Item("sub", true)};
    DropDiskItems(project, nullptr, items, DropSource::DiskFolderTree, DropTarget::ProjectTree,
                  notifier, callbacks);
    // Asked exactly once, with the full disk path of the dropped folder.
    EXPECT_THAT(asked, ElementsAre(disk.Path("src/sub")));
    // With IntoRoot the folder's file lands among the root's own entries.
    EXPECT_THAT(EntryNames(*project.Root), ElementsAre("inner.htm"));
}

} // namespace
