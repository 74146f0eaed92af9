/*
 * Tests of the build engine. Each fixture test lays out a small project tree in a fresh temporary
 * folder and runs BuildEngine into out/book.exe, with a recording observer, a recording notifier
 * and injected services that supply the stub bytes and a marking HTML rewriter. It then checks the
 * log lines, gauges, report fields, the package read back with PackageReader, and which files are
 * left beside the output. Numbered stop points let a test cancel the build or change the source
 * tree at a chosen moment. Plain tests check the name helpers, viewer strings, the compression
 * workspace and figure formatting on their own.
 */
#include "builder/build_engine.h"
#include "builder/viewer_strings.h"
#include "builder/work_list.h"
#include "model/project_model.h"
#include "package/package_reader.h"
#include "recording_notifier.h"
#include "recording_observer.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The shared recording observer, plus what these tests need: a hook that
// changes the source tree at a chosen stop point (a file vanishing between
// collection and packing), and a look-up in the log.
class EngineObserver : public RecordingObserver {
public:
    // Called with the stop point's number, counted from 0 like stopAtPoint,
    // before the stop point answers.
    std::function<void(int)> onStopPoint;

    // The hook runs before the base call, so it can still set stopAtPoint to the number it is
    // given. StopDuringTheFinalWriteKeepsTheOldOutput relies on that to stop at the very point it
    // is watching.
    bool StopPoint() override {
        if (onStopPoint)
            onStopPoint(stopPoints);
        return RecordingObserver::StopPoint();
    }
    // Matches a whole log line exactly, not a substring, so callers must pass the full text of the
    // line.
    bool Logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// Fake viewer stub served by rcData. Its length is also the offset at which Reader expects the
// package data to begin.
const Bytes kStub = {'#', '!', 'S', 'T', 'U', 'B', '\n'};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, because the
// failed stream yields no characters.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates any missing parent folders first and replaces earlier content. The temporary stream is
// flushed and closed at the end of the statement.
void WriteAll(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The same seed always gives the same bytes, so builds can be compared byte for byte. The random
// bytes barely compress, which lets a test make packed data outgrow the approximate total.
std::string Incompressible(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(random());
    return s;
}

class BuildEngineTest : public ::testing::Test {
protected:
    // Language 1 with AssignMessages selects the message table that the expected log lines in
    // these tests are written in. Each test starts from that table, even after
    // LogFollowsTheInterfaceLanguage changes it.
    void SetUp() override {
        Language = 1;
        AssignMessages();
        // mkdtemp fills in the XXXXXX in place, so the same buffer holds the created folder's name
        // afterwards. A failed ASSERT here ends the test before any build.
        char pattern[] = "/tmp/tb_build_engine_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Defaults come first, then the project is reset and given a new empty root, so files
        // added by one test never reach the next.
        InitProgramDefaults(ProjectDefaults);
        ResetProject(project_);
        project_.Root = std::make_unique<TDirData>();
        // Serves the stub only under this one resource name, and only while stub_ holds a value.
        // MissingStubOrUnwritableFolderLeaveNoFile clears or empties stub_ to reach both stub
        // failures.
        services_.rcData = [this](const std::string& name) -> std::optional<Bytes> {
            if (name == "VELLUMO_STUB" && stub_)
                return *stub_;
            return std::nullopt;
        };
        // No packed resources are offered, so every package entry comes from the project's files
        // or what the engine generates.
        services_.packedResource = [](const std::string&) -> std::optional<Bytes> {
            return std::nullopt;
        };
        // Marks each page it rewrites and says so, like the real rewriter's report.
        services_.rewriteHtml = [](Bytes& content, const TSoubor& item,
                                   std::vector<std::string>& report, Notifier&) {
            // The mark is put in front, so a rewritten page grows by its length. For example
            // index.htm is stored as "<!--INDEX.HTM--><html>index</html>", and the report line is
            // logged in place of the real rewriter's output.
            const std::string mark = "<!--" + item.PakName + "-->";
            content.insert(content.begin(), mark.begin(), mark.end());
            report.push_back("rewrote " + item.PakName);
        };
        // A fixed seed, so the builds that one test compares byte for byte are all given the same
        // seed.
        settings_.skinSeed = 42;
        // The output gets a folder of its own, so FilesIn can show that nothing but the
        // publication is left beside it.
        out_ = dir_ / "out" / "book.exe";
        fs::create_directories(out_.parent_path());
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Links the child to its parent in both directions and returns the pointer, which stays owned
    // by the parent.
    TDirData* Folder(TDirData* parent, const std::string& name) {
        auto dir = std::make_unique<TDirData>();
        dir->Name = name;
        dir->Parent = parent;
        return parent->AddDir(std::move(dir));
    }

    // The disk path uses diskName when it is given. That way files of different project folders,
    // or names that differ only in case, do not overwrite one another under src. Size records the
    // content length as written.
    TFileData* File(TDirData* folder, const std::string& name, const std::string& content,
                    const std::string& diskName = "") {
        const fs::path path = dir_ / "src" / (diskName.empty() ? name : diskName);
        WriteAll(path, content);
        auto file = std::make_unique<TFileData>();
        file->Name = name;
        file->Path = path.string();
        file->Size = static_cast<std::int32_t>(content.size());
        file->Dir = folder;
        return folder->AddFile(std::move(file));
    }

    // index.htm and a picture in the root, a page and a picture in
    // BOOK\TEXTS.
    void SampleProject() {
        TFileData* index = File(project_.Root.get(), "index.htm", "<html>index</html>");
        File(project_.Root.get(), "logo.png", Incompressible(3000, 1));
        TDirData* texts = Folder(Folder(project_.Root.get(), "book"), "texts");
        File(texts, "page.html", "<p>" + std::string(5000, 'x') + "</p>", "book/page.html");
        File(texts, "photo.jpg", Incompressible(70000, 2), "book/photo.jpg");
        // The first shown file is given by both its disk path and its package path. The package
        // path keeps the lower case given here, while the entries themselves are upper-cased.
        project_.FirstShownDiskPath = index->Path;
        project_.FirstShownPakPath = "index.htm";
    }

    // Each call builds a new engine from a copy of the settings. The project, observer and
    // notifier are fixture members, so their records keep growing across builds unless a test
    // resets them.
    BuildReport Build(BuildSettings settings) {
        BuildEngine engine(project_, observer_, notifier_, settings, services_);
        return engine.Run(out_.string());
    }
    BuildReport Build() { return Build(settings_); }

    // Lists only the direct entries of the folder, by file name. Tests compare the result with a
    // single name to prove that no temporary file remains.
    std::vector<std::string> FilesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Opens the output on disk and skips the stub bytes at its start.
    PackageReader Reader() const {
        return PackageReader(std::make_unique<FileSource>(out_.string()), kStub.size());
    }

    fs::path dir_;
    fs::path out_;
    TVLProject project_;
    EngineObserver observer_;
    // Every question the engine asks is answered No unless a test changes the answer.
    RecordingNotifier notifier_{MsgAnswer::No};
    BuildSettings settings_;
    BuildServices services_;
    // Starts as the fake stub; tests reset or empty it to make the stub unavailable or unwritable.
    std::optional<Bytes> stub_ = kStub;
};

// Prefixes keep the given case and drop surrounding spaces, and an empty parent gives no leading
// backslash. Package names lose the leading backslash and are upper-cased, including Č. The HTML
// test looks only at the extension of the last path component, so "HTM5" and a folder named ".HTM"
// do not count.
TEST(WorkListNames, FolderPrefixesAndPackageNamesFollowTheWalkRules) {
    EXPECT_EQ(FolderPrefixOf("", ""), "\\");
    EXPECT_EQ(FolderPrefixOf("", "Book"), "Book\\");
    EXPECT_EQ(FolderPrefixOf("\\", " img "), "\\img\\");
    EXPECT_EQ(FolderPrefixOf("\\book\\", "texts"), "\\book\\texts\\");
    EXPECT_EQ(PackageNameOf("\\", " index.htm "), "INDEX.HTM");
    EXPECT_EQ(PackageNameOf("\\img\\", "a.gif"), "IMG\\A.GIF");
    EXPECT_EQ(PackageNameOf("Book\\", "čaj.htm"), "BOOK\\ČAJ.HTM");
    EXPECT_TRUE(IsRewrittenHtmlName("A\\B.HTM"));
    EXPECT_TRUE(IsRewrittenHtmlName(" x.html "));
    EXPECT_FALSE(IsRewrittenHtmlName("X.HTM5"));
    EXPECT_FALSE(IsRewrittenHtmlName("DIR.HTM\\FILE"));
}

TEST_F(BuildEngineTest, BuildsAReadablePublicationAndLogsEveryStepInOrder) {
    SampleProject();
    const BuildReport report = Build();
    // Stops the test on any other ending and prints the engine's error text.
    ASSERT_EQ(report.end, BuildEnd::Done) << report.error;
    EXPECT_TRUE(report.done);
    EXPECT_FALSE(report.refusedSkin);
    EXPECT_EQ(report.outputSize, fs::file_size(out_));

    const std::string bytes = ReadAll(out_);
    EXPECT_EQ(bytes.substr(0, kStub.size()), std::string(kStub.begin(), kStub.end()));
    PackageReader reader = Reader();
    const auto& items = reader.Items();
    ASSERT_EQ(items.size(), 5u); // four files and the generated skin INI
    EXPECT_EQ(items[0].Name, "INDEX.HTM");
    EXPECT_EQ(items[1].Name, "LOGO.PNG");
    EXPECT_EQ(items[2].Name, "BOOK\\TEXTS\\PAGE.HTML");
    EXPECT_EQ(items[3].Name, "BOOK\\TEXTS\\PHOTO.JPG");
    EXPECT_EQ(items[4].Name, project_.Window.GenIniName);
    const Bytes index = reader.ReadEntry(0);
    // The page is stored as the rewriter left it, while the photo is stored byte for byte as its
    // source file.
    EXPECT_EQ(std::string(index.begin(), index.end()), "<!--INDEX.HTM--><html>index</html>");
    const Bytes photo = reader.ReadEntry(3);
    EXPECT_EQ(std::string(photo.begin(), photo.end()), ReadAll(dir_ / "src/book/photo.jpg"));
    EXPECT_EQ(reader.Strings()[pkg::kFirstShownPakPath], "index.htm");
    EXPECT_EQ(reader.Strings()[pkg::kSkinIniAbove1152], project_.Window.GenIniName);
    EXPECT_TRUE(project_.Window.GenIniText.empty()) << "cleared when the build ends";

    // The empty entry stands for the count-and-size line, whose numbers vary; it is skipped in the
    // loop and checked by prefix below.
    const std::vector<std::string> expected = {
        "Tomebind3 - e-book creator",
        "Creating list of files...",
        "Skin INI file will be automatically generated according to manual settings.",
        " New skin INI file - manual settings (accesible only for Vellumo): " +
            project_.Window.GenIniName,
        "",
        "All filenames will be converted to UPPER CASE!",
        "rewrote INDEX.HTM",
        "rewrote BOOK\\TEXTS\\PAGE.HTML",
        "Preparing header data - files...",
        "Preparing header data - settings for VL...",
        "Preparing header data - header...",
        "Writing electronical publication onto disc:",
        "Writing VELLUMO STUB - runable part (viewer)...",
        "Writing publication's data:",
        "Writing header...",
        "Writing lumpinfo...",
        "Writing files...",
    };
    // Two more lines follow the expected ones: the output size line and the final "Done.".
    ASSERT_GE(observer_.lines.size(), expected.size() + 2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i].empty()) {
            EXPECT_EQ(observer_.lines[i], expected[i]) << "line " << i;
        }
    }
    // rfind with position 0 is a starts-with test: it returns 0 only when the line begins with the
    // prefix.
    EXPECT_EQ(observer_.lines[4].rfind("Got 5 files. Approx. size is ", 0), 0u);
    EXPECT_EQ(observer_.lines[expected.size()].rfind("Output file size is ", 0), 0u);
    EXPECT_EQ(observer_.lines.back(), "Done.");
    EXPECT_EQ(observer_.fileLabels.front(), "[1] INDEX.HTM");
    EXPECT_EQ(observer_.titles.front(), "Now processing");
    EXPECT_EQ(observer_.titles[1], "Processing 5 files...");
    EXPECT_EQ(observer_.titles[2], "Processing output file...");
    // Per file: reset, read, compressed, finished; then the overall gauge.
    const std::vector<std::string> firstFile = {"max1=5", "max0=3", "pos0=0", "pos0=1",
                                                "pos0=2", "pos0=3", "pos1=1"};
    // The first file's gauge sequence must appear as one unbroken run somewhere in the gauge log.
    auto at = std::search(observer_.gauges.begin(), observer_.gauges.end(), firstFile.begin(),
                          firstFile.end());
    EXPECT_NE(at, observer_.gauges.end());
    EXPECT_EQ(observer_.gauges.back(), "pos0=8");
}

TEST_F(BuildEngineTest, PublicationIsExecutableAndLeavesNoTemporaryFile) {
    SampleProject();
    ASSERT_EQ(Build().end, BuildEnd::Done);
    // The owner's execute bit must be set on the written publication.
    struct stat st {};
    ASSERT_EQ(stat(out_.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IXUSR, 0u);
    EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{"book.exe"});
}

// The link itself must survive, and its target must receive the new publication, which starts with
// the stub.
TEST_F(BuildEngineTest, OutputThroughALinkReplacesTheLinkedPublication) {
    SampleProject();
    const fs::path real = out_.parent_path() / "real.exe";
    WriteAll(real, "an earlier publication");
    fs::create_symlink(real, out_);
    ASSERT_EQ(Build().end, BuildEnd::Done);
    EXPECT_TRUE(fs::is_symlink(out_));
    EXPECT_EQ(ReadAll(real).substr(0, kStub.size()), std::string(kStub.begin(), kStub.end()));
}

// Twelve extra files cycle through 1000, 4000, 7000 and 10000 bytes, so the work is uneven across
// threads. One, two and four threads must still give the same bytes and the same log.
TEST_F(BuildEngineTest, ThreadCountChangesNeitherBytesNorLog) {
    SampleProject();
    for (int i = 0; i < 12; ++i)
        File(project_.Root.get(), "extra" + std::to_string(i) + ".htm",
             Incompressible(1000 + 3000 * (i % 4), 10 + i));
    std::string first;
    std::vector<std::string> firstLog;
    for (unsigned threads : {1u, 2u, 4u}) {
        // Only the lines are cleared, so each pass compares just its own log.
        observer_.lines.clear();
        BuildSettings settings = settings_;
        settings.threads = threads;
        ASSERT_EQ(Build(settings).end, BuildEnd::Done);
        // An empty string marks the first pass; a real output is never empty because it starts
        // with the stub.
        if (first.empty()) {
            first = ReadAll(out_);
            firstLog = observer_.lines;
            continue;
        }
        EXPECT_EQ(ReadAll(out_), first) << "threads " << threads;
        EXPECT_EQ(observer_.lines, firstLog) << "threads " << threads;
    }
}

TEST_F(BuildEngineTest, EveryMemoryStrategyWritesTheSamePackage) {
    SampleProject();
    // 300000 random bytes make the packed data larger than the estimate the memory strategies
    // start from.
    File(project_.Root.get(), "noise.bin", Incompressible(300000, 7));
    BuildSettings settings = settings_;
    settings.memory = HunkStrategy::Heap;
    ASSERT_EQ(Build(settings).end, BuildEnd::Done);
    const std::string heap = ReadAll(out_);

    // Incompressible data outgrows the approximate total; the reservation
    // covers bzip2's worst case, so the reserved region never overruns.
    settings.memory = HunkStrategy::Virtual;
    BuildReport report = Build(settings);
    ASSERT_EQ(report.end, BuildEnd::Done) << report.error;
    EXPECT_EQ(ReadAll(out_), heap);
    EXPECT_TRUE(notifier_.boxes.empty());

    // A block that may only grow in place works where the address space
    // after it is free; where it is not, the build ends with the memory
    // error and the package already on disk stays as it was.
    settings.memory = HunkStrategy::Global;
    // A fresh observer, so lines.back() below is this build's last line.
    observer_ = EngineObserver();
    report = Build(settings);
    // Either ending is accepted, because the outcome depends on the address space next to the
    // block. Both endings must leave the earlier package unchanged.
    if (report.end == BuildEnd::Done) {
        EXPECT_EQ(ReadAll(out_), heap);
    } else {
        EXPECT_EQ(report.end, BuildEnd::MemoryError);
        EXPECT_TRUE(report.done);
        EXPECT_EQ(observer_.lines.back(), "> Error when reallocation memory (Hunk_Realloc). Repeat "
                                          "whole creating one more time.");
        EXPECT_EQ(notifier_.beeps, 1);
        EXPECT_EQ(ReadAll(out_), heap);
    }
}

// The first full build counts the stop points; each later build is cancelled at point k, from 0 up
// to that count minus one.
TEST_F(BuildEngineTest, CancelAtEachStopPointLeavesNoFileAndKeepsTheOldOne) {
    SampleProject();
    ASSERT_EQ(Build().end, BuildEnd::Done);
    const int stopPoints = observer_.stopPoints;
    ASSERT_GE(stopPoints, 8); // skin names, announce, one per file, after packing, two when writing
    // Content known to the test, so each cancelled build can be shown to leave it unchanged.
    WriteAll(out_, "an earlier publication");
    for (int k = 0; k < stopPoints; ++k) {
        observer_ = EngineObserver();
        // A fresh notifier, so its message boxes count only this build.
        notifier_ = RecordingNotifier(MsgAnswer::No);
        observer_.stopAtPoint = k;
        const BuildReport report = Build();
        EXPECT_NE(report.end, BuildEnd::Done) << "stop point " << k;
        EXPECT_EQ(observer_.lines.back(), "Terminated by user!!!") << "stop point " << k;
        EXPECT_EQ(ReadAll(out_), "an earlier publication") << "stop point " << k;
        EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{"book.exe"});
        // Cancelling ends in one of two ways. Abandoned sets done and shows exactly one box, which
        // is not a question. Terminated leaves done unset.
        if (report.end == BuildEnd::Abandoned) {
            EXPECT_TRUE(report.done);
            ASSERT_EQ(notifier_.boxes.size(), 1u);
            EXPECT_FALSE(notifier_.boxes[0].question);
            EXPECT_EQ(notifier_.boxes[0].text, "Data creation breaked - no output file created!");
        } else {
            EXPECT_EQ(report.end, BuildEnd::Terminated) << "stop point " << k;
            EXPECT_FALSE(report.done);
        }
    }
}

