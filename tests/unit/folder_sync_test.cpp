/*
 * Tests for RunSynchronisation, which matches one project folder's file entries against the files
 * of a disk folder. Admitted files that are new are added, every entry found gets the synchronised
 * mark, and each admitted file gets a row saying whether it was new or already in. Entries with no
 * matching disk file are kept or removed according to SyncExtraEntries. SetUp writes a disk folder
 * "src" holding three pages, a backup and a subfolder. It makes the project root the synchronised
 * folder, with an empty subfolder "untouched" to show that subfolders are not entered.
 */
#include "disk_tree.h"
#include "edit_fixture.h"
#include "never_asked_notifier.h"

#include "project_edit/entry_roles.h"
#include "project_edit/folder_editing.h"
#include "project_edit/folder_sync.h"

#include <gmock/gmock.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SyncTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        disk.File("src/a.htm", "a");
        disk.File("src/b.htm", "bb");
        disk.File("src/c.htm", "ccc");
        disk.File("src/skip.bak", "old");
        disk.File("src/sub/deep.htm", "deep");
        // folder and sub point into the project tree; tests that free the tree must reset folder,
        // as the loop below does.
        folder = &EnsureRoot(project);
        sub = &NewFolder(project, folder);
        sub->Name = "untouched";
    }
    // Entry adds a file entry with only a name and a disk path; size and marks stay unset.
    TFileData& Entry(const std::string& name, const std::string& path) {
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Path = path;
        return *folder->AddFile(std::move(file));
    }
    SyncResult Run(SyncExtraEntries extra) {
        return RunSynchronisation(project, *folder, disk.Path("src"), extra, notifier);
    }
    // Each row is flattened to "place | relation" so that the whole list can be compared at once.
    std::vector<std::string> Rows(const SyncResult& result) const {
        std::vector<std::string> rows;
        for (const SyncRow& row : result.rows)
            rows.push_back(row.place + " | " + row.relation);
        return rows;
    }

    DiskTree disk{"sync"};
    NeverAskedNotifier notifier;
    TDirData* folder = nullptr;
    TDirData* sub = nullptr;
};

// Three admitted files, one already in (its path in other letter case):
// three counted, two new, rows say so; subfolders are left alone.
TEST_F(SyncTest, CountsNewAndAlreadyInIgnoringLetterCase) {
    // This path to b.htm differs only in letter case, so the file counts as already in, and the
    // entry keeps its own name "B.HTM".
    Entry("B.HTM", disk.Path("SRC/B.HTM"));
    project.Modified = 0;
    std::vector<std::string> counterTexts;
    const SyncResult result = RunSynchronisation(
        project, *folder, disk.Path("src"), SyncExtraEntries::Keep, notifier,
        [&](int files, int newFiles) { counterTexts.push_back(SyncCounterText(files, newFiles)); });
    ASSERT_TRUE(result.folderRead);
    // Three files: a, b and c; skip.bak is refused and sub/deep.htm is not counted, since
    // subfolders are not walked.
    EXPECT_EQ(result.files, 3);
    EXPECT_EQ(result.newFiles, 2);
    EXPECT_EQ(counterTexts.back(), "Files: 3  New: 2");
    EXPECT_THAT(Rows(result), ElementsAre(disk.Path("src/a.htm") + " | " + MsgNewFile,
                                          disk.Path("src/b.htm") + " | " + MsgAlreadyIn,
                                          disk.Path("src/c.htm") + " | " + MsgNewFile));
    EXPECT_THAT(EntryNames(*folder), ElementsAre("B.HTM", "a.htm", "c.htm"));
    for (const auto& file : *folder->Files)
        EXPECT_TRUE(file->Marks & kMarkSynchronised) << file->Name;
    const TFileData* added = folder->Files->back().get();
    // The last entry added is c.htm, with the three bytes "ccc".
    EXPECT_EQ(added->Size, 3);
    EXPECT_EQ(added->Dir, folder);
    EXPECT_FALSE(added->Added.empty());
    EXPECT_THAT(SubfolderNames(*folder), ElementsAre("untouched"));
    EXPECT_FALSE(sub->Files);
    EXPECT_TRUE(project.Modified);
}

