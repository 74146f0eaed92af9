/*
 * Tests for HeldReports, which stores log lines and message boxes instead of showing them, and for
 * TellReports, which later replays what was stored. Sequence records lines and boxes in one list
 * so that the replay order can be checked. Its Ask fails the test because held questions are
 * answered when they are held, not asked again.
 */
#include "builder/held_reports.h"
#include "builder/memory_hunk.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Log lines and message boxes in one sequence, so their order shows.
class Sequence : public LineLog, public Notifier {
public:
    void LogLine(const std::string& line) override { told.push_back("line: " + line); }
    void Show(const std::string& caption, const std::string& text, MsgIcon) override {
        told.push_back("box " + caption + ": " + text);
    }
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        ADD_FAILURE() << "nothing held is asked again";
        return MsgAnswer::Cancel;
    }
    std::vector<std::string> told;
};

TEST(HeldReportsTest, HunkReportsWaitAndAreToldInTheirOrder) {
    // The message texts are assigned before MsgAllocError is read below.
    Language = 1;
    AssignMessages();
    HeldReports held;
    // held serves as both the hunk's line log and its notifier, so every report the hunk makes is
    // stored.
    MemoryHunk hunk(HunkStrategy::Virtual, held, &held);
    std::uint8_t* base = nullptr;
    hunk.Hunk_Realloc(base, 100); // 128 reserved
    ASSERT_NE(base, nullptr);
    std::uint8_t* cursor = base;
    // 129 bytes exceeds the 128 reserved, so the error flag is set and the overrun report is held.
    hunk.Hunk_Realloc(cursor, 129); // one byte past the reservation
    ASSERT_TRUE(hunk.ErrorFlag());

    const std::vector<HeldReports::Report> reports = held.Take();
    EXPECT_TRUE(held.Take().empty()) << "taking empties the store";
    Sequence sequence;
    TellReports(reports, sequence, sequence);
    const std::string overrun =
        "Hunk_Realloc: hunk_cursize[129] > hunk_size[128] !\n\rBad approximation of memory "
        "size...";
    // The replay shows the box first and then logs the same text as a line.
    EXPECT_EQ(sequence.told,
              (std::vector<std::string>{"box " + std::string(MsgAllocError) + ": " + overrun,
                                        "line: " + overrun}));
    hunk.Hunk_Free(base);
}

TEST(HeldReportsTest, HeldQuestionsGetTheAnswerThatChangesNothing) {
    struct Case {
        MsgButtons buttons;
        MsgAnswer answer;
    };
    // Each held question gets the answer that changes nothing: Ok when it is the only button,
    // Cancel for OkCancel, and No for YesNo and YesNoCancel.
    for (const Case& c :
         {Case{MsgButtons::Ok, MsgAnswer::Ok}, Case{MsgButtons::OkCancel, MsgAnswer::Cancel},
          Case{MsgButtons::YesNo, MsgAnswer::No}, Case{MsgButtons::YesNoCancel, MsgAnswer::No}}) {
        HeldReports held;
        EXPECT_EQ(held.Ask("Question", "Go on?", MsgIcon::Question, c.buttons), c.answer);
        const std::vector<HeldReports::Report> reports = held.Take();
        ASSERT_EQ(reports.size(), 1u);
        // An answered question is still recorded as a box report, so it can be shown later.
        ASSERT_TRUE(reports[0].box.has_value());
        EXPECT_EQ(reports[0].box->text, "Go on?");
    }
}

} // namespace
