// The viewer without a window: opening publications (sound, damaged,
// hostile), listing, checking and extracting them.
#include "package/publication.h"
#include "package/publication_commands.h"
#include "test_publication.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Builds the book most tests here use. The running test program's own bytes come first as the
// stub, followed by four entries with upper-case, backslash-separated names. The first-page and
// DLL strings are given in lower case, so the tests also show how each string is matched against
// the entries.
testpub::Spec BookSpec() {
    testpub::Spec spec = testpub::DefaultSpec();
    // On Linux /proc/self/exe names the running executable, so the package always starts right
    // after that program's last byte.
    spec.stub = testpub::ReadFile("/proc/self/exe"); // a real ELF program in front
    spec.files = {{"INDEX.HTM", "<html><body><a href=\"BOOK/A.HTM\">a</a></body></html>"},
                  {"BOOK\\A.HTM", "<p>chapter</p>"},
                  {"IMG\\DOT.GIF", std::string(500, 'G')},
                  {"PLUGIN\\EXT.DLL", "MZ not to be run"}};
    // The entry is stored as "INDEX.HTM", and FirstPageName still reports that stored name, so
    // this string is matched against entries without regard to case, unlike Find.
    spec.strings[pkg::kFirstShownPakPath] = "index.htm";
    // The listing prints this string in its stored spelling and adds that the viewer never loads
    // it.
    spec.strings[pkg::kUserDllPakPath] = "plugin\\ext.dll";
    return spec;
}

// Always writes "book.bin" inside dir, so a second call for the same folder replaces the first
// file.
fs::path WriteSpec(const testpub::Spec& spec, const fs::path& dir) {
    const fs::path file = dir / "book.bin";
    testpub::Write(file, testpub::Bytes(spec));
    return file;
}

} // namespace

TEST(ViewerPublication, FindsThePackageAfterAnElfProgramAndLooksUpEntries) {
    const fs::path dir = testpub::TempDir("open");
    const Publication p = Publication::Open(WriteSpec(BookSpec(), dir).string());
    // The header offset equals the stub's byte count: the package is found directly behind the ELF
    // program.
    EXPECT_EQ(p.Reader().HeaderOffset(), testpub::ReadFile("/proc/self/exe").size());
    ASSERT_EQ(p.Items().size(), 4u);
    EXPECT_EQ(p.FirstPageName(), "INDEX.HTM");
    // Find yields an index into Items(), as the check test uses it, and an empty result when no
    // entry has that name.
    const auto a = p.Find("BOOK\\A.HTM");
    ASSERT_TRUE(a);
    const auto bytes = p.Read(*a);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "<p>chapter</p>");
    EXPECT_FALSE(p.Find("book\\a.htm")); // names are kept upper case
    fs::remove_all(dir);
}

TEST(ViewerPublication, OpensABarePackage) {
    testpub::Spec spec = BookSpec();
    // With no stub the header sits at offset 0 of the file.
    spec.stub.clear();
    const fs::path dir = testpub::TempDir("bare");
    const Publication p = Publication::Open(WriteSpec(spec, dir).string());
    EXPECT_EQ(p.Reader().HeaderOffset(), 0u);
    fs::remove_all(dir);
}

TEST(ViewerPublication, RejectsDamagedFilesNamingThem) {
    const fs::path dir = testpub::TempDir("reject");
    // The damaged cases are cut from or altered in this sound file; offsets are counted from stub,
    // where the package begins.
    const std::vector<std::uint8_t> whole = testpub::Bytes(BookSpec());
    const std::size_t stub = testpub::ReadFile("/proc/self/exe").size();
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
    };
    // Cutting at the stub leaves a program with no package, stub + 20 stops inside the header,
    // dropping the last 10 bytes cuts entry data, and five ASCII bytes are no program at all.
    std::vector<Case> cases = {
        {"program without package",
         {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(stub)}},
        {"truncated in header",
         {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(stub + 20)}},
        {"truncated in data", {whole.begin(), whole.end() - 10}},
        {"not a program", {'h', 'e', 'l', 'l', 'o'}},
    };
    Case hugeCount{"huge entry count", whole};
    // XOR with 0x7F alters one byte of the entry-count field at kEntryCountAt behind the stub; per
    // the label, this gives a count far beyond what the file holds.
    hugeCount.bytes[stub + pkg::kEntryCountAt + 3] ^= 0x7F;
    cases.push_back(hugeCount);
    for (const Case& c : cases) {
        // Every case reuses one file name, so each Write replaces the previous case's bytes before
        // Open runs.
        const fs::path file = dir / "damaged.bin";
        testpub::Write(file, c.bytes);
        try {
            Publication::Open(file.string());
            // ADD_FAILURE is non-fatal, so a case that opens wrongly still lets the remaining
            // cases run.
            ADD_FAILURE() << c.label << ": opened";
        } catch (const EPackageError& error) {
            // Each refusal's message must contain the file's full path.
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << c.label << ": " << error.what();
        }
    }
    // A path that does not exist is refused with the same exception type; its message is not
    // checked.
    EXPECT_THROW(Publication::Open((dir / "missing.bin").string()), EPackageError);
    fs::remove_all(dir);
}

