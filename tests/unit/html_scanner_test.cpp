/*
 * Tests for ScanHtml, which splits HTML into a list of text runs and tags, and SerializeHtml,
 * which writes the list back. A table gives each input, its Describe picture and the expected
 * output; kNoChange marks cases where writing back must reproduce the input byte for byte. Link
 * tags get their rest parsed into name and value entries (P), while other tags keep it as one
 * unparsed entry with an empty name (U). FreeElements empties each list after use.
 */
#include "html/html_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A compact picture of an element list: text runs as T[...], tags as
// <name|P or U|entries> with entries written name=value.
std::string Describe(const ElementList& list) {
    std::string d;
    for (const tag_t& e : list) {
        if (!e.IsTag) {
            d += "T[" + e.Text + "]";
            continue;
        }
        d += "<" + e.Text;
        // A tag with null Attributes gets no P or U mark, as with the nameless tag "< \t>".
        if (e.Attributes) {
            d += e.Parsed ? "|P" : "|U";
            for (const val_t& v : *e.Attributes)
                d += "|" + v.AttrName + "=" + v.AttrValue;
        }
        d += ">";
    }
    return d;
}

struct ScanCase {
    const char* name;
    std::string input;
    std::string structure;
    std::string serialised;
};

class ScanTable : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanTable, SplitsAndWritesBack) {
    const ScanCase& c = GetParam();
    ElementList list = ScanHtml(c.input);
    EXPECT_EQ(Describe(list), c.structure);
    EXPECT_EQ(SerializeHtml(list), c.serialised);
    FreeElements(list);
    EXPECT_TRUE(list.empty());
}

// Cases() replaces this marker with the input, so no case may expect the marker itself as output.
const std::string kNoChange = "\x01"; // marker: output equals input

std::vector<ScanCase> Cases() {
    // Notable rules: "<>" ends tag splitting and the rest becomes text; an unclosed "<" is text;
    // the first ">" ends a tag even inside quotes. For an unparsed tag every blank after the name
    // is dropped, but a comment loses only one. A parsed entry with an empty value is written back
    // as a bare name, as "width=" gives "width".
    std::vector<ScanCase> cases = {
        {"PlainText", "no tags at all\r\n", "T[no tags at all\r\n]", kNoChange},
        {"Empty", "", "", kNoChange},
        {"BoldInsideText", "one <b>two</b> three", "T[one ]<b|U>T[two]</b|U>T[ three]", kNoChange},
        {"LinkTagBlanksNormalised", "<A  HREF=\"x y.htm\"   \r\n  TARGET=_top>",
         "<A|P|HREF=\"x y.htm\"|TARGET=_top>", "<A HREF=\"x y.htm\" TARGET=_top>"},
        {"OtherTagKeepsRestAsWritten", "<P    class=a   id=b>", "<P|U|=class=a   id=b>",
         "<P class=a   id=b>"},
        {"BlanksBeforeNameDropped", "<  img src=a.gif>", "<img|P|src=a.gif>", "<img src=a.gif>"},
        {"EmptyTagEndsScan", "a<b>c<>d<i>e", "T[a]<b|U>T[c<>d<i>e]", kNoChange},
        {"UnclosedTagIsText", "a<b>c<d e", "T[a]<b|U>T[c<d e]", kNoChange},
        {"QuotesDoNotProtectGreaterThan", "<a href=\"x>y\">z", "<a|P|href=\"x>T[y\">z]", kNoChange},
        {"CommentWithBlank", "<!-- keep  these   blanks -->", "<!--|U|=keep  these   blanks -->",
         kNoChange},
        {"CommentWithBlankKeepsSecondBlank", "<!--  two -->", "<!--|U|= two -->", kNoChange},
        {"CommentWithoutBlanks", "<!--x-->", "<!--x--|U>", kNoChange},
        // Blanks around "=" and single-quoted values are read as browsers
        // read them, so that no value parts from its name.
        {"BlanksAroundEqualsJoinNameAndValue", "<img src = a.gif>", "<img|P|src=a.gif>",
         "<img src=a.gif>"},
        {"BlankOnOneSideOfEquals", "<img src= \"a b.gif\" alt =x>", "<img|P|src=\"a b.gif\"|alt=x>",
         "<img src=\"a b.gif\" alt=x>"},
        {"EqualsWithNothingAfterIt", "<img src =>", "<img|P|src=>", "<img src>"},
        {"PairAfterEmptyValueStaysAnEntry", "<img alt= src=a.gif>", "<img|P|alt=|src=a.gif>",
         "<img alt src=a.gif>"},
        {"QuotedValueWithEqualsAfterBlank", "<a href= \"p.htm?a=b\">", "<a|P|href=\"p.htm?a=b\">",
         "<a href=\"p.htm?a=b\">"},
        {"SingleQuotedValueKeepsBlanks", "<meta content='0; URL=a b.htm' name=x>",
         "<meta|P|content='0; URL=a b.htm'|name=x>", kNoChange},
        {"SingleQuotedValueAfterBlanks", "<td style = 'a: b' x>", "<td|P|style='a: b'|x=>",
         "<td style='a: b' x>"},
        {"DoubleQuotesInsideSingleQuotes", "<a title='say \"a b' href=x>",
         "<a|P|title='say \"a b'|href=x>", kNoChange},
        {"UnclosedSingleQuoteIsAByte", "<img alt='a src=b.gif>", "<img|P|alt='a|src=b.gif>",
         kNoChange},
        {"SingleQuoteInsideValueIsAByte", "<img alt=don't src=b.gif>",
         "<img|P|alt=don't|src=b.gif>", kNoChange},
        {"QuotedValueWithBlanksIsOneEntry", "<td background=\"a b c.gif\" x>",
         "<td|P|background=\"a b c.gif\"|x=>", kNoChange},
        {"EqualsInsideQuotesDoesNotSplit", "<a \"x=y\"=z>", "<a|P|\"x=y\"=z>", kNoChange},
        {"NameOnlyAndEmptyValue", "<td nowrap width=>", "<td|P|nowrap=|width=>",
         "<td nowrap width>"},
        {"BlankOnlyTagHasNoName", "a< \t>b", "T[a]<>T[b]", "a<>b"},
        {"UnclosedQuoteTrailingBlanksDropped", "<a href=\"x  >", "<a|P|href=\"x>", "<a href=\"x>"},
        {"WhiteSpaceRangeIncludesControlAndFF", "<img\x01src=a\xFFid=b>", "<img|P|src=a|id=b>",
         "<img src=a id=b>"},
        {"LetterCaseOfNamesKept", "<ImG SrC=A.GIF>", "<ImG|P|SrC=A.GIF>", kNoChange},
        {"LoneCommentOpener", "<!-->", "<!--|U>", kNoChange},
        {"BlanksBeforeCommentOpener", "<  !-- a -->", "<!--|U|=a -->", "<!-- a -->"},
    };
    // The marker is swapped for the input here, before the cases reach the test.
    for (ScanCase& c : cases)
        if (c.serialised == kNoChange)
            c.serialised = c.input;
    return cases;
}