// A stop asked for while the output is being written (Ctrl+C at the last
// moment) is honoured before the rename: the old publication stays.
TEST_F(BuildEngineTest, StopDuringTheFinalWriteKeepsTheOldOutput) {
    SampleProject();
    WriteAll(out_, "an earlier publication");
    // Once "Writing files..." is in the log, the hook sets stopAtPoint to the current number, so
    // the first stop point during the file write ends the build.
    observer_.onStopPoint = [&](int n) {
        const auto& lines = observer_.lines;
        if (std::find(lines.begin(), lines.end(), "Writing files...") != lines.end())
            observer_.stopAtPoint = n;
    };
    EXPECT_EQ(Build().end, BuildEnd::Abandoned);
    EXPECT_EQ(ReadAll(out_), "an earlier publication");
    EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{"book.exe"});
}

// What a killed build left beside the output goes at the next build: only
// files of the writer's own naming, of a process that is gone, quiet for
// a while.
TEST_F(BuildEngineTest, StaleTemporaryFilesOfKilledBuildsAreRemoved) {
    SampleProject();
    const fs::path folder = out_.parent_path();
    const std::string gonePid = "4194304"; // above any pid the kernel hands out
    const std::string livePid = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool old;
        bool removed;
    };
    // Only the first two cases are removed: a leftover name of the form "." + output name + "." +
    // pid + "-" + token + ".part", from a dead process, and old. A wrong suffix, a fresh file, a
    // live pid, another output's name or a non-numeric pid are all kept.
    const Case cases[] = {
        {".book.exe." + gonePid + "-0.part", true, true},
        {".book.exe." + gonePid + "-x7k2q9.part", true, true},
        {".book.exe." + gonePid + "-x7k2q9.part2", true, false},
        {".book.exe." + gonePid + "-fresh.part", false, false},
        {".book.exe." + livePid + "-alive.part", true, false},
        {".other.exe." + gonePid + "-0.part", true, false},
        {".book.exe.notapid-0.part", true, false},
    };
    for (const Case& c : cases) {
        WriteAll(folder / c.name, "left over");
        if (c.old) {
            // UTIME_OMIT leaves the access time alone, while the modification time is set one hour
            // back, which makes the file count as old.
            const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, (folder / c.name).c_str(), times, 0), 0);
        }
    }
    ASSERT_EQ(Build().end, BuildEnd::Done);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
}

