// Listing a project folder of many entries in the project window
// (offscreen), against a bare stat() of the same files. Prints both times
// and their ratio; the listing reads each file's details once and looks
// up icons and type names once per extension.
//
//   QT_QPA_PLATFORM=offscreen build/bench/project_list_bench [ENTRIES] [ROUNDS]
#include "project_ui/project_host.h"
#include "project_ui/project_window.h"

#include "model/notifier.h"
#include "model/project_model.h"

#include <QApplication>
#include <QTreeView>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Shows nothing and answers each question with SafeAnswer for the buttons offered.
class QuietNotifier : public Notifier {
public:
    void Show(const std::string&, const std::string&, MsgIcon) override {}
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons buttons) override {
        return SafeAnswer(buttons);
    }
};

// Gives the project window the project and the quiet notifier; every other call does nothing or
// returns a fixed answer: no main widget, no disk selection, closing allowed.
class BenchHost : public ProjectHost {
public:
    explicit BenchHost(TVLProject& project) : project_(project) {}
    TVLProject& Project() override { return project_; }
    Notifier& Messages() override { return notifier_; }
    QWidget* MainWidget() override { return nullptr; }
    void ProjectEdited() override {}
    void RefreshProjectState() override {}
    void EnableFolderCommands(bool) override {}
    void EnableFileRemoval(bool) override {}
    void ShowWait(const std::string&, const std::string&) override {}
    void HideWait() override {}
    bool ClosingProjectWindow() const override { return true; }
    std::optional<std::string> DiskSelectedFolder() const override { return std::nullopt; }

private:
    TVLProject& project_;
    QuietNotifier notifier_;
};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The fastest of `rounds` runs, in seconds; zero rounds return 1e30.
template <typename F> double Best(int rounds, F&& run) {
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, Seconds(std::chrono::steady_clock::now() - start));
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    // The process id keeps the folders of concurrent runs apart.
    const fs::path folder =
        fs::temp_directory_path() / ("tb-list-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const char* extensions[] = {".htm", ".html", ".png", ".jpg", ".css",
                                ".js",  ".txt",  ".gif", ".wav", ".dat"};

    TVLProject project;
    ResetProject(project);
    project.ProjName = "Bench";
    project.Root = std::make_unique<TDirData>();
    std::vector<std::string> paths;
    // All entries sit directly in the root and cycle through the ten extensions by i % 10, each
    // file i % 3000 bytes long; entry 12, for example, is file12.png with 12 bytes.
    for (int i = 0; i < entries; ++i) {
        const std::string name = "file" + std::to_string(i) + extensions[i % 10];
        const fs::path path = folder / name;
        std::ofstream(path) << std::string(static_cast<std::size_t>(i % 3000), 'x');
        auto entry = std::make_unique<TFileData>();
        entry->Name = name;
        entry->Path = path.string();
        entry->Added = "13.12.26 08:00:00";
        paths.push_back(entry->Path);
        project.Root->AddFile(std::move(entry));
    }

    // One stat per file: the floor that the listing is compared with.
    const double bare = Best(rounds, [&] {
        struct stat st {};
        for (const std::string& path : paths)
            ::stat(path.c_str(), &st);
    });

    BenchHost host(project);
    ProjectWindow window(host);
    window.resize(900, 600);
    window.show();
    // The first tree build and listing happen before timing, so only the relisting of the root is
    // measured.
    window.RebuildTree();
    QApplication::processEvents();
    const double listed = Best(rounds, [&] {
        window.SelectFolder(nullptr); // the root, listed again
        QApplication::processEvents();
    });
    // The row count of the details view's model is checked against the entry count for the exit
    // status, which is 1 when they differ.
    const int rows = window.DetailsView()->model()->rowCount();

    std::printf("entries %d, rows listed %d\n", entries, rows);
    std::printf("bare stat:       %8.3f ms\n", bare * 1000);
    std::printf("project listing: %8.3f ms\n", listed * 1000);
    std::printf("ratio listing / stat: %.2f (goal: at most 3)\n", listed / bare);
    fs::remove_all(folder);
    return rows == entries ? 0 : 1;
}
