// Pages that would keep the rich-text layout busy for minutes: numbers
// clamped, nesting cut, and too many tags shown as text.
#include "viewer/page_taming.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Counts occurrences of what in text; each search restarts one character past the last hit, so
// overlapping matches are counted too.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

} // namespace

// Each page maps to its tamed form. Attribute names match in any case and keep their quotes. Width
// and height stop at 10000, cellpadding and rule size at 100, colspan at 1000 and percentages at
// 100%. Negatives rise to 0, and even a number too long for 64 bits is clamped. Values that are
// not numbers, empty values, and text inside another attribute's value stay as written.
TEST(PageTaming, NumericLayoutAttributesAreClamped) {
    const struct {
        const char* page;
        const char* tamed;
    } cases[] = {
        {"<table cellpadding=99999999><tr><td>x</td></tr></table>",
         "<table cellpadding=100><tr><td>x</td></tr></table>"},
        {"<TD WIDTH=\"99999999\" height='123456789' nowrap>",
         "<TD WIDTH=\"10000\" height='10000' nowrap>"},
        {"<td width=50% colspan=\"99999\">", "<td width=50% colspan=\"1000\">"},
        {"<img width=400% border=-5 src=\"A.GIF\">", "<img width=100% border=0 src=\"A.GIF\">"},
        {"<hr size=99999999999999999999999>", "<hr size=100>"},
        {"<table width=auto cellspacing=\"\">", "<table width=auto cellspacing=\"\">"},
        {"<p title=\"width=99999999\">text</p>", "<p title=\"width=99999999\">text</p>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TamePage(c.page).html, c.tamed) << c.page;
}

TEST(PageTaming, DeepNestingIsCutAndItsTextKept) {
    // Builds 50,000 nested divs, 100,000 tags in all. The page must still be kept rather than
    // marked too heavy, with only kMaxPageDepth div pairs left around the text.
    const std::size_t deep = 100'000 / 2;
    const std::string page = Repeat("<div>", deep) + "inner text" + Repeat("</div>", deep);
    const TamedPage tamed = TamePage(page);
    ASSERT_FALSE(tamed.tooHeavy);
    EXPECT_EQ(Count(tamed.html, "<div>"), kMaxPageDepth);
    EXPECT_EQ(Count(tamed.html, "</div>"), kMaxPageDepth);
    EXPECT_NE(tamed.html.find("inner text"), std::string::npos);
    // Void tags and siblings do not add depth.
    const std::string flat = Repeat("<p>a<br>b</p>", 500);
    EXPECT_EQ(TamePage(flat).html, flat);
}

TEST(PageTaming, TooManyTagsAreShownAsText) {
    // One tag more than kMaxPageTags marks the page too heavy; exactly kMaxPageTags does not.
    EXPECT_TRUE(TamePage(Repeat("<b>", kMaxPageTags + 1)).tooHeavy);
    EXPECT_FALSE(TamePage(Repeat("<br>", kMaxPageTags)).tooHeavy);
}
