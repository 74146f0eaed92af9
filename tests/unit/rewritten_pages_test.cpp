// Realistic pages through the link rewriter, read back the way a browser
// reads them (HTML attribute quoting, raw style sheets, CSS url tokens,
// refresh targets): every link the browser would follow must name a file
// of the publication, and none may be lost on the way.
#include "html/link_rewriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Lowering one character at a time keeps the length, so positions in a lowered copy match the
// original.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// HTML's ASCII whitespace: space, tab, CR, LF and form feed.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The links a browser takes from a page: link attributes, urls of style
// attributes and style sheets, refresh targets. Absolute links and in-page
// anchors are not files of the publication and are left out.
class BrowserReading {
public:
    // lower_ has the same length as page_, so one position serves both: names are compared in
    // lower_ and values copied from page_ with their case.
    explicit BrowserReading(std::string page) : page_(std::move(page)), lower_(Lower(page_)) {}

    // Each '<' starts a tag, and Tag returns where scanning resumes, past the tag, a comment or a
    // style sheet's text. links_ accumulates, so a second call appends the same links again.
    std::vector<std::string> Links() {
        for (std::size_t pos = page_.find('<'); pos != std::string::npos;
             pos = page_.find('<', pos))
            pos = Tag(pos + 1);
        return links_;
    }

private:
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    std::size_t Tag(std::size_t pos) {
        // An HTML comment is skipped whole up to "-->", so its links are not taken; an unclosed
        // comment runs to the end.
        if (lower_.compare(pos, 3, "!--") == 0) {
            const std::size_t end = page_.find("-->", pos);
            return end == std::string::npos ? page_.size() : end + 3;
        }
        // The tag name ends at a blank or '>'; end tags such as "/a" match no branch below.
        std::size_t nameEnd = pos;
        while (nameEnd < page_.size() && !IsBlank(page_[nameEnd]) && page_[nameEnd] != '>')
            ++nameEnd;
        const std::string name = lower_.substr(pos, nameEnd - pos);
        std::vector<Attribute> attributes;
        pos = Attributes(nameEnd, attributes);
        for (const Attribute& a : attributes) {
            // Attribute names were taken from lower_, so HREF and BACKGROUND in upper-case markup
            // count too.
            if (a.Name == "src" || a.Name == "href" || a.Name == "background")
                AddLink(a.Value);
            else if (a.Name == "style")
                CssUrls(a.Value);
        }
        if (name == "meta")
            Refresh(attributes);
        // Text up to "</style" is read as CSS in one piece, so a "<!--" wrapper inside a style
        // element is not treated as an HTML comment. Returning end lets the next search find
        // "</style".
        if (name == "style") {
            const std::size_t end = std::min(lower_.find("</style", pos), page_.size());
            CssUrls(page_.substr(pos, end - pos));
            return end;
        }
        return pos;
    }

    // HTML's attribute rules: blanks around "=", values in double quotes,
    // single quotes or none. Returns the position after the tag's ">".
    std::size_t Attributes(std::size_t pos, std::vector<Attribute>& out) const {
        // skip moves the shared pos past blanks through its reference capture.
        const auto skip = [&] {
            while (pos < page_.size() && IsBlank(page_[pos]))
                ++pos;
        };
        for (;;) {
            skip();
            // Returns one past '>' or past the end; a later find from beyond the end gives npos
            // and ends Links.
            if (pos >= page_.size() || page_[pos] == '>')
                return pos + 1;
            Attribute a;
            while (pos < page_.size() && !IsBlank(page_[pos]) && page_[pos] != '=' &&
                   page_[pos] != '>')
                a.Name += lower_[pos++];
            skip();
            if (pos < page_.size() && page_[pos] == '=') {
                ++pos;
                skip();
                if (pos < page_.size() && (page_[pos] == '"' || page_[pos] == '\'')) {
                    // A missing closing quote takes the value to the end of the page.
                    const std::size_t close =
                        std::min(page_.find(page_[pos], pos + 1), page_.size());
                    a.Value = page_.substr(pos + 1, close - pos - 1);
                    pos = close + 1;
                } else {
                    // An unquoted value ends at a blank or '>', so BACKGROUND=img/paper.gif> gives
                    // "img/paper.gif".
                    while (pos < page_.size() && !IsBlank(page_[pos]) && page_[pos] != '>')
                        a.Value += page_[pos++];
                }
            }
            out.push_back(a);
        }
    }