// Names that are one once upper-cased: the log says which file the
// publication shows (the first, as the viewer takes the first entry).
TEST_F(BuildEngineTest, CaseCollisionsAreLoggedWithTheFileShown) {
    SampleProject();
    // Stored on disk as other.htm; "Index.HTM" upper-cases to the same INDEX.HTM as the first
    // shown page.
    const TFileData* other = File(project_.Root.get(), "Index.HTM", "<p>other</p>", "other.htm");
    ASSERT_EQ(Build().end, BuildEnd::Done);
    const std::string expected = "Name INDEX.HTM is given to two files after conversion to UPPER "
                                 "CASE - the publication shows " +
                                 project_.FirstShownDiskPath + ", never " + other->Path + "!";
    EXPECT_NE(std::find(observer_.lines.begin(), observer_.lines.end(), expected),
              observer_.lines.end());
}

TEST_F(BuildEngineTest, VanishedEmptyAndSpecialFilesAreLoggedAndLeftOut) {
    SampleProject();
    TFileData* empty = File(project_.Root.get(), "empty.txt", "");
    TFileData* vanishing = File(project_.Root.get(), "gone.htm", "<p>soon gone</p>");
    const std::string fifo = (dir_ / "src" / "pipe.htm").string();
    // The FIFO is added by hand, because File would try to write content to that path.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    auto pipeEntry = std::make_unique<TFileData>();
    pipeEntry->Name = "pipe.htm";
    pipeEntry->Path = fifo;
    project_.Root->AddFile(std::move(pipeEntry));
    // Collected, then deleted before it is packed.
    observer_.onStopPoint = [&](int n) {
        if (n == 1)
            fs::remove(vanishing->Path);
    };

    const BuildReport report = Build();
    ASSERT_EQ(report.end, BuildEnd::Done) << report.error;
    EXPECT_TRUE(observer_.Logged("File " + fifo + " is not a regular file - skipped!"));
    EXPECT_TRUE(observer_.Logged("File " + empty->Path + " is empty (size = 0)!"));
    EXPECT_TRUE(observer_.Logged("File " + vanishing->Path + " not found on disc !!!"));
    PackageReader reader = Reader();
    // Entries must be contiguous: each one starts where the packed data of the one before it ends,
    // beginning at 0.
    std::uint32_t offset = 0;
    for (const TPakItem& item : reader.Items()) {
        EXPECT_NE(item.Name, "EMPTY.TXT");
        EXPECT_NE(item.Name, "GONE.HTM");
        EXPECT_NE(item.Name, "PIPE.HTM");
        EXPECT_EQ(item.Offset, offset);
        offset += item.PackedSize;
    }
    // Four sample files plus the generated skin INI; the empty, vanished and special files add
    // nothing.
    EXPECT_EQ(reader.Items().size(), 5u);
}

