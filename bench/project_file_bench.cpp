// Opening and saving a project of 100,000 entries, against the bare
// compression and decompression of the same body: the file format's own
// work (building and parsing the body, the header, the atomic write and
// the missing-file check) should cost little next to bzip2.
//   project_file_bench [ENTRIES] [ROUNDS]
#include "model/project_file.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Prints every message to stderr so a failing save or open stays visible, and answers Cancel to
// every question.
class SilentNotifier : public Notifier {
public:
    void Show(const std::string& caption, const std::string& text, MsgIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::Cancel;
    }
};

// A publication of `entries` files spread over three levels of folders,
// with names, paths and dates shaped like real ones.
TVLProject Generated(int entries, const TProjDef& defaults) {
    TVLProject p;
    ResetProject(p, defaults);
    p.ProjName = "Generated book";
    p.Root = std::make_unique<TDirData>();
    std::vector<TDirData*> folders;
    // Ten part folders of twenty chapters each give 200 chapter folders; files go only into
    // chapters, round-robin by i % 200, so entry 205 lands in the sixth chapter of the first part.
    for (int a = 0; a < 10; ++a) {
        auto part = std::make_unique<TDirData>();
        part->Name = "part " + std::to_string(a);
        TDirData* partDir = p.Root->AddDir(std::move(part));
        for (int b = 0; b < 20; ++b) {
            auto chapter = std::make_unique<TDirData>();
            chapter->Name = "chapter_" + std::to_string(b);
            folders.push_back(partDir->AddDir(std::move(chapter)));
        }
    }
    static const char* const kExt[] = {".htm", ".png", ".jpg", ".css", ".wav"};
    for (int i = 0; i < entries; ++i) {
        TDirData* dir = folders[static_cast<std::size_t>(i) % folders.size()];
        auto f = std::make_unique<TFileData>();
        f->Name = "page_" + std::to_string(i) + kExt[i % 5];
        // The path is built from the part folder's name (dir->Parent), the chapter's name and the
        // file name.
        f->Path = "/home/author/publications/generated/" + dir->Parent->Name + "/" + dir->Name +
                  "/" + f->Name;
        // The Added minute and the Date second cycle through 10 to 59 by i % 50, and the Date day
        // through 1 to 9, so values repeat instead of being all equal.
        f->Added = "13.12.2026 01:" + std::to_string(10 + i % 50) + ":00";
        f->Date = "0" + std::to_string(1 + i % 9) + ".02.26 9:05:" + std::to_string(10 + i % 50);
        // Sizes run from 1,000 to 200,999 bytes; entry 3, for example, gets 1000 + 23757 = 24,757.
        f->Size = 1000 + (i * 7919) % 200000;
        dir->AddFile(std::move(f));
    }
    return p;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Keeps the fastest of `rounds` runs; with zero rounds it returns 1e30 without timing anything.
template <typename F> double BestOf(int rounds, F&& work) {
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    TProjDef defaults;
    InitProgramDefaults(defaults);
    const TVLProject project = Generated(entries, defaults);
    // The process id in the name keeps concurrent runs from sharing one file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("project_file_bench_" + std::to_string(getpid()) + ".vlp"))
                                 .string();
    SilentNotifier notifier;

    const double save = BestOf(rounds, [&] {
        // A failed save or open ends the run with status 1, so no timing is reported for a step
        // that did not work.
        if (!WriteProjectFile(project, path, notifier).Saved())
            std::exit(1);
    });
    std::size_t missingCount = 0;
    const double open = BestOf(rounds, [&] {
        TVLProject opened;
        std::vector<TFileData*> missing;
        if (!ReadProjectFile(opened, missing, path, notifier, defaults))
            std::exit(1);
        // Kept from the last round only: the number of entries the open flagged as absent on disk.
        missingCount = missing.size();
    });
    // The size is read before the file is removed.
    const std::uintmax_t fileSize = std::filesystem::file_size(path);
    std::filesystem::remove(path);

    // The bare floor compresses exactly the body that the save encodes.
    const Bytes body = *EncodeProjectBody(project);
    Bytes packed;
    const double compress =
        BestOf(rounds, [&] { packed = CompressBuffer(body.data(), body.size()); });
    const double decompress = BestOf(rounds, [&] {
        // DecompressBuffer alters its input in place, so each round works on a fresh copy of the
        // last packed result; a decoded length other than the body's ends the run.
        Bytes copy = packed;
        if (DecompressBuffer(copy.data(), copy.size(), vlp::kMaxBodySize).size() != body.size())
            std::exit(1);
    });

    // For example, a 30 ms save and a 20 ms open against 25 ms and 10 ms of bare bzip2 give 50 /
    // 35 = 1.43, which meets the 1.5 goal.
    const double ratio = (save + open) / (compress + decompress);
    std::printf("entries %d, body %zu bytes, file %ju bytes, %zu missing on open, best of %d\n",
                entries, body.size(), fileSize, missingCount, rounds);
    std::printf("save %.1f ms + open %.1f ms = %.1f ms\n", save * 1e3, open * 1e3,
                (save + open) * 1e3);
    std::printf("bare compress %.1f ms + decompress %.1f ms = %.1f ms\n", compress * 1e3,
                decompress * 1e3, (compress + decompress) * 1e3);
    std::printf("ratio %.2f (goal 1.50 or less): %s\n", ratio, ratio <= 1.5 ? "met" : "missed");
    return 0;
}