    void Refresh(const std::vector<Attribute>& attributes) {
        const auto named = [&](const char* name) {
            return std::find_if(attributes.begin(), attributes.end(),
                                [&](const Attribute& a) { return a.Name == name; });
        };
        const auto equiv = named("http-equiv");
        const auto content = named("content");
        // Both attributes are needed, and http-equiv must read refresh in any case.
        if (equiv == attributes.end() || Lower(equiv->Value) != "refresh" ||
            content == attributes.end())
            return;
        // The lowered content keeps positions: in "60; URL=two.htm", "url=" is found at 4, and the
        // link is "two.htm".
        const std::size_t url = Lower(content->Value).find("url=");
        if (url != std::string::npos)
            AddLink(content->Value.substr(url + 4));
    }

    // CSS url tokens, outside comments: quoted strings with backslash
    // escapes, or everything up to ")".
    void CssUrls(const std::string& css) {
        const std::string lower = Lower(css);
        std::size_t pos = 0;
        while (pos < css.size()) {
            if (lower.compare(pos, 2, "/*") == 0) {
                // An unclosed comment gives npos, which is clamped to the size; adding 2 puts pos
                // past the end and ends the loop.
                pos = std::min(lower.find("*/", pos + 2), css.size()) + 2;
                continue;
            }
            if (lower.compare(pos, 4, "url(") != 0) {
                ++pos;
                continue;
            }
            pos += 4;
            while (pos < css.size() && IsBlank(css[pos]))
                ++pos;
            std::string link;
            // A quoted url ends at the same quote, and a backslash takes the next character
            // literally.
            if (pos < css.size() && (css[pos] == '\'' || css[pos] == '"')) {
                const char quote = css[pos++];
                for (; pos < css.size() && css[pos] != quote; ++pos) {
                    if (css[pos] == '\\')
                        ++pos;
                    link += css[pos];
                }
            } else {
                // Unquoted, the url runs to ")", keeping trailing blanks for AddLink to trim.
                for (; pos < css.size() && css[pos] != ')'; ++pos)
                    link += css[pos];
            }
            AddLink(link);
        }
    }

    // Trailing blanks and any fragment are removed. What remains empty, such as the in-page
    // "#top", or contains "://" is dropped; "two.htm#top" becomes "two.htm".
    void AddLink(std::string link) {
        while (!link.empty() && IsBlank(link.back()))
            link.pop_back();
        link = link.substr(0, link.find('#'));
        if (link.empty() || link.find("://") != std::string::npos)
            return;
        links_.push_back(link);
    }

    std::string page_;
    std::string lower_;
    std::vector<std::string> links_;
};

// A link written from the package root as the name of a package entry.
std::string PakNameOf(std::string link) {
    for (char& c : link)
        c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return link;
}

// Every file of the publication; a link naming anything else fails the test.
const std::set<std::string> kPublication = {
    "BOOK\\INDEX.HTM",      "BOOK\\CHAPTERS\\ONE.HTM", "BOOK\\CHAPTERS\\TWO.HTM",
    "BOOK\\IMG\\PAPER.GIF", "BOOK\\IMG\\HEAD BAR.GIF", "BOOK\\IMG\\ICON.GIF",
    "STYLES\\BOOK.CSS",     "PICS\\FIG 1.JPG",         "PICS\\BG.GIF",
};

struct PageCase {
    const char* name;
    std::string pakName;
    std::string html;
    // The entries the page's links name, in the order they stand.
    std::vector<std::string> linked;
};

// GoogleTest picks up this PrintTo for PageCase, so failures show the case name instead of a byte
// dump.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class RewrittenPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(RewrittenPage, EveryLinkNamesItsFile) {
    const PageCase& c = GetParam();
    // The page's own name is handed to the rewriter and must itself be an entry.
    ASSERT_TRUE(kPublication.count(c.pakName));
    const RewriteResult r = RewriteHtmlForPakName(c.html, c.pakName);
    ASSERT_FALSE(r.Failed) << r.Error;
    std::vector<std::string> linked;
    for (const std::string& link : BrowserReading(r.Text).Links()) {
        const std::string entry = PakNameOf(link);
        EXPECT_TRUE(kPublication.count(entry)) << "\"" << link << "\" names no file in\n" << r.Text;
        linked.push_back(entry);
    }
    // Order and count must match exactly, so a lost, added or repeated link fails even when every
    // link names a file.
    EXPECT_EQ(linked, c.linked) << r.Text;
}

