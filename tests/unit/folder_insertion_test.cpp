/*
 * Tests for copying a folder from disk into the project tree with InsertDiskFolder and
 * AddFolderFiles. A DiskTree named "insert" supplies real files and links, and the fixture's
 * Insert always inserts the disk folder "book" under the name "book" into the given node, using a
 * NeverAskedNotifier. InsertCallbacks carry the placement question, asked when a folder is dropped
 * on the root, and a progress hook that can stop the walk. The tests check the returned status,
 * the resulting tree, the counts, the problem lines and the Modified flag.
 */
#include "disk_tree.h"
#include "edit_fixture.h"
#include "never_asked_notifier.h"

#include "project_edit/folder_editing.h"
#include "project_edit/folder_insertion.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class InsertionTest : public EditTest {
protected:
    // A small book: two pages and a picture folder, a backup the start-up
    // rules refuse.
    void MakeBook() {
        // index.htm holds six bytes and second.htm ten; later size checks rely on these contents.
        disk.File("book/index.htm", "<html>");
        disk.File("book/second.htm", "<p>two</p>");
        disk.File("book/old.bak", "old");
        disk.File("book/pics/a.gif", "GIF89a");
    }
    // A null node means there is no target folder yet; the mode decides whether a drop on the root
    // asks where to put the folder.
    InsertResult Insert(TDirData* node, InsertMode mode, InsertCallbacks callbacks = {}) {
        return InsertDiskFolder(project, node, "book", disk.Path("book"), mode, notifier,
                                callbacks);
    }
    // askPlacement returns the fixed answer on every call, and counts calls through asked when a
    // counter is given; nullopt acts as a cancelled question.
    static InsertCallbacks Answer(std::optional<FolderPlacement> answer, int* asked = nullptr) {
        InsertCallbacks callbacks;
        callbacks.askPlacement = [answer, asked](const std::string&) {
            if (asked)
                ++*asked;
            return answer;
        };
        return callbacks;
    }

    // Each test gets its own disk tree named "insert", so files written by one test are not seen
    // by another.
    DiskTree disk{"insert"};
    NeverAskedNotifier notifier;
};

TEST_F(InsertionTest, ContentIntoRootTakesFilesAndSubfoldersFilteredAndMarksChanged) {
    MakeBook();
    // With no node and ContentIntoRoot, the root is created and the book's content goes straight
    // in, without a question.
    const InsertResult result = Insert(nullptr, InsertMode::ContentIntoRoot);

    ASSERT_EQ(result.status, InsertStatus::Inserted);
    ASSERT_NE(project.Root, nullptr);
    EXPECT_EQ(result.target, project.Root.get());
    EXPECT_THAT(EntryNames(*project.Root), ElementsAre("index.htm", "second.htm"));
    EXPECT_THAT(SubfolderNames(*project.Root), ElementsAre("pics"));
    const TFileData* page = Entry(*project.Root, "second.htm");
    EXPECT_EQ(page->Path, disk.Path("book/second.htm"));
    // "<p>two</p>" is ten bytes, so the size is taken from the file on disk.
    EXPECT_EQ(page->Size, 10);
    EXPECT_EQ(page->Dir, project.Root.get());
    EXPECT_FALSE(page->Date.empty());
    EXPECT_FALSE(page->Added.empty());
    EXPECT_EQ(Subfolder(*project.Root, "pics")->Parent, project.Root.get());
    // Three files are added: the two pages plus a.gif inside pics, with old.bak filtered out; the
    // one folder added is pics.
    EXPECT_EQ(result.filesAdded, 3);
    EXPECT_EQ(result.foldersAdded, 1);
    EXPECT_TRUE(project.Modified);
}