TEST_F(BuildEngineTest, MissingFirstViewedFileWarnsWithABeep) {
    SampleProject();
    // The first shown file is deleted from disk only; the project still names it.
    fs::remove(project_.FirstShownDiskPath);
    ASSERT_EQ(Build().end, BuildEnd::Done);
    EXPECT_TRUE(observer_.Logged("BEWARE! File was \"first viewed\" file !!! EP will not work!"));
    EXPECT_EQ(notifier_.beeps, 1);
}

// No sample project here, so entries 0 to 2 are the three pages in the order they were added. With
// the parser on, .htm and .HTML are rewritten but .htm5 is not; with it off, nothing is rewritten.
TEST_F(BuildEngineTest, ParserSwitchAndExtensionDecideWhatIsRewritten) {
    const std::string page = "<html>page</html>";
    File(project_.Root.get(), "a.htm", page);
    File(project_.Root.get(), "b.HTML", page);
    File(project_.Root.get(), "c.htm5", page);
    struct Case {
        bool parser;
        std::vector<std::size_t> rewritten;
    };
    for (const Case& c : {Case{true, {0, 1}}, Case{false, {}}}) {
        BuildSettings settings = settings_;
        settings.allowParser = c.parser;
        ASSERT_EQ(Build(settings).end, BuildEnd::Done);
        PackageReader reader = Reader();
        for (std::size_t i = 0; i < 3; ++i) {
            const Bytes content = reader.ReadEntry(i);
            const bool rewritten =
                std::find(c.rewritten.begin(), c.rewritten.end(), i) != c.rewritten.end();
            EXPECT_EQ(std::string(content.begin(), content.end()) == page, !rewritten)
                << reader.Items()[i].Name << " parser " << c.parser;
            // The recorded size must equal the stored content, so a rewritten page records its
            // grown size.
            EXPECT_EQ(reader.Items()[i].Size, content.size());
        }
    }
}

