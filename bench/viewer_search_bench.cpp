// The viewer's publication search: building the word index of book-like
// pages against bare bzip2 decompression of the same pages (the floor the
// index is held to: at most 1.5 times it), and a one-word search of the
// finished index (goal: under 50 ms).
//   build/bench/viewer_search_bench
#include "model/bz_stream.h"
#include "viewer/text_search.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// About 40 MB of pages of Czech-looking prose, 100 kB each.
std::vector<std::string> Pages() {
    static const char* kWords[] = {"žluté", "listí", "padá", "podzim", "javor", "dub", "kořeny",
                                   "semena", "v", "na", "a", "les", "řeka", "čtení", "kniha",
                                   "poznámky", "zimní", "spánek", "žalud", "ptáci", "hnízdo"};
    std::mt19937 random(7);
    std::vector<std::string> pages;
    for (int p = 0; p < 400; ++p) {
        std::string page = "<html><head><title>Kapitola " + std::to_string(p) +
                           "</title></head><body>";
        while (page.size() < 100 * 1024) {
            page += "<p>";
            for (int w = 0; w < 40; ++w)
                page += std::string(kWords[random() % std::size(kWords)]) + " ";
            page += "slovo" + std::to_string(random() % 100000) + "</p>\n";
        }
        pages.push_back(page + "</body></html>");
    }
    return pages;
}

const std::vector<std::string>& CachedPages() {
    static const std::vector<std::string> pages = Pages();
    return pages;
}

void BM_DecompressFloor(benchmark::State& state) {
    std::vector<Bytes> packed;
    for (const std::string& page : CachedPages())
        packed.push_back(CompressBuffer(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    for (auto _ : state)
        for (std::size_t i = 0; i < packed.size(); ++i) {
            // Decompressing unscrambles its input in place: each round
            // works on a fresh copy.
            Bytes copy = packed[i];
            benchmark::DoNotOptimize(
                DecompressBuffer(copy.data(), copy.size(), CachedPages()[i].size()));
        }
}
BENCHMARK(BM_DecompressFloor)->Unit(benchmark::kMillisecond);

void BM_IndexPages(benchmark::State& state) {
    for (auto _ : state) {
        SearchIndex index;
        for (std::size_t i = 0; i < CachedPages().size(); ++i)
            index.Add(PageDocument("PAGE" + std::to_string(i) + ".HTM", CachedPages()[i]));
        benchmark::DoNotOptimize(index.Size());
    }
}
BENCHMARK(BM_IndexPages)->Unit(benchmark::kMillisecond);

void BM_FindOneWord(benchmark::State& state) {
    SearchIndex index;
    for (std::size_t i = 0; i < CachedPages().size(); ++i)
        index.Add(PageDocument("PAGE" + std::to_string(i) + ".HTM", CachedPages()[i]));
    for (auto _ : state)
        benchmark::DoNotOptimize(index.Find("zalud"));
}
BENCHMARK(BM_FindOneWord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