// Each case's name becomes its test name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(Html, ScanTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HtmlScanner, TextRunsComeBackByteForByteAroundChangedTags) {
    // The length constructor keeps the embedded NUL, giving these ten bytes, and push_back adds a
    // second NUL before the first tag.
    std::string input("\xFF\x00 start\r\n", 10);
    input.push_back('\0');
    input += "<IMG   SRC=x.gif>\n\t mid\x80\xFE<br>end";
    ElementList list = ScanHtml(input);
    // Five elements: text, IMG, text, br and the closing text run.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].Text, input.substr(0, input.find('<')));
    EXPECT_EQ(list[2].Text, "\n\t mid\x80\xFE");
    EXPECT_EQ(list[4].Text, "end");
    // Changing one value rewrites only that tag, whose blank run is written back as one blank; the
    // text runs stay as they were.
    list[1].Attributes->at(0).AttrValue = "\"SUB/x.gif\"";
    EXPECT_EQ(SerializeHtml(list), list[0].Text + "<IMG SRC=\"SUB/x.gif\">\n\t mid\x80\xFE<br>end");
}

TEST(HtmlScanner, LinkTagsAreRecognisedInAnyLetterCase) {
    // Names match in any letter case but only as whole names, so "imgx" and "/a" are not link
    // tags.
    for (const char* name :
         {"a", "Area", "IMG", "link", "frame", "body", "frameset", "meta", "table", "div", "td"})
        EXPECT_TRUE(IsLinkTag(name)) << name;
    for (const char* name : {"", "p", "style", "tr", "/a", "imgx", "!--"})
        EXPECT_FALSE(IsLinkTag(name)) << name;
}

TEST(HtmlScanner, TagWithManyEntriesKeepsThemInOrder) {
    std::string input = "<div";
    // Single blanks and unquoted values make the thousand entries write back exactly as input.
    for (int i = 0; i < 1000; ++i)
        input += " a" + std::to_string(i) + "=" + std::to_string(i);
    input += ">";
    const ElementList list = ScanHtml(input);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0].Attributes->size(), 1000u);
    EXPECT_EQ(list[0].Attributes->at(999).AttrName, "a999");
    EXPECT_EQ(list[0].Attributes->at(999).AttrValue, "999");
    EXPECT_EQ(SerializeHtml(list), input);
}

} // namespace