TEST_F(BuildEngineTest, RefusesOutputsThatWouldReplaceTheAuthorsFiles) {
    SampleProject();
    // The first root file is the project's own index.htm.
    const std::string source = project_.Root->Files->front()->Path;
    const std::string before = ReadAll(source);
    project_.FileName = (dir_ / "book.vlp").string();
    WriteAll(project_.FileName, "project");
    // A hard link, a symbolic link to a source file, and a folder with an .exe name each stand for
    // an output that must be refused.
    fs::create_hard_link(source, dir_ / "hard.exe");
    fs::create_symlink(source, dir_ / "soft.exe");
    fs::create_directories(dir_ / "folder.exe");
    struct Case {
        fs::path output;
        std::string says;
    };
    for (const Case& c : {Case{source, "one of the project's own files"},
                          Case{dir_ / "hard.exe", "one of the project's own files"},
                          Case{dir_ / "soft.exe", "one of the project's own files"},
                          Case{project_.FileName, "the project file itself"},
                          Case{dir_ / "folder.exe", "is a folder"}}) {
        observer_ = EngineObserver();
        out_ = c.output;
        const BuildReport report = Build();
        EXPECT_EQ(report.end, BuildEnd::Refused) << c.output;
        EXPECT_NE(report.error.find(c.says), std::string::npos) << report.error;
        // No stop point was reached, which shows the refusal happened before any work started.
        EXPECT_EQ(observer_.stopPoints, 0) << "refused before any work";
    }
    EXPECT_EQ(ReadAll(source), before);
    EXPECT_EQ(ReadAll(project_.FileName), "project");
}

