/*
 * Tests the link and style rewriting code at four levels: single link values through RewriteLink
 * and the path helpers, style text through RewriteStyleText, whole pages through
 * RewriteHtmlForPakName and RewriteHtmlText, and the builder entry RewriteHtml, which replaces a
 * byte buffer in place and may write a debug copy. Most checks are tables of input and expected
 * output, where kSame marks cases whose output must equal their input. Report lines reach a Lines
 * collector through a RewriteReport callback, and message boxes reach a NeverAskedNotifier that
 * only records them. A global environment selects the English catalogue first, so expected report
 * and box texts are English.
 */
#include "html/link_rewriter.h"
#include "html/style_rewriting.h"

#include "never_asked_notifier.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Registered as a global gtest environment, so its SetUp runs once before the first test and every
// comparison with report lines, captions or MsgParserError sees the English texts (Language 1).
class English : public ::testing::Environment {
public:
    void SetUp() override {
        Language = 1;
        AssignMessages();
    }
};
// Registration happens during static initialisation, before main runs the tests; gtest owns the
// environment object afterwards, and the pointer is kept only so the call has somewhere to go.
const auto* const kEnglish = ::testing::AddGlobalTestEnvironment(new English);

// Sets only PakName and Source on the page record. PakName uses backslashes, and the tables show
// its folder part becoming the forward-slash prefix of rewritten relative links, e.g.
// "SUB\\PAGE.HTM" gives "SUB/" and "PAGE.HTM" gives no prefix.
TSoubor Page(const std::string& pakName, const std::string& source = {}) {
    TSoubor item;
    item.Source = source;
    item.PakName = pakName;
    return item;
}

// Collects report lines in the order they are sent. The callback from Target captures this, so a
// Lines object must outlive every rewrite call that was given its callback.
struct Lines {
    std::vector<std::string> lines;
    RewriteReport Target() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// ---- one link value ----------------------------------------------------

struct LinkCase {
    const char* name;
    std::string pakName;
    std::string link;
    std::string expected;
};

class LinkTable : public ::testing::TestWithParam<LinkCase> {};

// The empty braces pass a default-constructed report callback, so these cases can only check the
// returned text, not any report output.
TEST_P(LinkTable, RewritesOrKeeps) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(RewriteLink(c.link, Page(c.pakName), {}), c.expected);
}

// One-byte marker meaning "expected equals the input". Each case builder swaps it for the input
// before returning, so a table row can state this without repeating long inputs.
const char* const kSame = "\x01";

