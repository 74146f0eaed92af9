#include "model/text_trim.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row per input, what each meaning of "blank" leaves of it. The rows
// are chosen where the meanings part: tabs and line breaks, other control
// bytes, DEL, and bytes above ASCII that are never blanks.
struct TrimCase {
    std::string text;
    std::string spaces;
    std::string blanks;
    std::string blanksAndDelete;
    std::string typed;
};

const TrimCase kCases[] = {
    {"", "", "", "", ""},
    {"   ", "", "", "", ""},
    {" a b ", "a b", "a b", "a b", "a b"},
    {"\t a\r\n", "\t a\r\n", "a", "a", "a"},
    {"\x01name\x1F", "\x01name\x1F", "name", "name", "\x01name\x1F"},
    {"\x7Fname\x7F ", "\x7Fname\x7F", "\x7Fname\x7F", "name", "\x7Fname\x7F"},
    {"\xC2\xA0čaj\xFF", "\xC2\xA0čaj\xFF", "\xC2\xA0čaj\xFF", "\xC2\xA0čaj\xFF", "\xC2\xA0čaj\xFF"},
    {" \v x \v ", "\v x \v", "x", "x", "\v x \v"},
};

TEST(TextTrim, EachMeaningRemovesOnlyItsBlanks) {
    for (const TrimCase& c : kCases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(TrimSpaces(c.text), c.spaces);
        EXPECT_EQ(TrimBlanks(c.text), c.blanks);
        EXPECT_EQ(std::string(TrimBlanks(std::string_view(c.text))), c.blanks);
        EXPECT_EQ(TrimBlanksAndDelete(c.text), c.blanksAndDelete);
        EXPECT_EQ(TrimTypedBlanks(c.text), c.typed);
    }
}

// The view form points into the text it was given: nothing is copied.
TEST(TextTrim, ViewFormStaysInsideItsText) {
    const std::string text = "  inside  ";
    const std::string_view trimmed = TrimBlanks(std::string_view(text));
    EXPECT_EQ(trimmed, "inside");
    EXPECT_EQ(trimmed.data(), text.data() + 2);
}

} // namespace