TEST_F(BuildEngineTest, MissingStubOrUnwritableFolderLeaveNoFile) {
    SampleProject();
    WriteAll(out_, "old");
    // No stub resource gives the "not found" line. An empty stub, set below, gives the write error
    // instead. In both cases the old output is untouched.
    stub_.reset();
    EXPECT_EQ(Build().end, BuildEnd::StubFailed);
    EXPECT_TRUE(observer_.Logged(
        "!!! VELLUMO STUB not found in resources - contact author (Orvell Soft) and send this "
        "copy of Tomebind3.EXE to him!"));
    stub_ = Bytes{};
    EXPECT_EQ(Build().end, BuildEnd::StubFailed);
    EXPECT_TRUE(observer_.Logged(
        "!!! Error when writing VELLUMO STUB - runable part. Publication NOT CREATED!"));
    EXPECT_EQ(ReadAll(out_), "old");
    EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{"book.exe"});

    stub_ = kStub;
    // The output's folder does not exist, so the build fails and the error names the output path.
    out_ = dir_ / "no such folder" / "book.exe";
    const BuildReport report = Build();
    EXPECT_EQ(report.end, BuildEnd::Failed);
    EXPECT_NE(report.error.find(out_.string()), std::string::npos) << report.error;
}

// A write that fails half way (here: a file size limit, as a full disk
// would) leaves neither a partial publication nor a temporary file.
TEST_F(BuildEngineTest, WriteFailureLeavesNoFileAndKeepsTheOldOne) {
    SampleProject();
    WriteAll(out_, "old");
    // A 4096-byte file size limit makes the write fail partway through. Ignoring SIGXFSZ turns the
    // overrun into a write error instead of killing the test process. Both the limit and the
    // handler are restored right after the build.
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const BuildReport report = Build();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(report.end, BuildEnd::Failed);
    EXPECT_NE(report.error.find(out_.string()), std::string::npos) << report.error;
    EXPECT_FALSE(report.done);
    EXPECT_EQ(ReadAll(out_), "old");
    EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{"book.exe"});
}