TEST_F(SyncTest, ASecondRunFindsEverythingAlreadyInAndChangesNothing) {
    Run(SyncExtraEntries::Keep);
    project.Modified = 0;
    // On the second run all three files are matched by path, so nothing is new and Modified stays
    // clear.
    const SyncResult again = Run(SyncExtraEntries::Keep);
    EXPECT_EQ(again.files, 3);
    EXPECT_EQ(again.newFiles, 0);
    for (const SyncRow& row : again.rows)
        EXPECT_EQ(row.relation, MsgAlreadyIn) << row.place;
    EXPECT_EQ(CountEntries(*folder), 3);
    EXPECT_FALSE(project.Modified);
}

// Entries whose file is not in the disk folder (gone, from another
// folder, or now refused by the rules) stay under Keep and go under
// Remove, listed by Name, taking their roles with them.
TEST_F(SyncTest, ExtraEntriesStayOrGoByTheOption) {
    for (const SyncExtraEntries extra : {SyncExtraEntries::Keep, SyncExtraEntries::Remove}) {
        FreeDirTree(project.Root);
        folder = &EnsureRoot(project);
        TFileData& gone = Entry("gone.htm", disk.Path("src/gone.htm"));
        // This entry's path is outside src, so src/a.htm counts as new; under Remove the three
        // unmatched entries go: gone.htm, this a.htm and the refused skip.bak.
        Entry("a.htm", disk.Path("elsewhere/a.htm"));
        Entry("skip.bak", disk.Path("src/skip.bak"));
        ChooseRole(project, gone, EntryRole::FirstShown);
        // ClearFoundMarks drops kMarkSynchronised from each entry, as the last test checks, so the
        // run starts with nothing marked as found.
        ClearFoundMarks(*folder);
        const SyncResult result = Run(extra);
        const bool remove = extra == SyncExtraEntries::Remove;
        EXPECT_EQ(result.removed, remove ? 3 : 0);
        if (remove) {
            EXPECT_THAT(EntryNames(*folder), ElementsAre("a.htm", "b.htm", "c.htm"));
            // Removed entries are listed by Name after the disk rows, so skip.bak comes last.
            EXPECT_EQ(result.rows.back().place, "skip.bak");
            EXPECT_EQ(result.rows.back().relation, MsgNotFoundRemoved);
            EXPECT_TRUE(result.rolesCleared);
            EXPECT_TRUE(project.FirstShownDiskPath.empty());
            EXPECT_TRUE(project.FirstShownPakPath.empty());
        } else {
            // Under Keep the three original entries stay beside the three added ones, making six.
            EXPECT_EQ(CountEntries(*folder), 6);
            EXPECT_EQ(project.FirstShownDiskPath, disk.Path("src/gone.htm"));
        }
    }
}

// A disk folder that cannot be read must not make every entry look gone.
TEST_F(SyncTest, AnUnreadableFolderRemovesNothingAndSaysSo) {
    Entry("a.htm", disk.Path("src/a.htm"));
    project.Modified = 0;
    // Deleting the folder after the entry exists makes the read fail; under Remove, a.htm would
    // otherwise look gone.
    std::filesystem::remove_all(disk.Path("src"));
    RecordingNotifier recorder;
    const SyncResult result = RunSynchronisation(project, *folder, disk.Path("src"),
                                                 SyncExtraEntries::Remove, recorder);
    EXPECT_FALSE(result.folderRead);
    EXPECT_EQ(result.removed, 0);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_THAT(EntryNames(*folder), ElementsAre("a.htm"));
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_THAT(recorder.boxes[0].text, HasSubstr(disk.Path("src")));
    EXPECT_THAT(recorder.boxes[0].text, HasSubstr("cannot be read"));
    EXPECT_FALSE(project.Modified);
}

TEST_F(SyncTest, FolderLabelsAndFoundMarks) {
    // The root is labelled "[ROOT]" and other folders by their name.
    EXPECT_EQ(SyncFolderLabel(*folder), "[ROOT]");
    EXPECT_EQ(SyncFolderLabel(*sub), "untouched");
    TFileData& entry = Entry("a.htm", disk.Path("src/a.htm"));
    // ClearFoundMarks removes only the synchronised mark and leaves the role mark set.
    entry.Marks = kMarkSynchronised | kMarkFirstShown;
    ClearFoundMarks(*folder);
    EXPECT_EQ(entry.Marks, kMarkFirstShown);
}

} // namespace
