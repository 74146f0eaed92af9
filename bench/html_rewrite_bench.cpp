// Link rewriter throughput: an e-book-like corpus generated here, and
// inputs built to expose any work that grows faster than the text
// (unclosed tags, huge tags, long escape chains, long style sheets, long
// runs of quotes, urls and values whose quotes never close). Each case
// reports bytes per second of page text.
//
//   html_rewrite_bench [--benchmark_filter=...]
#include "html/link_rewriter.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Concatenates `times` copies of `piece`, reserving the full length first so the large inputs
// below are built without repeated reallocation; zero times gives an empty string.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// One chapter page of a generated book, about 30 KB: tables, relative
// links with "../" steps and percent escapes, style attributes and a style
// sheet with background urls, a refresh tag, absolute links and anchors.
std::string BookPage(int chapter, std::mt19937& rng) {
    // Section, note, map and figure numbers are drawn from 1 to 500, so links differ from row to
    // row while the shape of each row stays the same.
    std::uniform_int_distribution<int> pick(1, 500);
    const std::string n = std::to_string(chapter);
    std::string p;
    p += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html><head>\r\n";
    p += "<title>Chapter " + n + "</title>\r\n";
    p += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n";
    // The refresh target is the next chapter's folder, reached with one "../" step.
    p += "<meta http-equiv=\"Refresh\" content=\"300; URL=../chapter" +
         std::to_string(chapter + 1) + "/index.htm\">\r\n";
    p += "<link rel=\"stylesheet\" href=\"../../styles/book.css\" type=\"text/css\">\r\n";
    p += "<style type=\"text/css\"><!--\r\nbody { background: url(../images/paper.gif) repeat; "
         "font-family: Verdana, sans-serif; }\r\ntd.head { background-image: "
         "url('../images/head%20bar.gif'); color: #203040; }\r\n--></style>\r\n</head>\r\n";
    p += "<body background=\"../images/bg.gif\" bgcolor=\"#ffffff\" text=\"#000000\" "
         "link=\"#0000aa\">\r\n<a name=\"top\"></a>\r\n";
    // A table of six rows and four paragraphs is appended whole on each pass until the text
    // reaches 30,000 bytes, so each page ends somewhat past that size before the footer is added.
    while (p.size() < 30000) {
        p += "<table width=\"100%\" border=\"0\" cellpadding=\"2\" "
             "background=\"../images/table.gif\">\r\n";
        for (int row = 0; row < 6; ++row) {
            const std::string k = std::to_string(pick(rng));
            p += "<tr><td style=\"background:url(../icons/i" + k +
                 ".gif) no-repeat; width: 20px\">&nbsp;</td><td class=\"head\"><a href=\"../sec" +
                 k + "/page%20" + k + ".htm#p" + k + "\">Section " + k + "</a></td>";
            p += "<td><img src=\"../../pics/thumb_" + k + ".jpg\" alt=\"Thumbnail " + k +
                 "\" width=\"64\" height=\"48\" border=\"0\"></td></tr>\r\n";
        }
        p += "</table>\r\n";
        for (int para = 0; para < 4; ++para) {
            const std::string k = std::to_string(pick(rng));
            p += "<p>The travellers reached the ridge before noon; the valley below held <b>three "
                 "villages</b>, a <i>river</i> bent like a bow and the road they would follow for "
                 "the next " +
                 k + " miles. See <a href=\"notes/note" + k + ".htm\">note " + k +
                 "</a>, the <a href=\"http://www.example.org/maps/" + k +
                 "\">map</a> or <a href=\"#top\">the top</a>.\r\n<img src=\"../../pics/fig" + k +
                 ".jpg\" alt=\"Figure " + k + "\" width=\"320\" height=\"200\"></p>\r\n";
        }
    }
    p += "<div align=\"center\"><a href=\"../chapter" + std::to_string(chapter + 1) +
         "/index.htm\"><img src=\"../images/next.gif\" border=0></a> <a "
         "href=\"mailto:editor@example.org\">write to us</a></div>\r\n</body></html>\r\n";
    return p;
}

// One corpus entry: the page text and the item whose PakName tells the rewriter where the page
// sits in the package.
struct Page {
    std::string Text;
    TSoubor Item;
};

const std::vector<Page>& Book() {
    // Built once on first use and shared by every run; the fixed seed makes the corpus identical
    // across runs, so results stay comparable.
    static const std::vector<Page> book = [] {
        std::mt19937 rng(20240601);
        std::vector<Page> pages;
        for (int chapter = 1; chapter <= 64; ++chapter) {
            Page page;
            page.Text = BookPage(chapter, rng);
            // Chapters are spread over four part folders by chapter % 4; chapter 5, for example,
            // becomes BOOK\PART1\CHAPTER5\INDEX.HTM.
            page.Item.PakName = "BOOK\\PART" + std::to_string(chapter % 4) + "\\CHAPTER" +
                                std::to_string(chapter) + "\\INDEX.HTM";
            pages.push_back(std::move(page));
        }
        return pages;
    }();
    return book;
}

void SetThroughput(benchmark::State& state, std::size_t bytesPerIteration) {
    // SetBytesProcessed takes the total over all iterations, while the MB/s counter takes the
    // per-iteration byte count, which kIsIterationInvariantRate multiplies by the iteration count
    // and divides by the elapsed time; kIs1000 makes its prefixes decimal.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytesPerIteration),
                                                benchmark::Counter::kIsIterationInvariantRate,
                                                benchmark::Counter::OneK::kIs1000);
}

