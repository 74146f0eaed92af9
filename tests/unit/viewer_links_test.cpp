// Link resolution, history, safe extraction names and the viewer's texts.
#include "package/extract_path.h"
#include "package/package_names.h"
#include "viewer/link_target.h"
#include "viewer/navigation_history.h"
#include "viewer/page_markup.h"
#include "viewer/viewer_texts.h"

#include <gtest/gtest.h>

// Entries come back percent-decoded, with quotes, query and fragment stripped, and the fragment
// decoded separately. A stray "%" as in "100%.htm" stays. "C|/" and "c:\" forms remain entries,
// while file: and news: links are refused.
TEST(ViewerLinks, ClassifiesLinks) {
    struct Case {
        const char* href;
        LinkKind kind;
        const char* path;
        const char* fragment;
    };
    const Case cases[] = {
        {"BOOK/chapter2/roots.htm", LinkKind::Entry, "BOOK/chapter2/roots.htm", ""},
        {"book/a%20b.htm#part%202", LinkKind::Entry, "book/a b.htm", "part 2"},
        {"'img/x.gif'", LinkKind::Entry, "img/x.gif", ""},
        {"page.htm?x=1", LinkKind::Entry, "page.htm", ""},
        {"100%.htm", LinkKind::Entry, "100%.htm", ""},
        {"#top", LinkKind::Anchor, "", "top"},
        {"http://example.org/a", LinkKind::External, "", ""},
        {" HTTPS://example.org ", LinkKind::External, "", ""},
        {"mailto:someone@example.org", LinkKind::External, "", ""},
        {"ftp://example.org/f", LinkKind::External, "", ""},
        {"javascript:alert(1)", LinkKind::Script, "", ""},
        {"QkScript:!AskExitLab", LinkKind::Script, "", ""},
        {"file:///etc/passwd", LinkKind::Refused, "", ""},
        {"news:comp.lang", LinkKind::Refused, "", ""},
        {"C|/book/a.htm", LinkKind::Entry, "C|/book/a.htm", ""},
        {"c:\\x.htm", LinkKind::Entry, "c:\\x.htm", ""},
    };
    for (const Case& c : cases) {
        const LinkTarget t = ClassifyLink(c.href);
        EXPECT_EQ(t.kind, c.kind) << c.href;
        EXPECT_EQ(t.path, c.path) << c.href;
        EXPECT_EQ(t.fragment, c.fragment) << c.href;
    }
    // An external link keeps its scheme's case in url; only the surrounding blanks are trimmed.
    EXPECT_EQ(ClassifyLink(" HTTPS://example.org ").url, "HTTPS://example.org");
}

// Candidates are upper-cased with backslashes. The reading from the package root comes first, then
// the reading from the page's folder, and a duplicate is dropped.
TEST(ViewerLinks, RewrittenLinksResolveFromTheRootThenFromThePage) {
    // A rewritten link is a path from the package root.
    EXPECT_EQ(CandidateNames("BOOK/chapter2/roots.htm", "BOOK\\CHAPTER 1\\SEEDS.HTM"),
              (std::vector<std::string>{"BOOK\\CHAPTER2\\ROOTS.HTM",
                                        "BOOK\\CHAPTER 1\\BOOK\\CHAPTER2\\ROOTS.HTM"}));
    // A link left alone is relative to the page's folder.
    EXPECT_EQ(CandidateNames("../chapter2/roots.htm", "BOOK\\CHAPTER 1\\SEEDS.HTM"),
              (std::vector<std::string>{"CHAPTER2\\ROOTS.HTM", "BOOK\\CHAPTER2\\ROOTS.HTM"}));
    // At the root both readings agree and are tried once.
    EXPECT_EQ(CandidateNames("img/a.gif", "INDEX.HTM"), (std::vector<std::string>{"IMG\\A.GIF"}));
    // A rooted link is never relative; steps above the root stay at it.
    EXPECT_EQ(CandidateNames("/../../img/a.gif", "A\\B.HTM"),
              (std::vector<std::string>{"IMG\\A.GIF"}));
    // "." steps vanish. An empty link gives no candidates at all.
    EXPECT_EQ(CandidateNames("./x/./y.htm", ""), (std::vector<std::string>{"X\\Y.HTM"}));
    EXPECT_TRUE(CandidateNames("", "").empty());
    // Accented letters are upper-cased like the builder does.
    EXPECT_EQ(PackageNameOf("kapitola/úvod.htm"), "KAPITOLA\\ÚVOD.HTM");
    EXPECT_EQ(FolderOf("A\\B\\C.HTM"), "A\\B\\");
    EXPECT_EQ(FolderOf("C.HTM"), "");
}