TEST_F(BuildEngineTest, UnreadableFileEscapesWithItsName) {
    SampleProject();
    // The last root file of the sample project.
    const std::string path = project_.Root->Files->back()->Path;
    // Collected as a file, then turned into a link loop that cannot be opened.
    observer_.onStopPoint = [&](int n) {
        if (n == 1) {
            fs::remove(path);
            // A link that points to itself cannot be opened, so reading the file fails after it
            // was collected as a regular file.
            fs::create_symlink(path, path);
        }
    };
    const BuildReport report = Build();
    EXPECT_EQ(report.end, BuildEnd::Failed);
    EXPECT_NE(report.error.find("Cannot read file " + path), std::string::npos) << report.error;
    EXPECT_FALSE(report.done);
    // The out folder started empty, so it holds neither a publication nor a temporary file.
    EXPECT_EQ(FilesIn(out_.parent_path()), std::vector<std::string>{});
}

TEST_F(BuildEngineTest, DecliningTheManualLookStopsBeforePacking) {
    SampleProject();
    // Own skins are on but no skin INI is set, so the engine asks about the manual look, and the
    // answer is No.
    project_.OwnSkins = 1; // but no skin INI file chosen
    notifier_.answer = MsgAnswer::No;
    const BuildReport report = Build();
    EXPECT_EQ(report.end, BuildEnd::Terminated);
    EXPECT_TRUE(report.refusedSkin);
    EXPECT_FALSE(report.done);
    EXPECT_EQ(notifier_.Asked().size(), 1u);
    EXPECT_EQ(observer_.lines.back(), "Terminated by user!!!");
    EXPECT_FALSE(fs::exists(out_));
}

