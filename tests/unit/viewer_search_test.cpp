// Searching the publication: folding, page text and the word index.
#include "viewer/text_search.h"

#include <gtest/gtest.h>

TEST(ViewerSearch, FoldsCaseAndCzechAccents) {
    EXPECT_EQ(FoldedText("Žluťoučký kůň úpěl ďábelské ódy"), "zlutoucky kun upel dabelske ody");
    EXPECT_EQ(FoldedText("ŘEŘICHA Ňadra Ďas Ťava ÄÖÜ ß"), "rericha nadra das tava aou s");
    // Signs and other scripts stay as they are.
    EXPECT_EQ(FoldedText("a×b — Привет"), "a×b — Привет");
    // A broken UTF-8 sequence passes through without reading past the end.
    EXPECT_EQ(FoldedText(std::string("ab\xC5", 3)), std::string("ab\xC5", 3));
}

TEST(ViewerSearch, PageTextLeavesOutMarkupScriptsAndStyles) {
    const SearchDocument page = PageDocument(
        "BOOK\\ROOTS.HTM",
        "<html><head><title> Kořeny\n dubu </title><style>p { color: red }</style>"
        "<script>var hidden = 'tajné';</script></head><body><h1>Roots</h1>"
        "<p>Oak&nbsp;roots &amp; acorns &#268;esky &#x17E;alud<br>done</p></body></html>");
    EXPECT_EQ(page.title, "Kořeny dubu");
    EXPECT_EQ(page.text, "Roots Oak roots & acorns Česky žalud done");
}

TEST(ViewerSearch, FindsWordsWithoutAccentsAndAllWordsOfTheQuery) {
    SearchIndex index;
    index.Add(PageDocument("A.HTM", "<title>Jaro</title><p>Na jaře kvete žlutý podběl u cesty.</p>"));
    index.Add(PageDocument("B.HTM", "<title>Léto</title><p>V létě zraje obilí a žloutne tráva.</p>"));
    index.Add({"C.TXT", "C.TXT", "Plain text: zluty kamen"});

    struct Case {
        const char* query;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"zluty", {"A.HTM", "C.TXT"}},
        {"ŽLUTÝ", {"A.HTM", "C.TXT"}},
        {"zlu", {"A.HTM", "C.TXT"}},     // the start of a word
        {"zl", {"A.HTM", "B.HTM", "C.TXT"}},
        {"luty", {}},                    // not the middle of one
        {"zluty podbel", {"A.HTM"}},
        {"zluty nic", {}},
        {"", {}},
        {"  ,;  ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        std::vector<std::string> entries;
        for (const SearchHit& hit : index.Find(c.query))
            entries.push_back(hit.entry);
        EXPECT_EQ(entries, c.entries);
    }
    const std::vector<SearchHit> hits = index.Find("podbel");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].title, "Jaro");
    EXPECT_EQ(hits[0].word, "podběl");
    EXPECT_EQ(hits[0].snippet, "Na jaře kvete žlutý podběl u cesty.");
    // A huge query is cut to its first words, not refused or slow.
    EXPECT_EQ(index.Find("zluty " + std::string(10000, 'x')).size(), 0u);
    EXPECT_EQ(index.Find(std::string(10000, 'z')).size(), 0u);
}

TEST(ViewerSearch, SnippetsOfLongTextsAreCutAtCharacters) {
    SearchIndex index;
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "čtení ";
    index.Add({"LONG.TXT", "LONG.TXT", text + "konec " + text});
    const auto hits = index.Find("konec");
    ASSERT_EQ(hits.size(), 1u);
    const std::string& snippet = hits[0].snippet;
    EXPECT_LT(snippet.size(), 140u + 2 * 3);
    EXPECT_NE(snippet.find("konec"), std::string::npos);
    EXPECT_EQ(snippet.rfind("…", 0), 0u);
    // Valid UTF-8 throughout: folding leaves each letter whole.
    EXPECT_EQ(FoldedText(snippet).find("\xC4"), std::string::npos);
}