// A "%" without two hex digits after it is kept, and decoding resumes right after it, so "%zz%41"
// gives "%zzA".
TEST(ViewerLinks, PercentDecodingLeavesBrokenEscapes) {
    EXPECT_EQ(PercentDecoded("a%20b%2"), "a b%2");
    EXPECT_EQ(PercentDecoded("%zz%41"), "%zzA");
    EXPECT_EQ(PercentDecoded("%"), "%");
}

// Visiting the current place again adds no step. Back restores the stored scroll. A visit after
// Back drops the entries ahead, yet WasVisited still remembers a dropped place such as C.HTM.
TEST(ViewerHistory, GoesBackAndForwardLikeABrowser) {
    NavigationHistory h;
    EXPECT_FALSE(h.Back());
    EXPECT_FALSE(h.Current());
    h.Visit({"A.HTM", "", 0});
    h.SetCurrentScroll(40);
    h.Visit({"B.HTM", "", 0});
    h.Visit({"B.HTM", "", 0}); // the same place again is not a new step
    h.Visit({"C.HTM", "x", 0});
    EXPECT_EQ(h.Back()->entry, "B.HTM");
    const auto a = h.Back();
    EXPECT_EQ(a->entry, "A.HTM");
    EXPECT_EQ(a->scroll, 40);
    EXPECT_FALSE(h.CanGoBack());
    EXPECT_EQ(h.Forward()->entry, "B.HTM");
    // A new place after going back drops the ones ahead.
    h.Visit({"D.HTM", "", 0});
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.Back()->entry, "B.HTM");
    EXPECT_TRUE(h.WasVisited("C.HTM"));
    EXPECT_FALSE(h.WasVisited("E.HTM"));
}

// Device names are refused only as a whole name: CONSOLE and COM10 pass. ".." inside a name such
// as "A..B" is not a parent step.
TEST(ViewerExtract, AcceptsOrdinaryNames) {
    const ExtractPath ok = SafeRelativePath("BOOK\\CHAPTER 1\\SEEDS.HTM");
    ASSERT_TRUE(ok.Ok());
    EXPECT_EQ(ok.relative, std::filesystem::path("BOOK/CHAPTER 1/SEEDS.HTM"));
    EXPECT_TRUE(SafeRelativePath("CONSOLE.HTM").Ok());
    EXPECT_TRUE(SafeRelativePath("COM10.TXT").Ok());
    EXPECT_TRUE(SafeRelativePath("A..B.HTM").Ok());
}

// Refused: empty, rooted or drive paths, ".." or "." steps, empty segments, a trailing separator,
// device names with or without extension or a trailing space, colons and control characters. A
// refused result always has an empty relative path.
TEST(ViewerExtract, RefusesNamesThatLeaveTheFolderOrNameDevices) {
    for (const char* name : {"", "\\ETC\\PASSWD", "/etc/passwd", "C:\\WINDOWS\\X.DLL", "C:X",
                             "A\\..\\..\\X", "..", "A\\.\\B", "A\\\\B", "A\\", "CON", "NUL.TXT",
                             "A\\LPT1.HTM", "COM3", "AUX .TXT", "A:STREAM", "A\nB"}) {
        const ExtractPath refused = SafeRelativePath(name);
        EXPECT_FALSE(refused.Ok()) << '"' << name << '"';
        EXPECT_TRUE(refused.relative.empty()) << name;
    }
}

// Language 1 gives English texts and 0 gives Czech.
TEST(ViewerTexts, QuitQuestionCarriesTheExitWordInBothLanguages) {
    EXPECT_EQ(QuitQuestion("Field notes", 1), "Really terminate Field notes");
    EXPECT_EQ(QuitQuestion("Vellumo", 0), "Opravdu ukončit Vellumo");
    EXPECT_EQ(ViewerString(ViewerText::Back, 1), "Back");
    EXPECT_EQ(ViewerString(ViewerText::Back, 0), "Zpět");
}

// type="text/css" goes right after the tag name, ahead of any newline. It is added only to link
// tags whose rel says stylesheet in any case and that have no type yet. "<linked" is not a link
// tag, and an unclosed tag is still handled.
TEST(ViewerMarkup, StyleSheetLinksGetTheirType) {
    struct Case {
        const char* page;
        const char* expected;
    };
    const Case cases[] = {
        {"<LINK rel=\"stylesheet\" href=\"a.css\">",
         "<LINK type=\"text/css\" rel=\"stylesheet\" href=\"a.css\">"},
        {"<link rel=stylesheet href=a.css><link\nrel='StyleSheet'>",
         "<link type=\"text/css\" rel=stylesheet href=a.css><link "
         "type=\"text/css\"\nrel='StyleSheet'>"},
        {"<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">",
         "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">"},
        {"<link rel=\"icon\" href=\"a.ico\"><linked rel=stylesheet>",
         "<link rel=\"icon\" href=\"a.ico\"><linked rel=stylesheet>"},
        {"text <link rel=stylesheet", "text <link type=\"text/css\" rel=stylesheet"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithStyleSheetTypes(c.page), c.expected) << c.page;
}