std::vector<LinkCase> LinkCases() {
    std::vector<LinkCase> cases = {
        {"RelativeInFolder", "SUB\\PAGE.HTM", "img/a.gif", "SUB/img/a.gif"},
        {"OneStepUp", "A\\B\\PAGE.HTM", "../pics/b.gif", "A/pics/b.gif"},
        {"StepUpToRoot", "SUB\\PAGE.HTM", "../x.htm", "x.htm"},
        {"MoreStepsThanFolders", "SUB\\PAGE.HTM", "../../../a/b.gif", "a/b.gif"},
        {"PageInRoot", "PAGE.HTM", "img/a.gif", "img/a.gif"},
        {"PlainName", "SUB\\PAGE.HTM", "a.gif", "SUB/a.gif"},
        {"PercentBlank", "SUB\\PAGE.HTM", "a%20b.gif", "SUB/a b.gif"},
        {"DecodedPercentStartsEscape", "SUB\\PAGE.HTM", "a%252541.gif", "SUB/aA.gif"},
        {"PercentFirstIsNotDecoded", "SUB\\PAGE.HTM", "%41.gif", "SUB/%41.gif"},
        {"BadEscapeStopsDecoding", "SUB\\PAGE.HTM", "a%zz%20.gif", "SUB/a%zz%20.gif"},
        {"ShortStepKept", "SUB\\PAGE.HTM", "../a", "SUB/../a"},
        {"BackslashesOnly", "A\\B\\PAGE.HTM", "..\\pics\\a|b%20c.gif", "A/pics/a|b c.gif"},
        {"FileUrl", "SUB\\PAGE.HTM", "file:///C|/book/a.gif", "SUB/C|/book/a.gif"},
        {"Http", "SUB\\PAGE.HTM", "http://x.org/a.gif", kSame},
        {"HttpsAfterJunk", "SUB\\PAGE.HTM", " 'HTTPS://x.org/'", kSame},
        {"Mailto", "SUB\\PAGE.HTM", "mailto:me@x.org", kSame},
        {"Javascript", "SUB\\PAGE.HTM", "javascript:go('a/b')", kSame},
        {"JavascriptAtSecondByte", "SUB\\PAGE.HTM", "xJavaScript:go()", kSame},
        {"ViewerScriptAtFifthByte", "SUB\\PAGE.HTM", "1234qkscript:!run", kSame},
        {"ViewerScriptTooFar", "SUB\\PAGE.HTM", "12345qkscript:!run", "SUB/12345qkscript|!run"},
        {"ExpandCommand", "SUB\\PAGE.HTM", "IDEXPAND_7", kSame},
        {"Anchor", "SUB\\PAGE.HTM", "#top", kSame},
        {"SchemeAfterLongJunk", "SUB\\PAGE.HTM", std::string(40, '(') + "http://x.org/", kSame},
        {"LetterUpperCasedBySystemRules", "SUB\\PAGE.HTM",
         "\xC4\xB1"
         "dexpand_1",
         kSame},
        {"InlineData", "SUB\\PAGE.HTM", "data:image/png;base64,iVBORw0K/Gg+o=", kSame},
        {"InlineDataQuoted", "SUB\\PAGE.HTM", "'DATA:text/plain,a/b'", kSame},
        {"SingleQuotesDropped", "SUB\\PAGE.HTM", "'img/a.gif'", "SUB/img/a.gif"},
        {"Empty", "SUB\\PAGE.HTM", "", ""},
    };
    // The comparison goes through std::string's operator== with a C string, so only rows holding
    // exactly the marker are rewritten.
    for (LinkCase& c : cases)
        if (c.expected == kSame)
            c.expected = c.link;
    return cases;
}

// The name generator turns each case name into the test name, so a failure shows as
// Rewriter/LinkTable.RewritesOrKeeps/<name>; gtest needs these names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rewriter, LinkTable, ::testing::ValuesIn(LinkCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ToLocalPath drops a "file:" prefix followed by slashes wherever it appears, turns a drive "|"
// into ":" and "/" into "\\", and decodes escapes repeatedly. For "a%2525zz", one pass gives
// "a%25zz", the next gives "a%zz", and the invalid "%zz" then stays as text; an incomplete "a%2"
// is kept.
TEST(PathRewriting, LocalPathDecodesAndDropsFileUrl) {
    EXPECT_EQ(ToLocalPath("file:///C|/x/y.htm"), "C:\\x\\y.htm");
    EXPECT_EQ(ToLocalPath("FILE://server/a.htm"), "server\\a.htm");
    EXPECT_EQ(ToLocalPath("a/File:///b"), "a\\b");
    EXPECT_EQ(ToLocalPath("a\\file:\\b|c"), "a\\file:\\b|c") << "without \"/\" only decoding";
    EXPECT_EQ(ToLocalPath("a%2Fb"), "a\\b") << "a decoded \"/\" counts";
    EXPECT_EQ(ToLocalPath("a%25"), "a%");
    EXPECT_EQ(ToLocalPath("a%2525zz"), "a%zz");
    EXPECT_EQ(ToLocalPath("a%2"), "a%2");
}

// Every colon becomes "|" and every backslash becomes "/", except the colon that introduces "//";
// a port colon is changed like any other.
TEST(PathRewriting, UrlPathKeepsOnlyTheSchemeColon) {
    EXPECT_EQ(ToUrlPath("C:\\x\\y"), "C|/x/y");
    EXPECT_EQ(ToUrlPath("http://a:80\\b"), "http://a|80/b");
}

TEST(PathRewriting, AbsoluteUrlSkipsLeadingNonLetters) {
    EXPECT_TRUE(IsAbsoluteUrl("  '\"FTP://X"));
    EXPECT_TRUE(IsAbsoluteUrl("1TELNET:X"));
    EXPECT_TRUE(IsAbsoluteUrl("WAIS:"));
    EXPECT_FALSE(IsAbsoluteUrl("HTTPX://"));
    EXPECT_FALSE(IsAbsoluteUrl("FILE:///X"));
    EXPECT_FALSE(IsAbsoluteUrl(""));
}

