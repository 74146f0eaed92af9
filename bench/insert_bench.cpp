// Inserting a disk tree into an empty project through the editing core,
// timed against a bare recursive walk of the same tree that only lists
// each folder and lstat()s each entry: the floor any insertion pays.
// Both run alternately, round after round, in one process, so a slow
// spell of the machine hits both alike; the medians are compared.
//
// Usage: insert_bench TREE [ROUNDS]
#include "project_edit/folder_insertion.h"

#include "model/notifier.h"
#include "model/project_model.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

class SilentNotifier : public Notifier {
public:
    void Show(const std::string&, const std::string&, MsgIcon) override {}
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons buttons) override {
        return SafeAnswer(buttons);
    }
};

// Lists `path` and lstat()s each entry, recursing into folders; returns
// the number of files met.
int BareWalk(const std::string& path) {
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr)
        return 0;
    int files = 0;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string full = path + "/" + name;
        struct stat st {};
        if (lstat(full.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            files += BareWalk(full);
        else
            ++files;
    }
    closedir(dir);
    return files;
}

int Insert(const std::string& path) {
    TProjDef defaults;
    InitProgramDefaults(defaults);
    TVLProject project;
    ResetProject(project, defaults);
    SilentNotifier notifier;
    const InsertResult result =
        InsertDiskFolder(project, nullptr, "tree", path, InsertMode::ContentIntoRoot, notifier);
    FreeDirTree(project.Root);
    return result.filesAdded;
}

template <class F> double Milliseconds(F&& work, int& count) {
    const auto start = std::chrono::steady_clock::now();
    count = work();
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(stop - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: insert_bench TREE [ROUNDS]\n");
        return 2;
    }
    const std::string tree = argv[1];
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    int walked = BareWalk(tree); // warms the caches for both
    int inserted = Insert(tree);
    std::vector<double> walkTimes, insertTimes, ratios;
    for (int round = 0; round < rounds; ++round) {
        const double walk = Milliseconds([&] { return BareWalk(tree); }, walked);
        const double insert = Milliseconds([&] { return Insert(tree); }, inserted);
        walkTimes.push_back(walk);
        insertTimes.push_back(insert);
        ratios.push_back(insert / walk);
    }
    std::printf("files: walked %d, inserted %d\n", walked, inserted);
    std::printf("bare walk with lstat: median %.1f ms\n", Median(walkTimes));
    std::printf("insertion into an empty project: median %.1f ms\n", Median(insertTimes));
    std::printf("ratio insertion / walk: median %.2f over %d rounds (goal <= 2.00)\n",
                Median(ratios), rounds);
    return walked == inserted ? 0 : 1;
}