// Repeated insertion: the same disk folder as a subfolder gets "$" per
// repetition; into the root its files are not added twice, but its
// subfolders come again under a "$" name holding all their files.
TEST_F(InsertionTest, RepeatedInsertionAppendsDollarsAndSkipsDuplicateFiles) {
    MakeBook();
    EnsureRoot(project);
    // Every run is answered AsSubfolder, so each insertion adds a new subfolder whose name gains
    // one more "$": book, book$, book$$.
    const auto asSubfolder = Answer(FolderPlacement::AsSubfolder);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Insert(project.Root.get(), InsertMode::AskAtRoot, asSubfolder).status,
                  InsertStatus::Inserted);
    EXPECT_THAT(SubfolderNames(*project.Root), ElementsAre("book", "book$", "book$$"));
    // CountEntries includes files in nested folders, so each copy counts the two pages plus the
    // picture in pics.
    for (const char* name : {"book", "book$", "book$$"})
        EXPECT_EQ(CountEntries(*Subfolder(*project.Root, name)), 3) << name;

    TVLProject& p = project;
    // After freeing the tree, the book's content is inserted into the root twice; the second pass
    // skips root files whose paths are already there, but adds pics again as pics$.
    FreeDirTree(p.Root);
    for (int i = 0; i < 2; ++i)
        Insert(nullptr, InsertMode::ContentIntoRoot);
    EXPECT_THAT(EntryNames(*p.Root), ElementsAre("index.htm", "second.htm"));
    EXPECT_THAT(SubfolderNames(*p.Root), ElementsAre("pics", "pics$"));
    EXPECT_THAT(EntryNames(*Subfolder(*p.Root, "pics$")), ElementsAre("a.gif"));
}

TEST_F(InsertionTest, SubfolderNameTakenInAnyLetterCaseGetsDollar) {
    MakeBook();
    TDirData& root = EnsureRoot(project);
    // The existing name has blanks and capitals; the clash check trims and ignores letter case, so
    // the new folder becomes "book$" while " BOOK " keeps its blanks.
    NewFolder(project, &root).Name = " BOOK ";
    Insert(&root, InsertMode::AskAtRoot, Answer(FolderPlacement::AsSubfolder));
    EXPECT_THAT(SubfolderNames(root), ElementsAre(" BOOK ", "book$"));
}

// Where a dropped folder goes: onto the root or nowhere the question
// decides; onto another folder it becomes a subfolder unasked.
TEST_F(InsertionTest, PlacementFollowsTheDropTargetAndTheAnswer) {
    MakeBook();
    struct Case {
        const char* what;
        bool ontoOther;
        std::optional<FolderPlacement> answer;
        int asked;
        InsertStatus status;
        std::vector<std::string> rootFolders;
        std::vector<std::string> rootFiles;
    };
    // IntoRoot spreads the book's pages and pics beside chapter, AsSubfolder adds "book", nullopt
    // cancels and leaves only chapter, and a drop onto chapter puts "book" inside it without
    // asking.
    const std::vector<Case> cases = {
        {"root, into root", false, FolderPlacement::IntoRoot, 1, InsertStatus::Inserted,
         {"chapter", "pics"}, {"index.htm", "second.htm"}},
        {"root, subfolder", false, FolderPlacement::AsSubfolder, 1, InsertStatus::Inserted,
         {"chapter", "book"}, {}},
        {"root, cancelled", false, std::nullopt, 1, InsertStatus::Cancelled, {"chapter"}, {}},
        {"other folder", true, std::nullopt, 0, InsertStatus::Inserted, {"chapter"}, {}},
    };
    for (const Case& c : cases) {
        FreeDirTree(project.Root);
        TDirData& root = EnsureRoot(project);
        // chapter is the non-root drop target, recreated in every case after the tree is freed.
        TDirData& chapter = NewFolder(project, &root);
        chapter.Name = "chapter";
        project.Modified = 0;
        int asked = 0;
        const InsertResult result =
            Insert(c.ontoOther ? &chapter : &root, InsertMode::AskAtRoot, Answer(c.answer, &asked));
        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(SubfolderNames(root), c.rootFolders) << c.what;
        EXPECT_EQ(EntryNames(root), c.rootFiles) << c.what;
        // Modified is set exactly when something was inserted; a cancelled question leaves it
        // clear.
        EXPECT_EQ(project.Modified != 0, c.status == InsertStatus::Inserted) << c.what;
        if (c.ontoOther) {
            EXPECT_THAT(SubfolderNames(chapter), ElementsAre("book")) << c.what;
        }
    }
}

