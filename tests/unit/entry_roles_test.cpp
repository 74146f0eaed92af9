/*
 * Tests SetRoleFromSelection, which gives the first-shown or user DLL role to a single selected
 * entry. On success the project records the entry's disk path and package path, the entry gets the
 * role's mark bit, one confirmation box is shown and the project is marked modified. A choice of
 * two entries is refused with an error box, and an empty selection does nothing at all.
 */
#include "edit_fixture.h"
#include "recording_notifier.h"

#include "project_edit/entry_roles.h"
#include "project_edit/folder_editing.h"
#include "texts/message_format.h"

#include <gmock/gmock.h>

namespace {

class RolesTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        // The folder's name becomes the first part of the package path, as in texts\notes.txt.
        TDirData& texts = NewFolder(project, nullptr);
        texts.Name = "texts";
        index = AddEntry(texts, "index.htm");
        notes = AddEntry(texts, "notes.txt");
        // Cleared so each test sees only what the role change itself did.
        project.Modified = 0;
    }
    TFileData* AddEntry(TDirData& folder, const std::string& name) {
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Path = "/books/" + name;
        // AddFile takes ownership and returns the stored entry, whose address the tests keep.
        return folder.AddFile(std::move(file));
    }

    TFileData* index = nullptr;
    TFileData* notes = nullptr;
};

TEST_F(RolesTest, OneSelectedEntryGetsTheRoleWithItsConfirmation) {
    struct Case {
        EntryRole role;
        std::uint32_t mark;
        std::string* text;
        std::string* caption;
        // Member pointers pick which pair of project strings each role fills, so one loop checks
        // both roles.
        std::string TVLProject::*disk;
        std::string TVLProject::*pak;
    };
    const Case cases[] = {
        {EntryRole::FirstShown, kMarkFirstShown, &FmtFirstViewedSet, &MsgInformationCaption,
         &TVLProject::FirstShownDiskPath, &TVLProject::FirstShownPakPath},
        {EntryRole::UserDll, kMarkUserDll, &FmtExtendingDllSet, &MsgBewareCaption,
         &TVLProject::UserDllDiskPath, &TVLProject::UserDllPakPath},
    };
    for (const Case& c : cases) {
        RecordingNotifier notifier;
        TFileData* one[] = {notes};
        // A single selected entry must be accepted.
        ASSERT_TRUE(SetRoleFromSelection(project, one, c.role, notifier));
        EXPECT_EQ(project.*c.disk, "/books/notes.txt");
        EXPECT_EQ(project.*c.pak, "texts\\notes.txt");
        EXPECT_TRUE(notes->Marks & c.mark);
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].caption, *c.caption);
        EXPECT_EQ(notifier.boxes[0].icon, MsgIcon::Information);
        EXPECT_EQ(notifier.boxes[0].text,
                  FormatMessage(*c.text, "texts\\notes.txt", "/books/notes.txt"));
        EXPECT_TRUE(project.Modified);

        // Another choice moves the mark: only one entry carries it.
        TFileData* other[] = {index};
        SetRoleFromSelection(project, other, c.role, notifier);
        EXPECT_FALSE(notes->Marks & c.mark);
        EXPECT_TRUE(index->Marks & c.mark);
    }
}

TEST_F(RolesTest, MoreThanOneSelectedSaysOnlyOneAndNoneDoesNothing) {
    struct Case {
        EntryRole role;
        std::string* text;
    };
    for (const Case& c : {Case{EntryRole::FirstShown, &MsgOneFirstViewedOnly},
                          Case{EntryRole::UserDll, &MsgOneDllOnly}}) {
        RecordingNotifier notifier;
        TFileData* two[] = {index, notes};
        EXPECT_FALSE(SetRoleFromSelection(project, two, c.role, notifier));
        ASSERT_EQ(notifier.boxes.size(), 1u);
        EXPECT_EQ(notifier.boxes[0].text, *c.text);
        EXPECT_EQ(notifier.boxes[0].icon, MsgIcon::Error);
        // An empty selection returns false without adding a box, so the count stays at one.
        EXPECT_FALSE(SetRoleFromSelection(project, {}, c.role, notifier));
        EXPECT_EQ(notifier.boxes.size(), 1u);
    }
    // Neither refusal may store a path or mark the project modified.
    EXPECT_TRUE(project.FirstShownDiskPath.empty());
    EXPECT_TRUE(project.UserDllDiskPath.empty());
    EXPECT_FALSE(project.Modified);
}

} // namespace