TEST(ViewerCli, ListsEntriesStringsAndTheUnloadedDll) {
    const fs::path dir = testpub::TempDir("list");
    const Publication p = Publication::Open(WriteSpec(BookSpec(), dir).string());
    std::ostringstream out;
    EXPECT_EQ(ListPublication(p, out), 0);
    const std::string text = out.str();
    // The DLL appears in its stored lower-case spelling. "language Czech" comes from DefaultSpec,
    // since BookSpec sets no language.
    for (const char* expected : {"INDEX.HTM", "BOOK\\A.HTM", "IMG\\DOT.GIF", "plugin\\ext.dll",
                                 "never loads it", "4 entries", "language Czech"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    fs::remove_all(dir);
}

TEST(ViewerCli, CheckPassesSoundAndFailsDamagedPublications) {
    const fs::path dir = testpub::TempDir("check");
    const fs::path file = WriteSpec(BookSpec(), dir);
    {
        std::ostringstream out, err;
        // A sound publication gives 0, a report beginning with "OK: 4 entries" and an empty error
        // stream; rfind at position 0 tests for a prefix.
        EXPECT_EQ(CheckPublication(Publication::Open(file.string()), out, err), 0);
        EXPECT_EQ(out.str().rfind("OK: 4 entries", 0), 0u) << out.str();
        EXPECT_EQ(err.str(), "");
    }
    // One byte changed inside the picture's stream.
    std::vector<std::uint8_t> bytes = testpub::ReadFile(file);
    {
        // The publication lives only in this block, so it is gone before Write replaces the file
        // it was opened from.
        const Publication p = Publication::Open(file.string());
        const TPakItem& gif = p.Items()[*p.Find("IMG\\DOT.GIF")];
        // The absolute position is stub size + DataStart + Offset + half the packed size. For
        // example, with a packed size of 40 this is byte 20 of the stream, counted from 0. XOR
        // with 0x55 always changes the byte.
        bytes[p.Reader().HeaderOffset() + p.Reader().Header().DataStart + gif.Offset +
              gif.PackedSize / 2] ^= 0x55;
    }
    testpub::Write(file, bytes);
    std::ostringstream out, err;
    // The check now returns 1, summarises "DAMAGED: 1 of 4" and names the broken entry on the
    // error stream.
    EXPECT_EQ(CheckPublication(Publication::Open(file.string()), out, err), 1);
    EXPECT_EQ(out.str().rfind("DAMAGED: 1 of 4", 0), 0u) << out.str();
    EXPECT_NE(err.str().find("IMG\\DOT.GIF"), std::string::npos) << err.str();
    fs::remove_all(dir);
}

TEST(ViewerCli, CheckReportsAMissingFirstPage) {
    testpub::Spec spec = BookSpec();
    spec.strings[pkg::kFirstShownPakPath] = "gone.htm";
    const fs::path dir = testpub::TempDir("first");
    std::ostringstream out, err;
    EXPECT_EQ(CheckPublication(Publication::Open(WriteSpec(spec, dir).string()), out, err), 1);
    // The report quotes the first-page string as stored, in lower case.
    EXPECT_NE(err.str().find("gone.htm"), std::string::npos);
    fs::remove_all(dir);
}

// Five hostile entries join the four sound ones: two dot-dot steps, a leading backslash, a drive
// letter, a device-like name and a path through a planted link. The four book entries are written,
// four names are refused, and the linked one fails, so the command returns 1.
TEST(ViewerCli, ExtractWritesEntriesAndRefusesNamesThatLeaveTheFolder) {
    testpub::Spec spec = BookSpec();
    spec.files.push_back({"..\\..\\ESCAPED.TXT", "x"});
    spec.files.push_back({"\\ROOTED.TXT", "x"});
    spec.files.push_back({"C:\\DRIVE.TXT", "x"});
    spec.files.push_back({"DEV\\NUL", "x"});
    spec.files.push_back({"LINK\\THROUGH.TXT", "x"});
    const fs::path dir = testpub::TempDir("extract");
    const fs::path file = WriteSpec(spec, dir);
    // The target sits two levels below dir, so an escape by "..\..\" would land in out or in dir,
    // the two places checked afterwards.
    const fs::path target = dir / "out" / "inner";
    const fs::path outside = dir / "outside";
    fs::create_directories(target);
    fs::create_directories(outside);
    // target/LINK leads to the outside folder; THROUGH.TXT must not reach it.
    fs::create_directory_symlink(outside, target / "LINK");

    std::ostringstream out, err;
    EXPECT_EQ(ExtractPublication(Publication::Open(file.string()), target.string(), out, err), 1);
    EXPECT_NE(out.str().find("Extracted 4 of 9"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("4 refused; 1 failed"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("LINK: a folder is needed there, but it is a symbolic link"),
              std::string::npos)
        << err.str();
    for (const char* name : {"ESCAPED.TXT", "ROOTED.TXT", "DRIVE.TXT", "NUL", "THROUGH.TXT"})
        EXPECT_NE(err.str().find(name), std::string::npos) << name << "\n" << err.str();
    const auto a = testpub::ReadFile(target / "BOOK" / "A.HTM");
    EXPECT_EQ(std::string(a.begin(), a.end()), "<p>chapter</p>");
    // The DLL entry is extracted like any other file.
    EXPECT_TRUE(fs::exists(target / "PLUGIN" / "EXT.DLL"));
    EXPECT_FALSE(fs::exists(dir / "ESCAPED.TXT"));
    EXPECT_FALSE(fs::exists(dir / "out" / "ESCAPED.TXT"));
    EXPECT_TRUE(fs::is_empty(outside));
    // Files carrying the ".vellumo-part" suffix are extraction's temporary names, and none may
    // remain after the run.
    for (const auto& entry : fs::recursive_directory_iterator(target))
        EXPECT_EQ(entry.path().string().find(".vellumo-part"), std::string::npos) << entry.path();
    fs::remove_all(dir);
}

namespace {

// A publication of the given entries in `dir`, opened.
Publication OpenEntries(const fs::path& dir, std::vector<testpub::File> files) {
    testpub::Spec spec = testpub::DefaultSpec();
    spec.files = std::move(files);
    // files must not be empty, because its first entry becomes the first page.
    spec.strings[pkg::kFirstShownPakPath] = spec.files.front().name;
    return Publication::Open(WriteSpec(spec, dir).string());
}

std::string Text(const fs::path& file) {
    const auto bytes = testpub::ReadFile(file);
    return {bytes.begin(), bytes.end()};
}

} // namespace

// Links planted in the target folder, where the temporary file, a folder
// or the file itself is expected, must never carry a byte outside.
TEST(ViewerCliHostile, ExtractionNeverWritesThroughPlantedLinks) {
    struct Case {
        const char* label;
        const char* entry;   // package name
        const char* link;    // planted below the target folder
        const char* leadsTo; // below the outside folder
        bool existingVictim; // the link's target exists (it must stay as it was)
    };
    // Each case plants one symbolic link on the temporary name, on an intermediate folder or on
    // the final name. The link points either to an existing victim or to a name that does not
    // exist yet. The folder case points at outside itself, so writing A\B\X.TXT through it would
    // create outside/X.TXT.
    const Case cases[] = {
        {"temporary name, existing file", "X.TXT", "X.TXT.vellumo-part", "victim", true},
        {"temporary name, dangling", "X.TXT", "X.TXT.vellumo-part", "created", false},
        {"intermediate folder", "A\\B\\X.TXT", "A/B", "", true},
        {"the file itself", "X.TXT", "X.TXT", "victim", true},
        {"the file itself, dangling", "X.TXT", "X.TXT", "created", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path dir = testpub::TempDir("planted");
        const fs::path target = dir / "target";
        const fs::path outside = dir / "outside";
        fs::create_directories(outside);
        // In every case the victim holds "old" and must keep those bytes.
        testpub::Write(outside / "victim", {'o', 'l', 'd'});
        const fs::path link = target / c.link;
        // Creates target, and target/A for the folder case, so the link is in place before
        // extraction runs.
        fs::create_directories(link.parent_path());
        fs::create_symlink(outside / c.leadsTo, link);
        const Publication p = OpenEntries(dir, {{c.entry, "hostile bytes"}});

        std::ostringstream out, err;
        // The result code is not checked here; only what reaches the outside folder and whether
        // the link survives matter.
        ExtractPublication(p, target.string(), out, err);
        EXPECT_EQ(Text(outside / "victim"), "old");
        EXPECT_FALSE(fs::exists(outside / "created"));
        EXPECT_FALSE(fs::exists(outside / "X.TXT"));
        // Extraction must neither follow the link nor remove and recreate it.
        EXPECT_TRUE(fs::is_symlink(link)) << "the planted link was replaced";
        fs::remove_all(dir);
    }
}

// A named pipe and a folder stand where entries PIPE and C want files, and both are refused. The
// regular OLD.TXT is replaced and C\D.TXT goes into the existing folder, giving 2 of 4.
TEST(ViewerCliHostile, ExtractionReplacesOnlyRegularFiles) {
    const fs::path dir = testpub::TempDir("special");
    const fs::path target = dir / "target";
    fs::create_directories(target / "C");
    // Opening a FIFO for writing blocks until a reader appears, so the pipe must be recognised by
    // its type rather than written to.
    ASSERT_EQ(::mkfifo((target / "PIPE").c_str(), 0600), 0);
    testpub::Write(target / "OLD.TXT", {'o'});
    const Publication p =
        OpenEntries(dir, {{"PIPE", "p"}, {"C", "c"}, {"OLD.TXT", "new"}, {"C\\D.TXT", "d"}});

    std::ostringstream out, err;
    EXPECT_EQ(ExtractPublication(p, target.string(), out, err), 1);
    EXPECT_NE(out.str().find("Extracted 2 of 4"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("PIPE is a named pipe (FIFO), not a regular file"), std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("C is a folder, not a regular file"), std::string::npos) << err.str();
    // A message built from an errno of 0 reads "Success" under glibc; the refusals must carry only
    // their own wording.
    EXPECT_EQ(err.str().find("Success"), std::string::npos) << err.str();
    struct stat st {};
    // lstat reports the path itself without following links; the pipe must still be there as a
    // FIFO.
    ASSERT_EQ(::lstat((target / "PIPE").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(Text(target / "OLD.TXT"), "new");
    EXPECT_EQ(Text(target / "C" / "D.TXT"), "d");
    fs::remove_all(dir);
}

// The viewer shows the first entry of a name; extraction keeps that one,
// says so for the others and fails. An entry named like another's old
// temporary file is an ordinary file.
TEST(ViewerCliHostile, DuplicateNamesKeepTheFirstAndFail) {
    const fs::path dir = testpub::TempDir("dup");
    const fs::path target = dir / "target";
    // X.TXT appears twice, and two further names differ only in case, one spelled exactly like
    // X.TXT's temporary file.
    const Publication p = OpenEntries(dir, {{"X.TXT", "first"},
                                            {"X.TXT.VELLUMO-PART", "part"},
                                            {"X.TXT", "second"},
                                            {"X.TXT.vellumo-part", "lower"}});
    std::ostringstream out, err;
    // The second X.TXT is the one skipped: 3 of 4 are written, 1 duplicate is counted, and the run
    // still returns 1.
    EXPECT_EQ(ExtractPublication(p, target.string(), out, err), 1);
    EXPECT_NE(out.str().find("Extracted 3 of 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1 duplicate names skipped"), std::string::npos) << out.str();
    EXPECT_NE(err.str().find("an earlier entry has the same name"), std::string::npos);
    EXPECT_EQ(Text(target / "X.TXT"), "first");
    EXPECT_EQ(Text(target / "X.TXT.VELLUMO-PART"), "part");
    // Written after X.TXT, this entry keeps its own bytes; because the duplicate X.TXT was
    // skipped, no later temporary file touched the name.
    EXPECT_EQ(Text(target / "X.TXT.vellumo-part"), "lower");
    fs::remove_all(dir);
}