TEST(PathRewriting, LongEscapeChainsDecodeCompletely) {
    // Each round of "%25" turns one more "%" into an escape opener.
    std::string link = "a%41";
    // After 12 rounds, 13 decoding passes are needed to reach "aA", so a decoder with a small
    // fixed number of passes would leave escapes behind.
    for (int i = 0; i < 12; ++i) {
        std::string next = "a";
        // substr(1) skips the leading "a", so only the escape part is re-encoded. Round one turns
        // "a%41" into "a%2541", round two gives "a%252541", and so on.
        for (char c : link.substr(1))
            next += c == '%' ? std::string("%25") : std::string(1, c);
        link = next;
    }
    EXPECT_EQ(ToLocalPath(link), "aA");
}

TEST(PathRewriting, FileLinkIsReportedAndKept) {
    Lines report;
    const std::string link = "file:\\\\C:\\book\\a.htm";
    EXPECT_EQ(RewriteLink(link, Page("SUB\\PAGE.HTM"), report.Target()), link);
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0], "  -> Found href to \"file:\\\\C:\\book\\a.htm\", not changed!");
}

// ---- style text ----------------------------------------------------------

struct StyleCase {
    const char* name;
    std::string text;
    std::string expected;
};

class StyleTable : public ::testing::TestWithParam<StyleCase> {};

// Every style case is rewritten as if it came from a page in SUB, so local URLs gain the "SUB/"
// prefix.
TEST_P(StyleTable, RewritesBackgroundUrls) {
    EXPECT_EQ(RewriteStyleText(GetParam().text, Page("SUB\\PAGE.HTM"), {}), GetParam().expected);
}