TEST_F(InsertionTest, WithoutAQuestionADropOntoTheRootInsertsNothing) {
    MakeBook();
    EnsureRoot(project);
    project.Modified = 0;
    // Default callbacks carry no askPlacement, so a drop on the root under AskAtRoot is cancelled
    // with no change.
    EXPECT_EQ(Insert(project.Root.get(), InsertMode::AskAtRoot).status, InsertStatus::Cancelled);
    EXPECT_FALSE(project.Root->Dirs);
    EXPECT_FALSE(project.Modified);
}

TEST_F(InsertionTest, MissingFolderOrAFileChangesNothing) {
    disk.File("plain.txt");
    // A missing path, a plain file and an empty string each give NotAFolder without creating a
    // root.
    for (const std::string& path : {disk.Path("nothing"), disk.Path("plain.txt"), std::string()}) {
        const InsertResult result = InsertDiskFolder(project, nullptr, "x", path,
                                                     InsertMode::ContentIntoRoot, notifier);
        EXPECT_EQ(result.status, InsertStatus::NotAFolder) << path;
        EXPECT_EQ(project.Root, nullptr) << path;
        EXPECT_FALSE(project.Modified) << path;
    }
}

TEST_F(InsertionTest, SubfolderWithoutAnyParentRecordSaysTheListIsLost) {
    MakeBook();
    RecordingNotifier recorder;
    // With no node and an AsSubfolder answer, no parent record exists to hold the subfolder, so
    // the result is FolderListLost, reported as an error box, and no root is made.
    const InsertResult result =
        InsertDiskFolder(project, nullptr, "book", disk.Path("book"), InsertMode::AskAtRoot,
                         recorder, Answer(FolderPlacement::AsSubfolder));
    EXPECT_EQ(result.status, InsertStatus::FolderListLost);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, MsgFolderListLost);
    EXPECT_EQ(recorder.boxes[0].caption, MsgBewareCaption);
    EXPECT_EQ(recorder.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(project.Root, nullptr);
}

// A link back to an ancestor must not make insertion recurse without end;
// links to folders elsewhere are folders, links to files are files.
TEST_F(InsertionTest, LinksToFoldersAreFoldersAndLoopsAreNotEntered) {
    MakeBook();
    disk.File("elsewhere/extra.htm", "12345");
    // up leads to the disk tree's top folder, which holds book; self leads to book itself; back
    // leads from pics to book; more leads to the sibling folder elsewhere; alias.htm leads to
    // index.htm; gone.htm leads to nothing.
    disk.Link("book/up", "..");
    disk.Link("book/self", ".");
    disk.Link("book/pics/back", "../../book");
    disk.Link("book/more", "../elsewhere");
    disk.Link("book/alias.htm", "index.htm");
    disk.Link("book/gone.htm", "no-such-file");

    const InsertResult result = Insert(nullptr, InsertMode::ContentIntoRoot);
    ASSERT_EQ(result.status, InsertStatus::Inserted);
    TDirData& root = *project.Root;
    EXPECT_THAT(EntryNames(root), ElementsAre("alias.htm", "index.htm", "second.htm"));
    // A link to a file is added as a file with the target's size: six bytes of "<html>".
    EXPECT_EQ(Entry(root, "alias.htm")->Size, 6);
    // "up" leads to the folder holding the book, which is not on the path.
    EXPECT_THAT(SubfolderNames(root), ElementsAre("more", "pics", "up"));
    EXPECT_THAT(EntryNames(*Subfolder(root, "more")), ElementsAre("extra.htm"));
    EXPECT_EQ(Entry(*Subfolder(root, "more"), "extra.htm")->Size, 5);
    // pics/back leads to book, which is on the current path, so it is skipped and reported rather
    // than entered.
    EXPECT_FALSE(Subfolder(*Subfolder(root, "pics"), "back"));
    const TDirData& up = *Subfolder(root, "up");
    // Through "up" the book itself is met again: it is being inserted.
    EXPECT_THAT(SubfolderNames(up), ElementsAre("elsewhere"));

    // The problem lines are joined into one string so that each expected message can be found with
    // HasSubstr.
    std::string problems;
    for (const std::string& line : result.problems)
        problems += line + "\n";
    EXPECT_THAT(problems, HasSubstr(disk.Path("book/self") + ": a link back"));
    EXPECT_THAT(problems, HasSubstr(disk.Path("book/pics/back") + ": a link back"));
    // The looping path is reported as it was reached through the links, book/up/book, not as the
    // resolved folder.
    EXPECT_THAT(problems, HasSubstr(disk.Path("book/up/book") + ": a link back"));
    // The dangling link is reported but not added as an entry, as the EntryNames check above
    // shows.
    EXPECT_THAT(problems, HasSubstr(disk.Path("book/gone.htm") + ": a link that leads nowhere"));
}