void BM_RealisticBook(benchmark::State& state) {
    const std::vector<Page>& book = Book();
    // The book's size is summed once, outside the timed loop; each iteration rewrites all 64
    // pages, so the throughput counts the whole book per iteration.
    std::size_t bytes = 0;
    for (const Page& p : book)
        bytes += p.Text.size();
    const TProgramSettings settings;
    for (auto _ : state)
        for (const Page& p : book) {
            RewriteResult r = RewriteHtmlText(p.Text, p.Item, settings);
            // Keeps the result alive so the optimizer cannot drop the rewrite.
            benchmark::DoNotOptimize(r);
        }
    SetThroughput(state, bytes);
    state.counters["pages"] = static_cast<double>(book.size());
}
BENCHMARK(BM_RealisticBook)->Unit(benchmark::kMillisecond);

void RunPathological(benchmark::State& state, const std::string& text) {
    // Every pathological page sits one folder below the package root and is rewritten with default
    // settings; the caller builds the input before this runs, so only the rewrite is timed.
    TSoubor item;
    item.PakName = "SUB\\PAGE.HTM";
    const TProgramSettings settings;
    for (auto _ : state) {
        RewriteResult r = RewriteHtmlText(text, item, settings);
        benchmark::DoNotOptimize(r);
    }
    SetThroughput(state, text.size());
}

// 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kMB = 1 << 20;

void BM_OneMegabyteOfLessThan(benchmark::State& state) {
    // A megabyte of "<" with no ">" anywhere, so no tag ever closes.
    RunPathological(state, std::string(kMB, '<'));
}

void BM_OneMegabyteTagWithoutEnd(benchmark::State& state) {
    // Each 7-byte piece adds a blank, an attribute and an opening quote that is never closed; kMB
    // / 7 is 149,796 pieces, 1,048,572 bytes after "<img src=", and no ">" follows.
    RunPathological(state, "<img src=" + Repeat("x y=\"z ", kMB / 7));
}

void BM_TagWith100kAttributes(benchmark::State& state) {
    // 100,000 six-byte " alt=a" attributes, 600,000 bytes in all, come before the one link the
    // rewriter has to change.
    RunPathological(state, "<img" + Repeat(" alt=a", 100000) + " src=\"../a.gif\">");
}

// Every "%25" decodes to a "%" that opens the next escape with "41".
void BM_FiveMegabyteEscapeLink(benchmark::State& state) {
    // 5 * kMB / 5 is kMB repeats of the 5-byte "%2541", a link of 5 MB.
    RunPathological(state, "<img src=\"a" + Repeat("%2541", 5 * kMB / 5) + ".gif\">");
}

// One escape chain 5 MB deep: "%2525...2541" decodes to a single "A".
void BM_FiveMegabyteEscapeChain(benchmark::State& state) {
    // 5 * kMB / 2 is 2,621,440 repeats of "25", which also makes 5 MB of link text.
    RunPathological(state, "<img src=\"a%" + Repeat("25", 5 * kMB / 2) + "41.gif\">");
}

void BM_StyleWith100kBackgrounds(benchmark::State& state) {
    RunPathological(state, "<style>" +
                               Repeat("p{background:url(a.gif)} td{background-color:red;", 50000) +
                               "</style>");
}

void BM_StyleWith100kBareBackgrounds(benchmark::State& state) {
    // 100,000 copies of "background-x " in one style attribute: words that start like a background
    // property but never reach a colon.
    RunPathological(state, "<div style=\"" + Repeat("background-x ", 100000) + "\">");
}

void BM_100kNestedQuotes(benchmark::State& state) {
    // Two unquoted attribute values of 200,000 alternating quote characters each, so every quote
    // could open or close a value.
    RunPathological(state,
                    "<a href=" + Repeat("\"'", 100000) + " style=" + Repeat("'\"", 100000) + ">");
}

// Urls whose quote or parenthesis never closes, and declarations that
// never reach a colon, ";" or "}".
void BM_StyleWith100kUnclosedUrls(benchmark::State& state) {
    RunPathological(
        state, "<div style=\"" +
                   Repeat("background:url('a background:url(((b backgroundurl(c ", 100000) + "\">");
}

// Single-quoted values that never close, in one tag.
void BM_TagWith100kUnclosedSingleQuotes(benchmark::State& state) {
    // Each 12-byte piece adds a single-quoted alt value; 100,000 of them, 1.2 MB, come before the
    // link.
    RunPathological(state, "<img" + Repeat(" alt='a = 'b", 100000) + " src=a.gif>");
}

// STYLE tags without a closing one: each takes one element as its sheet.
void BM_100kUnclosedStyleTags(benchmark::State& state) {
    // Each piece is a "<style>" followed by its sheet and a "<p>", with no "</style>" anywhere.
    RunPathological(state, Repeat("<style>p{background:url(a.gif)}<p>", 100000));
}

// Reported in milliseconds per iteration; the rate comes from the counters set by SetThroughput.
BENCHMARK(BM_OneMegabyteOfLessThan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneMegabyteTagWithoutEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagWith100kAttributes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveMegabyteEscapeLink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveMegabyteEscapeChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleWith100kBackgrounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleWith100kBareBackgrounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_100kNestedQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleWith100kUnclosedUrls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TagWith100kUnclosedSingleQuotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_100kUnclosedStyleTags)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads flags such as --benchmark_filter and runs the registered cases.
BENCHMARK_MAIN();