TEST_F(BuildEngineTest, NothingPackedEndsWithoutAFile) {
    // The only file is the project's own skin INI, and it is empty.
    TFileData* skin = File(project_.Root.get(), "skin.ini", "");
    project_.OwnSkins = 1;
    // Every band points to the same empty file, so nothing is left to pack.
    for (int band = 0; band < kSkinBands; ++band) {
        project_.Window.SkinIniDisk[band] = skin->Path;
        project_.Window.SkinIniPak[band] = "skin.ini";
    }
    const BuildReport report = Build();
    EXPECT_EQ(report.end, BuildEnd::NothingPacked);
    EXPECT_FALSE(report.done);
    EXPECT_EQ(observer_.lines.back(), "No file processed >> ending!");
    EXPECT_FALSE(fs::exists(out_));
}

// With Language 0 the English lines must not appear. The table is restored before checking, and
// SetUp sets it again for later tests anyway.
TEST_F(BuildEngineTest, LogFollowsTheInterfaceLanguage) {
    SampleProject();
    Language = 0;
    AssignMessages();
    ASSERT_EQ(Build().end, BuildEnd::Done);
    Language = 1;
    AssignMessages();
    EXPECT_FALSE(observer_.Logged("Done."));
    EXPECT_FALSE(observer_.Logged("Writing header..."));
}

// Without own skins, every band gets the generated INI name. The texts from kExitAsk on swap the
// second and third of project.Texts. With own skins, each band takes its own package name.
TEST(ViewerStringsTest, SkinNamesFollowOwnSkinsAndTextsKeepTheirPackageOrder) {
    TVLProject project;
    project.FirstShownPakPath = "book\\index.htm";
    project.Window.GenIniName = "VELLUMO\\SKIN_INI\\USER_SKIN_7.INI";
    project.Window.SkinIniPak = {"a.ini", "b.ini", "c.ini", "d.ini"};
    project.Texts = {"exit", "group", "scroll", "over", "click"};
    ViewerStrings strings = ViewerStringsOf(project);
    EXPECT_EQ(strings[pkg::kFirstShownPakPath], "book\\index.htm");
    EXPECT_EQ(strings[pkg::kUserDllPakPath], "");
    for (std::size_t band = pkg::kSkinIniUpTo800; band <= pkg::kSkinIniAbove1152; ++band)
        EXPECT_EQ(strings[band], project.Window.GenIniName);
    const std::vector<std::string> texts(strings.begin() + pkg::kExitAsk, strings.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"exit", "scroll", "group", "over", "click"}));

    project.OwnSkins = 1;
    strings = ViewerStringsOf(project);
    EXPECT_EQ(strings[pkg::kSkinIniUpTo800], "a.ini");
    EXPECT_EQ(strings[pkg::kSkinIniAbove1152], "d.ini");
}

// One workspace is reused across sizes: from 0 up to 1.2 million bytes and back to 5. Each stream
// must equal a compression without a workspace.
TEST(CompressWorkspaceTest, ReusedWorkArraysGiveTheSameStreams) {
    BzWorkspace workspace;
    for (std::size_t size : {0u, 1u, 300u, 70000u, 1200000u, 5u}) {
        // Half random bytes and half 'a', so each buffer has a part that compresses and a part
        // that does not.
        const std::string text = Incompressible(size / 2, static_cast<unsigned>(size)) +
                                 std::string(size - size / 2, 'a');
        const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
        EXPECT_EQ(CompressBuffer(data, text.size(), &workspace), CompressBuffer(data, text.size()))
            << size;
    }
}

// From 2048 bytes packed to 512, the sizes are 2.00 KB and 0.50 KB, and the saving is (2048 − 512)
// / 2048 = 75.00%. With an original of 0, the percentage counts the original as 1 byte: (1 − 100)
// / 1 gives −9900.00%, while the size is still printed as 0.00 KB.
TEST(BuildFiguresTest, FormatsFreeMemoryAndTheSavingAgainstAtLeastOneByte) {
    const FigureTexts texts = FormatFigures({2048, 512}, 3 * 1048576LL, 1048576LL);
    EXPECT_EQ(texts.freeMemory, "3072.00 KB [3.00 MB]");
    EXPECT_EQ(texts.freeSwap, "1.00 MB");
    EXPECT_EQ(texts.sizes, "2.00 KB / 0.50 KB / 75.00%");
    EXPECT_EQ(FormatFigures({0, 100}, 0, 0).sizes, "0.00 KB / 0.10 KB / -9900.00%");
}

} // namespace