// In the first page the order follows the document: the refresh target, the sheet link, the style
// element's three urls, the body background, the two style attributes, the image and the chapter
// link. The http link, the #top anchor and the rgb colour give nothing.
const std::vector<PageCase> kPages = {
    {"ChapterWithSheetInCommentAfterLineBreak",
     "BOOK\\CHAPTERS\\ONE.HTM",
     "<html><head>\r\n"
     "<meta http-equiv='Refresh' content='60; URL=two.htm'>\r\n"
     "<link rel=\"stylesheet\" href = \"../../styles/book.css\">\r\n"
     "<style type=\"text/css\">\r\n<!--\r\n"
     "body { background: #fffff0 url(../img/paper.gif) repeat-y fixed; color: #000 }\r\n"
     "h1 { color: rgb(32, 48, 64) }\r\n"
     "td.head { background-image: url(\"../img/head%20bar.gif\") }\r\n"
     "ul > li { background: transparent url( '../img/icon.gif' ) no-repeat 0 50%; "
     "padding-left: 20px; }\r\n"
     "-->\r\n</style>\r\n</head>\r\n"
     "<body background='../../pics/bg.gif'>\r\n"
     "<table><tr><td style='background: url(../img/icon.gif) no-repeat left'>x</td>\r\n"
     "<td style=\"background:#eee url(../../pics/bg.gif)\">y</td></tr></table>\r\n"
     "<p><img src = \"../../pics/fig%201.jpg\" alt='Figure one'> "
     "<a href='two.htm#top'>next</a> <a href=\"http://example.org/\">site</a> "
     "<a href=\"#top\">top</a>\r\n</body></html>\r\n",
     {"BOOK\\CHAPTERS\\TWO.HTM", "STYLES\\BOOK.CSS", "BOOK\\IMG\\PAPER.GIF",
      "BOOK\\IMG\\HEAD BAR.GIF", "BOOK\\IMG\\ICON.GIF", "PICS\\BG.GIF", "BOOK\\IMG\\ICON.GIF",
      "PICS\\BG.GIF", "PICS\\FIG 1.JPG", "BOOK\\CHAPTERS\\TWO.HTM"}},
    {"IndexWithUpperCaseMarkup",
     "BOOK\\INDEX.HTM",
     "<HTML><HEAD><STYLE><!--\n"
     "BODY{BACKGROUND:URL(img/paper.gif)}\n"
     ".a{background:#fff}\n"
     ".b{background-image:url('img/icon.gif')}\n"
     "--></STYLE></HEAD>\n"
     "<BODY><TABLE BACKGROUND=img/paper.gif><TR>"
     "<TD STYLE=\"background: url(img/head%20bar.gif) no-repeat, url('../pics/bg.gif')\">\n"
     "<A HREF=\"chapters/one.htm\">1</A> <A HREF = chapters/two.htm>2</A>\n"
     "</TD></TR></TABLE></BODY></HTML>\n",
     {"BOOK\\IMG\\PAPER.GIF", "BOOK\\IMG\\ICON.GIF", "BOOK\\IMG\\PAPER.GIF",
      "BOOK\\IMG\\HEAD BAR.GIF", "PICS\\BG.GIF", "BOOK\\CHAPTERS\\ONE.HTM",
      "BOOK\\CHAPTERS\\TWO.HTM"}},
    {"SecondChapterWithSheetWithoutComment",
     "BOOK\\CHAPTERS\\TWO.HTM",
     "<html><head><style>\n"
     "body { background: url(../img/paper.gif) }\n"
     "p.note { background: #ffe url(\"../img/icon.gif\") no-repeat; }\n"
     "div.fig { background-image: url(../../pics/fig%201.jpg) }\n"
     "</style></head>\n"
     "<body><div style=\"background: url('../../pics/bg.gif') repeat-x top\">"
     "<a href=\"one.htm\"><img src='../img/icon.gif' alt='back'></a></div></body></html>\n",
     {"BOOK\\IMG\\PAPER.GIF", "BOOK\\IMG\\ICON.GIF", "PICS\\FIG 1.JPG", "PICS\\BG.GIF",
      "BOOK\\CHAPTERS\\ONE.HTM", "BOOK\\IMG\\ICON.GIF"}},
};

// Each case's name becomes its test name, so the names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Pages, RewrittenPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