// The rewritten declaration is normalised to "background:url('...')": blanks between the property
// and url are dropped, the URL gets single quotes, and text after the closing parenthesis is kept.
// A property that only starts with "background" ("background-color") is no match, an absolute URL
// is re-quoted but not prefixed, data URLs stay untouched, and matches inside comments are still
// rewritten.
std::vector<StyleCase> StyleCases() {
    std::vector<StyleCase> cases = {
        {"Short", "\"a", kSame},
        {"Attribute", "\"background:url(b.gif)\"", "\"background:url('SUB/b.gif')\""},
        {"ImageWithBlanksAndQuotes", "background-image : URL( 'x.gif' ) ; color:red",
         "background-image :url('SUB/x.gif') ; color:red"},
        {"OtherSuffixIsNoMatch", "background-color:red; background: url(a.gif)",
         "background-color:red; background:url('SUB/a.gif')"},
        {"ValueNotUrl", "background: red; color: blue", kSame},
        {"EveryDeclaration", "background:url(a.gif);background:url(../b.gif)",
         "background:url('SUB/a.gif');background:url('b.gif')"},
        {"TailAfterUrlKept", "background: url(a.gif) no-repeat top; x:y",
         "background:url('SUB/a.gif') no-repeat top; x:y"},
        {"RuleBlockWithoutSemicolon", "\nbody { background: url(bg.gif) }\n",
         "\nbody { background:url('SUB/bg.gif') }\n"},
        {"DoubleQuotedUrl", "p{background:url(\"a.gif\")}", "p{background:url('SUB/a.gif')}"},
        {"ParenthesesInName", "background:url(a(1).gif)", "background:url('SUB/a(1).gif')"},
        {"AbsoluteUrlStillNormalised", "background:url(http://x/a.gif)",
         "background:url('http://x/a.gif')"},
        {"InlineDataLeftAlone", "\"background:url(data:image/png;base64,iVBO/Rw0=)\"", kSame},
        {"SearchFindsInsideLaterComment", "/* a */ p{} /* background:url(a.gif) */",
         "/* a */ p{} /* background:url('SUB/a.gif') */"},
        {"UpperCaseProperty", "BACKGROUND:url(a.gif)", "BACKGROUND:url('SUB/a.gif')"},
    };
    // Same marker swap as in LinkCases, here against the style text.
    for (StyleCase& c : cases)
        if (c.expected == kSame)
            c.expected = c.text;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rewriter, StyleTable, ::testing::ValuesIn(StyleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- whole pages ---------------------------------------------------------

struct PageCase {
    const char* name;
    std::string pakName;
    std::string html;
    std::string expected;
    // Defaults to true, so only rows that pass false turn off the special handling of refresh META
    // tags.
    bool doMetas = true;
};

class PageTable : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageTable, RewritesPage) {
    const PageCase& c = GetParam();
    TProgramSettings settings;
    settings.Parser_dometas = c.doMetas;
    // Parser_dometas is the only setting changed, so everything else runs with TProgramSettings
    // defaults.
    const RewriteResult r = RewriteHtmlForPakName(c.html, c.pakName, settings);
    EXPECT_FALSE(r.Failed) << r.Error;
    EXPECT_EQ(r.Text, c.expected);
}

std::vector<PageCase> PageCases() {
    const std::string sub = "SUB\\PAGE.HTM";
    const std::string ab = "A\\B\\PAGE.HTM";
    // Rewritten values come back double-quoted, and so do unquoted values that stay the same; a
    // single-quoted value that is not changed keeps its quotes. An empty href loses its "=".
    // Refresh content is rebuilt as "<delay>; URL=<target>" in double quotes, even with no target.
    // Style attributes are rewritten on img and div but not on p. With metas off, the refresh
    // content stays as it is while src is still rewritten.
    std::vector<PageCase> cases = {
        {"Img", sub, "<p>x<IMG SRC=img/a.gif ALT=\"a b\">y",
         "<p>x<IMG SRC=\"SUB/img/a.gif\" ALT=\"a b\">y"},
        {"AnchorsAndAbsoluteGetQuotes", sub, "<a href=#top><a href=http://x.org/>",
         "<a href=\"#top\"><a href=\"http://x.org/\">"},
        {"SingleQuotedUnchangedKeepsItsQuotes", sub, "<a href='http://x.org/'>", kSame},
        {"SingleQuotedLocalGetsDoubleQuotes", sub, "<a href='p/a.htm'>",
         "<a href=\"SUB/p/a.htm\">"},
        {"DoubleQuotedSingleQuotesStayInside", sub, "<a href=\"'http://x.org/'\">", kSame},
        {"EmptyHrefLeftAlone", sub, "<a href=>", "<a href>"},
        {"LoneQuoteHrefEmptied", sub, "<a href=\">", "<a href>"},
        {"TableBackground", ab, "<TABLE BACKGROUND=\"../bg.gif\"><td background=t.gif>",
         "<TABLE BACKGROUND=\"A/bg.gif\"><td background=\"A/B/t.gif\">"},
        {"LinkAreaFrameDiv", sub,
         "<link href=s.css><area href=m.htm><frame src=f.htm><div src=d.gif>",
         "<link href=\"SUB/s.css\"><area href=\"SUB/m.htm\"><frame src=\"SUB/f.htm\"><div "
         "src=\"SUB/d.gif\">"},
        {"OtherAttributesUntouched", sub, "<a name=x.htm target=_top>", kSame},
        {"StyleAttributeOnImg", sub, "<img style=\"background:url(b.gif)\">",
         "<img style=\"background:url('SUB/b.gif')\">"},
        {"StyleAttributeOnPUntouched", sub, "<p style=\"background:url(b.gif)\">", kSame},
        {"StyleSheet", sub, "<style>\nbody{background:url(bg.gif)}\n</style>",
         "<style>\nbody{background:url('SUB/bg.gif')}\n</style>"},
        {"StyleSheetInCommentKeepsComment", sub,
         "<STYLE><!-- body { background: url(bg.gif) } --></STYLE>",
         "<STYLE><!-- body { background:url('SUB/bg.gif') } --></STYLE>"},
        {"StyleSheetInCommentWithoutBlanks", sub, "<style><!--p{background:url(a.gif)}--></style>",
         "<style><!--p{background:url('SUB/a.gif')}--></style>"},
        {"EmptyStyleElementKeepsClosingTag", sub, "<style></style>", kSame},
        {"Refresh", sub, "<meta http-equiv=\"Refresh\" content=\"5; URL=next.htm\">",
         "<meta http-equiv=\"Refresh\" content=\"5; URL=SUB/next.htm\">"},
        {"RefreshLowerCaseQuotedTarget", ab,
         "<META HTTP-EQUIV=refresh CONTENT=\"0;url='../a.htm'\">",
         "<META HTTP-EQUIV=refresh CONTENT=\"0; URL=A/a.htm\">"},
        {"RefreshWithoutUrl", sub, "<meta http-equiv=refresh content=\"5\">",
         "<meta http-equiv=refresh content=\"5; URL=\">"},
        {"RefreshUnquotedGetsQuoted", sub, "<meta http-equiv=refresh content=0;URL=a.htm>",
         "<meta http-equiv=refresh content=\"0; URL=SUB/a.htm\">"},
        {"RefreshAbsoluteTarget", sub, "<meta http-equiv=refresh content=\"1;URL=http://x.org/\">",
         "<meta http-equiv=refresh content=\"1; URL=http://x.org/\">"},
        {"MetaWithoutRefreshUntouched", sub, "<meta name=x content=\"a/b\" src=c.gif>", kSame},
        {"MetaWithMetasOffIsLikeOtherTags", sub,
         "<meta http-equiv=refresh content=\"5; URL=a.htm\" src=c.gif>",
         "<meta http-equiv=refresh content=\"5; URL=a.htm\" src=\"SUB/c.gif\">", false},
        {"InlineDataPicture", sub, "<img src=\"data:image/png;base64,iVBORw0KGgo/AAAA+NSUhEUg==\">",
         kSame},
        {"InlineDataBackgroundStyle", sub,
         "<div style=\"background:url(data:image/gif;base64,R0lG/OD+lh)\">", kSame},
    };
    // Same marker swap as in LinkCases, here against the HTML.
    for (PageCase& c : cases)
        if (c.expected == kSame)
            c.expected = c.html;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rewriter, PageTable, ::testing::ValuesIn(PageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkRewriter, CountsEntriesAndChangesAndReportsThem) {
    // a: 2 entries, 1 change; img: 2 entries, 1 change; p: 1 unsplit entry;
    // br: none; the refresh META adds a change but no entries.
    const std::string html = "<a href=a.htm target=_top><img src=b.gif alt=x><p class=c><br>"
                             "<meta http-equiv=refresh content=\"1;URL=c.htm\">";
    TProgramSettings settings;
    // With Info_About_Parsing on, one summary line per file gives the tag and change counts
    // checked just below.
    settings.Info_About_Parsing = true;
    Lines report;
    const RewriteResult r = RewriteHtmlText(html, Page("SUB\\PAGE.HTM"), settings, report.Target());
    EXPECT_EQ(r.Counts.Entries, 5);
    EXPECT_EQ(r.Counts.Changes, 3);
    EXPECT_EQ(report.lines, std::vector<std::string>{" File SUB\\PAGE.HTM -> 5 tags, 3 changed"});

    // With it off, the summary line disappears, but the report line for a file link is still sent.
    settings.Info_About_Parsing = false;
    report.lines.clear();
    RewriteHtmlText(html + "<a href=\"file:\\\\x.htm\">", Page("SUB\\PAGE.HTM"), settings,
                    report.Target());
    EXPECT_EQ(report.lines,
              std::vector<std::string>{"  -> Found href to \"file:\\\\x.htm\", not changed!"})
        << "only the FILE:\\\\ line, whatever the per-file setting";
}

TEST(LinkRewriter, StyleTagLastFailsAndKeepsPage) {
    const std::string html = "<p>text<a href=a.htm><style>";
    // Called with two arguments, so default settings apply. A style tag left open at the end of
    // the page fails the whole rewrite, and the text comes back exactly as given.
    const RewriteResult r = RewriteHtmlForPakName(html, "SUB\\PAGE.HTM");
    EXPECT_TRUE(r.Failed);
    EXPECT_EQ(r.Text, html);
    EXPECT_FALSE(r.Error.empty());
}

// ---- the builder's entry ---------------------------------------------------

class RewriteHtmlEntry : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the random seed and the test name, so each test gets its own
        // folder; remove_all first clears anything left by an earlier run.
        dir_ = fs::temp_directory_path() /
               ("tb_link_rewriter_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Deletes the folder and any debug copy inside it, so no test sees files from another.
    void TearDown() override { fs::remove_all(dir_); }

    static Bytes ToBytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Reads in binary mode so the comparison sees the exact bytes written, without any newline
        // translation.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    // Records each box's caption, text and icon instead of showing it, so tests can assert on the
    // boxes.
    NeverAskedNotifier notifier_;
};

TEST_F(RewriteHtmlEntry, ReplacesContentWithRewrittenPage) {
    Bytes content = ToBytes("<img src=a.gif>");
    // The source path points into the temporary folder but no file is created there; with default
    // settings nothing is written beside it.
    RewriteHtml(content, Page("SUB\\PAGE.HTM", (dir_ / "page.htm").string()), TProgramSettings{},
                notifier_);
    EXPECT_EQ(std::string(content.begin(), content.end()), "<img src=\"SUB/a.gif\">");
    EXPECT_TRUE(notifier_.boxes.empty());
    EXPECT_FALSE(fs::exists(dir_ / "VLMOD_page.htm")) << "no debug copy unless asked";
}

TEST_F(RewriteHtmlEntry, FailureShowsParserErrorAndKeepsContent) {
    const std::string html = "<b>x</b><STYLE>";
    Bytes content = ToBytes(html);
    // On failure the buffer is left untouched and one Error box shows the catalogue's parser error
    // text.
    RewriteHtml(content, Page("PAGE.HTM"), TProgramSettings{}, notifier_);
    EXPECT_EQ(std::string(content.begin(), content.end()), html);
    ASSERT_EQ(notifier_.boxes.size(), 1u);
    EXPECT_EQ(notifier_.boxes[0].caption, "Error");
    EXPECT_EQ(notifier_.boxes[0].text, MsgParserError);
    EXPECT_NE(MsgParserError.find("File was not altered."), std::string::npos);
    EXPECT_EQ(notifier_.boxes[0].icon, MsgIcon::Error);
}

TEST_F(RewriteHtmlEntry, DebugCopyOverwritesFileBesideSource) {
    const fs::path source = dir_ / "page.htm";
    // Pre-creates a longer file, so the check on its contents shows the debug copy replaces it
    // fully instead of overwriting only the start.
    std::ofstream(dir_ / "VLMOD_page.htm") << "old and longer content than the new one";
    TProgramSettings settings;
    settings.Parser_debugsave = true;
    Bytes content = ToBytes("<a href=x.htm>");
    RewriteHtml(content, Page("SUB\\PAGE.HTM", source.string()), settings, notifier_);
    EXPECT_EQ(DebugCopyPath(source.string()), (dir_ / "VLMOD_page.htm").string());
    EXPECT_EQ(ReadFile(dir_ / "VLMOD_page.htm"), "<a href=\"SUB/x.htm\">");
    EXPECT_TRUE(notifier_.boxes.empty());
    // The source page itself is never created, so the debug copy must be the only entry in the
    // folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
        << "no partial file left behind";
}

// When the debug copy cannot be written, an Info box comes first and an Error box naming the path
// second, yet the buffer still holds the rewritten page.
TEST_F(RewriteHtmlEntry, FailedDebugCopyShowsTwoBoxesAndBuildGoesOn) {
    TProgramSettings settings;
    settings.Parser_debugsave = true;
    Bytes content = ToBytes("<a href=x.htm>");
    const fs::path missing = dir_ / "no such folder" / "page.htm";
    RewriteHtml(content, Page("SUB\\PAGE.HTM", missing.string()), settings, notifier_);
    EXPECT_EQ(std::string(content.begin(), content.end()), "<a href=\"SUB/x.htm\">");
    ASSERT_EQ(notifier_.boxes.size(), 2u);
    EXPECT_EQ(notifier_.boxes[0].caption, "Info");
    EXPECT_EQ(notifier_.boxes[0].text, "Error when saving \"debug HTML\" file to disk.");
    EXPECT_EQ(notifier_.boxes[0].icon, MsgIcon::Error);
    EXPECT_EQ(notifier_.boxes[1].caption, "Error");
    EXPECT_NE(notifier_.boxes[1].text.find("no such folder"), std::string::npos);
    EXPECT_EQ(notifier_.boxes[1].icon, MsgIcon::Error);
}

} // namespace