TEST_F(InsertionTest, ProgressNamesEachFolderAndCanStop) {
    disk.File("book/a/1.htm");
    disk.File("book/b/2.htm");
    disk.File("book/c/3.htm");
    std::vector<std::string> details;
    InsertCallbacks callbacks;
    // Progress is called first with MsgCheckingDetails and then with "> name" for each folder
    // entered; returning false stops the walk.
    callbacks.progress = [&](const InsertProgress& progress) {
        details.push_back(progress.detail);
        // Calls one and two return true; the third, for "> b", returns false.
        return details.size() < 3; // stop when entering the second folder
    };
    const InsertResult result = Insert(nullptr, InsertMode::ContentIntoRoot, callbacks);
    // A stopped insertion keeps what was already added, here folder a with its one file, and still
    // marks the project changed.
    EXPECT_EQ(result.status, InsertStatus::Stopped);
    EXPECT_THAT(details, ElementsAre(MsgCheckingDetails, "> a", "> b"));
    EXPECT_THAT(SubfolderNames(*project.Root), ElementsAre("a"));
    EXPECT_EQ(CountEntries(*project.Root), 1);
    EXPECT_TRUE(project.Modified);
}

TEST_F(InsertionTest, AddFolderFilesSkipsPathsAlreadyThereInAnyLetterCase) {
    MakeBook();
    TDirData& root = EnsureRoot(project);
    auto known = std::make_unique<TFileData>();
    known->Name = "index.htm";
    // The known entry's path has blanks around it and capital letters; the match trims and ignores
    // case, so only second.htm is added, because old.bak is filtered and pics is a folder.
    known->Path = " " + disk.Path("BOOK/INDEX.HTM") + " ";
    root.AddFile(std::move(known));
    const AddFilesResult result = AddFolderFiles(project, disk.Path("book"), root);
    EXPECT_EQ(result.added, 1);
    EXPECT_THAT(EntryNames(root), ElementsAre("index.htm", "second.htm"));
    EXPECT_FALSE(root.Dirs) << "AddFolderFiles never adds folders";
}

TEST_F(InsertionTest, AddFolderFilesOnAnUnreadableFolderNamesIt) {
    TDirData& root = EnsureRoot(project);
    project.Modified = 0;
    // A folder that cannot be read yields one problem line naming its path, adds nothing and
    // leaves Modified clear.
    const AddFilesResult result = AddFolderFiles(project, disk.Path("missing"), root);
    EXPECT_EQ(result.added, 0);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_THAT(result.problems[0], HasSubstr(disk.Path("missing")));
    EXPECT_FALSE(project.Modified);
}

TEST_F(InsertionTest, NamesWithBlanksAtTheEndsKeepTheirDiskPath) {
    // The file name has a blank at each end; the entry name is trimmed to "spaced.htm", but Path
    // must still reach the real file, as stat checks.
    disk.File("book/ spaced.htm ", "abc");
    Insert(nullptr, InsertMode::ContentIntoRoot);
    const TFileData* entry = Entry(*project.Root, "spaced.htm");
    ASSERT_NE(entry, nullptr);
    struct stat st {};
    EXPECT_EQ(stat(entry->Path.c_str(), &st), 0) << entry->Path;
}

} // namespace
