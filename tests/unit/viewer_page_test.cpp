// What the viewer reads from a page besides its text (refresh, body
// colours) and how it tells the kind of an entry.
#include "viewer/entry_kind.h"
#include "viewer/page_meta.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// Each case pairs a page with the refresh expected from it: quoting and case of the names vary, a
// comma may stand for the semicolon, "1.5" keeps only its whole seconds, a number too large for an
// int comes back as 86400, empty content gives 0 seconds, and a meta named rather than http-equiv,
// one shown as text, or one after the body gives no refresh.
TEST(ViewerPage, ReadsMetaRefresh) {
    struct Case {
        const char* html;
        // The URL is empty when the content carries only seconds.
        std::optional<int> seconds; // nothing: no refresh found
        const char* url;
    };
    const Case cases[] = {
        {"<html><head><meta http-equiv=\"refresh\" content=\"2; url=index.htm\"></head>", 2,
         "index.htm"},
        {"<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL='book/a b.htm'\">", 0, "book/a b.htm"},
        {"<meta http-equiv=refresh content=\"5\">", 5, ""},
        {"<meta http-equiv=\"refresh\" content=\"3, next.htm\">", 3, "next.htm"},
        {"<meta http-equiv=\"refresh\" content=\"1.5; url = x.htm\">", 1, "x.htm"},
        {"<meta http-equiv=\"refresh\" content=\"99999999999999999999; url=x.htm\">", 86400,
         "x.htm"},
        {"<meta http-equiv=\"refresh\" content=\"\">", 0, ""},
        {"<meta name=\"refresh\" content=\"2; url=x.htm\">", std::nullopt, ""},
        {"<meta http-equiv=\"content-type\" content=\"text/html\">", std::nullopt, ""},
        // A refresh written in the text of the body is no refresh.
        {"<body><p>&lt;meta http-equiv=refresh&gt;</p>", std::nullopt, ""},
        {"<body></body><meta http-equiv=\"refresh\" content=\"1; url=x.htm\">", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        const auto refresh = FindMetaRefresh(c.html);
        // ASSERT ends the test when the two disagree, so the dereference of c.seconds below only
        // runs when both hold a value.
        ASSERT_EQ(refresh.has_value(), c.seconds.has_value());
        if (!refresh)
            continue;
        EXPECT_EQ(refresh->seconds, *c.seconds);
        EXPECT_EQ(refresh->url, c.url);
    }
}

// Overlaid takes each colour from the page where the page set one and from the project otherwise:
// the page sets text and vlink but no link, so the shown link is the project's "#ff0000".
TEST(ViewerPage, BodyColoursOverTheProjectsAndOnlyLinksWithHrefInTheSheet) {
    const PageColours project{"#000000", "#ff0000", "#800080"};
    const PageColours page =
        BodyColours("<html><body bgcolor=white text=\"#333333\" vlink='#00aa00'>text</body>");
    EXPECT_EQ(page.text, "#333333");
    EXPECT_EQ(page.link, "");
    EXPECT_EQ(page.visited, "#00aa00");
    const PageColours shown = Overlaid(project, page);
    EXPECT_EQ(shown.text, "#333333");
    EXPECT_EQ(shown.link, "#ff0000");
    EXPECT_EQ(shown.visited, "#00aa00");

    // The sheet holds only the link rule, though text and visited colours are set as well.
    const std::string sheet = DefaultStyleSheet(shown);
    // a:link matches only anchors with an href: <a name> keeps the text
    // colour.
    EXPECT_EQ(sheet, "a:link { color: #ff0000; }\n");
}

// A link value carrying ";}" and another rule yields no sheet at all, while a short "#00f" is kept
// as it is.
TEST(ViewerPage, ColoursThatCouldBreakOutOfTheSheetAreDropped) {
    const PageColours page = BodyColours(
        "<body link=\"red;} p{display:none\">");
    EXPECT_EQ(DefaultStyleSheet(page), "");
    EXPECT_EQ(DefaultStyleSheet(BodyColours("<body link=#00f>")), "a:link { color: #00f; }\n");
}

// A known extension wins over the content, as NOTES.TXT with a PNG head shows; names without one
// (or whose dot lies in a folder name, as FOLDER.D) are judged by their first bytes.
TEST(ViewerPage, TellsTheKindByExtensionThenByContent) {
    struct Case {
        const char* name;
        std::string head;
        EntryKind kind;
    };
    // The length is given because the signature holds NUL bytes that would end a plain C string.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::string bitmap("BM\x36\x10\0\0\0\0\0\0\x36\0\0\0", 14);
    // Padding with zeros takes the head past the 26 bytes a bitmap must have; its bytes 6 to 9 are
    // already zero.
    bitmap.resize(40, '\0');
    const Case cases[] = {
        {"BOOK\\INDEX.HTM", "", EntryKind::Page},
        {"NOTES.TXT", png, EntryKind::Text}, // the name decides when it can
        {"SETUP.INI", "", EntryKind::Text},
        {"IMG\\A.JPEG", "", EntryKind::Picture},
        {"PLUGIN\\EXT.DLL", "", EntryKind::Runnable},
        {"RUN.SH", "echo", EntryKind::Runnable},
        {"DOCS\\REPORT.PDF", "%PDF-1.4", EntryKind::Other},
        {"REPORT", "%PDF-1.4\n%binary", EntryKind::Other},
        {"README", "Read me first.\nThen the book.\n", EntryKind::Text},
        {"BMW NOTES", "BMW engines, a list.\n\nOne: the first.\n", EntryKind::Text},
        {"PAGE", "\xEF\xBB\xBF  <!DOCTYPE html><html><body>x", EntryKind::Page},
        {"PICTURE", png, EntryKind::Picture},
        {"PICTURE.DAT", bitmap, EntryKind::Picture},
        {"TOOL", "\x7F" "ELF\x02\x01\x01", EntryKind::Runnable},
        {"DOS", "MZ\x90\0", EntryKind::Runnable},
        {"DATA.BIN", std::string("\x01\x02\0\x03", 4), EntryKind::Other},
        {"EMPTY", "", EntryKind::Text},
        {"FOLDER.D\\NOEXT", "plain words", EntryKind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KindOf(c.name, c.head), c.kind);
    }
    // Only a name whose extension is in the table counts as known; README has none.
    EXPECT_TRUE(KindKnownByName("a.htm"));
    EXPECT_FALSE(KindKnownByName("README"));
}
