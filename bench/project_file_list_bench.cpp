// The project file list and the file viewer on large inputs: filling the
// list with 20,000 entries (against the floor of asking the disk about
// every file), sorting by each column, a selection rule and inverting it,
// removing half the entries; and loading a 5 MB HTML page into the viewer
// (against reading it). Runs offscreen.
//   project_file_list_bench [ENTRIES] [PAGE_MB]
#include "project_ui/file_view_text.h"
#include "project_ui/file_viewer.h"
#include "project_ui/project_file_list.h"
#include "project_ui/project_file_table.h"

#include "model/admission_filters.h"
#include "model/notifier.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Prints messages to stderr and answers Yes to every question, so a confirmation before removing
// entries never stops a timed step.
class AnsweringYes : public Notifier {
public:
    void Show(const std::string& caption, const std::string& text, MsgIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    MsgAnswer Ask(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::Yes;
    }
};

// Times one run of `step`, in seconds.
template <class Step> double Seconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const char* kExtensions[] = {".htm", ".gif", ".jpg", ".txt", ".bak", ".wav", ".css", ".png"};

// `entries` files in 40 folders, one in ten missing on disk.
void Generate(TVLProject& project, const fs::path& dir, int entries) {
    project.Root = std::make_unique<TDirData>();
    std::vector<TDirData*> folders;
    // Forty chapter folders under the root; entry i goes to folder i % 40 and takes extension i %
    // 8, so entry 25 is file25.gif in chapter 25 with 25 bytes, and entry 30 is file30.css, never
    // written.
    for (int f = 0; f < 40; ++f) {
        auto folder = std::make_unique<TDirData>();
        folder->Name = "chapter " + std::to_string(f);
        folder->Parent = project.Root.get();
        folders.push_back(project.Root->AddDir(std::move(folder)));
    }
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_unique<TFileData>();
        entry->Name = "file" + std::to_string(i) + kExtensions[i % 8];
        entry->Path = (dir / entry->Name).string();
        entry->Added = "13.12.26 8:00:00";
        // Every tenth entry (i % 10 == 0) is left without a file on disk; each of the rest gets i
        // % 5000 bytes.
        if (i % 10 != 0)
            std::ofstream(entry->Path) << std::string(static_cast<std::size_t>(i % 5000), 'x');
        TDirData* folder = folders[static_cast<std::size_t>(i) % folders.size()];
        // Dir ties the entry back to the folder that holds it.
        entry->Dir = folder;
        folder->AddFile(std::move(entry));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int pageMb = argc > 2 ? std::atoi(argv[2]) : 5;
    char pattern[] = "/tmp/project_file_list_bench.XXXXXX";
    // mkdtemp replaces the XXXXXX in place, leaving `pattern` as the new folder's name; if it
    // fails, the run ends with status 1.
    if (!mkdtemp(pattern))
        return 1;
    const fs::path dir = pattern;

    TVLProject project;
    Generate(project, dir, entries);
    AnsweringYes notifier;

    // The floor asks the disk about each file once, walking only the chapter folders, which hold
    // every entry.
    const double floor = Seconds([&] {
        for (const auto& folder : *project.Root->Dirs)
            for (const auto& file : *folder->Files)
                GetFileDetails(file->Path);
    });
    ProjectFileList list(project);
    list.ShowManagement(notifier);
    // The list fills when it is shown and its pending events have run.
    const double fill = Seconds([&] {
        list.show();
        QApplication::processEvents();
    });
    std::printf("fill %d entries: %.3f s (asking the disk alone %.3f s, ratio %.1f)\n", entries,
                fill, floor, fill / floor);
    for (int column = 0; column < kFileListColumns; ++column)
        std::printf("sort by column %d: %.3f s\n", column, Seconds([&] {
                        // Emitting the header's sectionClicked signal sorts the list as a click on
                        // that column would.
                        list.List()->horizontalHeader()->sectionClicked(column);
                        QApplication::processEvents();
                    }));
    std::printf("extension rule + invert: %.3f s\n", Seconds([&] {
                    list.RunRule(SelectionRule::Extension);
                    list.RunRule(SelectionRule::Invert);
                    QApplication::processEvents();
                }));
    // Counted before removal, for the report.
    const std::size_t selected = CountSelected(list.CurrentSelection());
    std::printf("remove %zu selected entries: %.3f s\n", selected, Seconds([&] {
                    list.RemoveSelected();
                    QApplication::processEvents();
                }));
    list.hide();

    const fs::path pagePath = dir / "big.htm";
    {
        std::ofstream page(pagePath);
        const std::string line = "<p>Text <a href=\"next.htm\">link</a> <img src=pic.gif></p>\n";
        // Lines are written until at least pageMb << 20 bytes are out (5,242,880 bytes for 5 MB),
        // so the page ends at most one line past that size.
        for (std::size_t written = 0; written < std::size_t(pageMb) << 20; written += line.size())
            page << line;
    }
    TFileData entry;
    entry.Name = "big.htm";
    entry.Path = pagePath.string();
    // Reading the raw bytes is the floor for loading the page into the viewer.
    const double read = Seconds([&] {
        std::ifstream in(pagePath, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    });
    // The rewrite alone, with the same settings and notifier, is timed between the raw read and
    // the full viewer load.
    const double rewrite = Seconds([&] { LoadFileForViewing(entry, ProgramSettings, notifier); });
    FileViewer viewer(notifier);
    const double load = Seconds([&] {
        viewer.Load(entry);
        viewer.show();
        QApplication::processEvents();
    });
    std::printf("view a %d MB page: %.3f s (reading it %.3f s, reading and rewriting %.3f s)\n",
                pageMb, load, read, rewrite);
    std::error_code ec;
    // The overload that takes an error code keeps a failed cleanup from throwing.
    fs::remove_all(dir, ec);
    return 0;
}
