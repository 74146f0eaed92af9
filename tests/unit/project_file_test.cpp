/*
 * Checks that a project survives a save and reopen, and how the project file reader and writer
 * respond to damaged or hostile input. The tests use the temporary folder and defaults from the
 * ProjectFileTest fixture, and build byte images from three sources: saving Sample() through
 * WriteProjectFile (ImageOf), rebuilding a good image with a hand-made body (ImageWithBody,
 * BodyWithTree, Words), or patching header words (PutU32). Reads go through ReadProjectFile or
 * ReadProjectImage. A failed read must leave the project and the missing-file list as they were.
 * AtomicSaveTest first saves a small project and then checks that each failed replacement leaves
 * that file whole, with no temporary file beside it.
 */
#include "model/atomic_file.h"
#include "model/body_codec.h"
#include "model/project_file.h"
#include "never_asked_notifier.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file. A path that cannot be opened leaves the stream failed, so the iterators
// meet at once and the result is empty.
Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncates first, so a shorter image fully replaces a longer one written earlier to the same
// path.
void WriteBytes(const fs::path& path, const Bytes& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
}

// Sorted so that comparisons do not depend on the order in which the file system lists entries.
std::vector<std::string> FolderListing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    // Needs <algorithm> for std::sort, which is not among this file's includes.
    std::sort(names.begin(), names.end());
    return names;
}

TProjDef Defaults() {
    TProjDef d;
    InitProgramDefaults(d);
    return d;
}

// Creates a file entry with fixed dates and returns the pointer the folder now owns, so callers
// can compare it with entries reached through the tree.
TFileData* AddEntry(TDirData& dir, const std::string& name, const std::string& path,
                    std::int32_t size) {
    auto f = std::make_unique<TFileData>();
    f->Name = name;
    f->Path = path;
    f->Added = "13.12.2026 01:20:00";
    f->Date = "01.02.26 9:05:07";
    f->Size = size;
    f->Marks = kMarkFirstShown; // never stored
    return dir.AddFile(std::move(f));
}

// Returns the folder as owned by `parent`, so deeper levels can be added below it.
TDirData* AddFolder(TDirData& parent, const std::string& name) {
    auto d = std::make_unique<TDirData>();
    d->Name = name;
    return parent.AddDir(std::move(d));
}

class ProjectFileTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, so `pattern` then names the created folder. Defaults
    // are built once per test and shared by Sample, ResetProject and the readers.
    void SetUp() override {
        char pattern[] = "/tmp/project_file_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        defaults_ = Defaults();
    }
    void TearDown() override {
        std::error_code ec;
        // Gives the owner full rights again before removal, so that remove_all can enter and
        // delete everything. Both calls report through `ec` instead of throwing, so a failed
        // cleanup cannot fail the test.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }

    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    // A project exercising every stored field: nested folders, files on
    // disk and missing ones, empty, long and non-ASCII strings, and
    // non-zero reserved bytes in both blocks.
    TVLProject Sample() {
        TVLProject p;
        // Starts from the defaults, so every field not set below still has a stored value to
        // compare.
        ResetProject(p, defaults_);
        p.ProjName = "Kniha žluťoučkého koně";
        p.FirstShownDiskPath = PathOf("present.htm");
        p.FirstShownPakPath = "present.htm";
        p.UserDllPakPath = std::string(70000, 'x');
        p.Window.SkinIniDisk[3] = "/skins/band3.ini";
        p.Window.SkinIniPak[0] = "SKINS\\BAND0.INI";
        p.Window.Caption = "";
        p.Texts.GroupName = "group";
        p.ViewerOptions.Reserved[0] = 0x11;
        p.ViewerOptions.Reserved[125] = 0xEE;
        p.ViewerOptions.LinkColor = 0x00123456;
        p.Reserved[30] = 0x7F;
        p.StayOnTop = 1;
        p.ScreenMode = -5;
        // Only present.htm exists on disk. The entries whose paths start with /no/such/dir are the
        // ones a read must report as missing.
        WriteBytes(dir_ / "present.htm", Bytes{'<', 'p', '>'});
        p.Root = std::make_unique<TDirData>();
        AddEntry(*p.Root, "present.htm", PathOf("present.htm"), 3);
        // A size of -1 checks that the signed size is stored as it stands.
        AddEntry(*p.Root, "gone.gif", "/no/such/dir/gone.gif", -1);
        // The spaces in " book " are kept in the stored name. ExpectSameTree compares the names
        // exactly.
        TDirData* book = AddFolder(*p.Root, " book ");
        TDirData* texts = AddFolder(*book, "texts");
        AddEntry(*texts, "notes.txt", "/no/such/dir/notes.txt", 0);
        AddEntry(*book, "ch1.htm", "/no/such/dir/ch1.htm", 12345);
        AddFolder(*p.Root, "empty");
        p.Root->Dirs->push_back(nullptr); // a null slot is no folder
        return p;
    }

    // The stored image of `project`, as the writer makes it.
    Bytes ImageOf(const TVLProject& project) {
        // Writes to a scratch path and removes it again, so the folder listing that AtomicSaveTest
        // checks is unchanged.
        NeverAskedNotifier n;
        const std::string path = PathOf("image.vlp");
        EXPECT_TRUE(WriteProjectFile(project, path, n).Saved());
        Bytes image = ReadBytes(path);
        fs::remove(path);
        return image;
    }

    fs::path dir_;
    TProjDef defaults_;
};

// Walks both trees in order. `a` may hold null folder slots, which are skipped, while the tree
// read back (`b`) must have none. Each entry read back must point to its own folder or parent, and
// its Marks must be 0.
void ExpectSameTree(const TDirData& a, const TDirData& b) {
    EXPECT_EQ(a.Name, b.Name);
    // A list that was absent must stay absent, and a present but empty list must stay present.
    // Only the presence is compared here, before the sizes.
    ASSERT_EQ(a.Files.has_value(), b.Files.has_value());
    if (a.Files) {
        ASSERT_EQ(a.Files->size(), b.Files->size());
        for (std::size_t i = 0; i < a.Files->size(); ++i) {
            const TFileData& x = *(*a.Files)[i];
            const TFileData& y = *(*b.Files)[i];
            EXPECT_EQ(x.Name, y.Name);
            EXPECT_EQ(x.Path, y.Path);
            EXPECT_EQ(x.Added, y.Added);
            EXPECT_EQ(x.Date, y.Date);
            EXPECT_EQ(x.Size, y.Size);
            EXPECT_EQ(y.Dir, &b);
            EXPECT_EQ(y.Marks, 0u);
        }
    }
    std::vector<const TDirData*> subA, subB;
    if (a.Dirs)
        for (const auto& d : *a.Dirs)
            if (d)
                subA.push_back(d.get());
    if (b.Dirs)
        for (const auto& d : *b.Dirs) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Parent, &b);
            subB.push_back(d.get());
        }
    ASSERT_EQ(subA.size(), subB.size());
    for (std::size_t i = 0; i < subA.size(); ++i)
        ExpectSameTree(*subA[i], *subB[i]);
}

TEST_F(ProjectFileTest, RoundTripKeepsEveryStoredByte) {
    // Fields that are not stored are set to values unlike the defaults, so the checks below show
    // that they come back from the defaults or as zero.
    TVLProject saved = Sample();
    saved.SkipBak = 0; // not stored: comes back from the defaults
    saved.Modified = 1;
    saved.Window.GenIniText = "not stored";
    NeverAskedNotifier n;
    const std::string path = PathOf("book.vlp");
    ASSERT_TRUE(WriteProjectFile(saved, path, n).Saved());

    TVLProject opened;
    opened.ProjName = "replaced as a whole";
    // Starts with a null entry, so the size check below proves that reading replaces the list and
    // does not append to it.
    std::vector<TFileData*> missing{nullptr};
    ASSERT_TRUE(ReadProjectFile(opened, missing, path, n, defaults_));
    EXPECT_TRUE(n.boxes.empty());

    EXPECT_EQ(opened.ProjName, saved.ProjName);
    EXPECT_EQ(opened.FirstShownDiskPath, saved.FirstShownDiskPath);
    EXPECT_EQ(opened.UserDllPakPath, saved.UserDllPakPath);
    EXPECT_EQ(opened.Window.SkinIniDisk, saved.Window.SkinIniDisk);
    EXPECT_EQ(opened.Window.SkinIniPak, saved.Window.SkinIniPak);
    EXPECT_EQ(opened.Window.Caption, "");
    EXPECT_EQ(opened.Texts.GroupName, "group");
    EXPECT_EQ(opened.Texts.ScrollInfo, saved.Texts.ScrollInfo);
    EXPECT_EQ(opened.ViewerOptions, saved.ViewerOptions);
    EXPECT_EQ(opened.WindowBlock(), saved.WindowBlock());
    EXPECT_EQ(opened.SkipBak, defaults_.SkipBak);
    // 15 is the default skip count, as ResetProject gives it. Sample never changes it.
    EXPECT_EQ(opened.SkipCount, 15);
    EXPECT_EQ(opened.Modified, 0);
    EXPECT_TRUE(opened.Window.GenIniText.empty());
    EXPECT_TRUE(opened.FileName.empty());
    ASSERT_NE(opened.Root, nullptr);
    EXPECT_EQ(opened.Root->Parent, nullptr);
    ExpectSameTree(*saved.Root, *opened.Root);

    // Depth first, a folder's own files before its subfolders.
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0]->Name, "gone.gif");
    EXPECT_EQ(missing[1]->Name, "ch1.htm");
    EXPECT_EQ(missing[2]->Path, "/no/such/dir/notes.txt");
    EXPECT_EQ(missing[1], (*(*opened.Root->Dirs)[0]->Files)[0].get()) << "the entry, not a copy";

    // Saving what was opened gives the same file, byte for byte.
    const std::string again = PathOf("again.vlp");
    ASSERT_TRUE(WriteProjectFile(opened, again, n).Saved());
    // The second write also proves that the null folder slot and the Marks were dropped: neither
    // can change the image written from the tree that was read back.
    EXPECT_EQ(ReadBytes(path), ReadBytes(again));
}

TEST_F(ProjectFileTest, FileStartsWithTheDocumentedFixedPart) {
    const Bytes image = ImageOf(Sample());
    ASSERT_GT(image.size(), vlp::kBodyOffset);
    // The first four bytes hold the magic text. Version 24 is the value the header cases below use
    // as the good one.
    EXPECT_EQ(std::string(image.begin(), image.begin() + 4), "VLPR");
    EXPECT_EQ(image[4], 24);
    EXPECT_EQ(image[8], 1);
    EXPECT_EQ(image[9], 2);
    // Sample sets Reserved[30] to a non-zero value, yet this header range stays zero. That byte
    // belongs to the window block, not to this range.
    for (std::size_t i = vlp::kReservedOffset; i < vlp::kViewerOptionsOffset; ++i)
        EXPECT_EQ(image[i], 0) << i;
    // The viewer options block starts at byte 45, so LinkColor (0x00123456) puts 0x56 at 45+28,
    // and Reserved[125] sits at block byte 174.
    EXPECT_EQ(image[45 + 28], 0x56) << "LinkColor, low byte first";
    EXPECT_EQ(image[45 + 174], 0xEE);
    // The window block starts at byte 220. StayOnTop is at its byte 4 and Reserved[30] at its byte
    // 57, as the block encoding in the model tests also shows.
    EXPECT_EQ(image[220 + 4], 1) << "StayOnTop";
    EXPECT_EQ(image[220 + 57], 0x7F);
    // Decodes the stored body size with the same reader the body uses, so the byte order matches
    // the file's.
    BodyReader r(&image[vlp::kBodySizeOffset], 4);
    std::uint32_t n = 0;
    ASSERT_TRUE(r.U32(n));
    EXPECT_EQ(n, image.size() - vlp::kBodyOffset) << "nothing follows the body";
}

TEST_F(ProjectFileTest, BodyOfAnEmptyRootEndsWithItsRecordAndSkipsNullSlots) {
    TVLProject p;
    ResetProject(p, defaults_);
    p.Root = std::make_unique<TDirData>();
    auto body = EncodeProjectBody(p);
    ASSERT_TRUE(body);
    ASSERT_GE(body->size(), 12u);
    // A root with no name, no folders and no files encodes as three zero words: 12 bytes at the
    // end of the body.
    EXPECT_EQ(Bytes(body->end() - 12, body->end()), Bytes(12, 0));

    // emplace creates the file list and puts a null slot first. AddEntry then appends the real
    // entry after it.
    p.Root->Files.emplace().push_back(nullptr);
    AddEntry(*p.Root, "a", "/a", 1);
    body = EncodeProjectBody(p);
    BodyReader r(body->data(), body->size());
    std::string s;
    // 21 header strings plus the root's name make 22 strings before the root's two counts.
    for (int i = 0; i < 22; ++i)
        ASSERT_TRUE(r.String(s));
    // The counts start at 9, so a read that left them unset could not pass as 0 or 1.
    std::uint32_t dirs = 9, files = 9;
    ASSERT_TRUE(r.U32(dirs) && r.U32(files));
    EXPECT_EQ(dirs, 0u);
    // The null file slot is skipped, so only the one real entry is counted.
    EXPECT_EQ(files, 1u);
}

// A stored image with its header fields or body size replaced.
struct HeaderCase {
    const char* name;
    const char* magic;
    std::uint32_t version;
    std::uint32_t method;
    std::uint32_t bodySize;
    // Points to the message variable itself, because the message texts are assigned only inside
    // the test, after this table could have been built.
    std::string* message;
};

// Writes `v` low byte first. For example, 0x01020304 becomes 04 03 02 01 at `at`..`at+3`.
void PutU32(Bytes& image, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        image[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST_F(ProjectFileTest, HeaderChecksComeInOrderWithTheirMessages) {
    // Messages are reassigned for Language 1, under which the header mismatch text is the one
    // asserted next. Language 0 is set back at the end, so later tests see the messages they
    // expect.
    Language = 1;
    AssignMessages();
    EXPECT_EQ(MsgHeaderMismatch, "Invalid project file - header mismatch");
    const std::uint32_t magicWord = 0x52504C56; // "VLPR" read little-endian
    // The cases show the order of the checks. A version other than 24 wins even over a bad magic.
    // A version word that holds the magic value itself is reported as a header mismatch. Method 1
    // fails before the body size is looked at. A body size of 0 or 1 is refused with its own
    // message.
    const HeaderCase cases[] = {
        {"newer version", "VLPR", 25, 2, 100, &MsgOtherVersion},
        {"other version beats bad magic", "XLPR", 7, 1, 0, &MsgOtherVersion},
        {"bad magic", "VLPX", 24, 2, 100, &MsgHeaderMismatch},
        {"magic in version word", "VLPR", magicWord, 2, 100, &MsgHeaderMismatch},
        {"compression method 1", "VLPR", 24, 1, 0, &MsgBadCompression},
        {"body size 0", "VLPR", 24, 2, 0, &MsgBadDataSize},
        {"body size 1", "VLPR", 24, 2, 1, &MsgBadDataSize},
    };
    const Bytes good = ImageOf(Sample());
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes image = good;
        std::memcpy(image.data(), c.magic, 4);
        PutU32(image, vlp::kVersionOffset, c.version);
        PutU32(image, vlp::kMethodOffset, c.method);
        PutU32(image, vlp::kBodySizeOffset, c.bodySize);
        WriteBytes(dir_ / "case.vlp", image);

        TVLProject project;
        project.ProjName = "untouched";
        TFileData sentinel;
        // The sentinel makes any write to `missing` visible, including clearing it.
        std::vector<TFileData*> missing{&sentinel};
        NeverAskedNotifier n;
        EXPECT_FALSE(ReadProjectFile(project, missing, PathOf("case.vlp"), n, defaults_));
        ASSERT_EQ(n.boxes.size(), 1u);
        EXPECT_EQ(n.boxes[0].caption, "Error");
        EXPECT_EQ(n.boxes[0].text, *c.message);
        EXPECT_EQ(n.boxes[0].icon, MsgIcon::Error);
        EXPECT_EQ(project.ProjName, "untouched");
        EXPECT_EQ(missing, std::vector<TFileData*>{&sentinel});
    }
    Language = 0;
    AssignMessages();
}

TEST_F(ProjectFileTest, NoFileThereIsFalseWithoutAWord) {
    NeverAskedNotifier n;
    TVLProject project;
    std::vector<TFileData*> missing;
    EXPECT_FALSE(ReadProjectFile(project, missing, PathOf("absent.vlp"), n, defaults_));
    // Passing the temporary folder as the path shows that a folder is treated like an absent file.
    EXPECT_FALSE(ReadProjectFile(project, missing, dir_.string(), n, defaults_)) << "a folder";
    EXPECT_TRUE(n.boxes.empty());
}

TEST_F(ProjectFileTest, PipeOrDeviceIsRefusedWithoutWaiting) {
    // A named pipe with no writer would hold a plain open forever.
    const std::string pipe = PathOf("pipe.vlp");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Both a FIFO with no writer and a character device must raise EProjectFileError, with the
    // path in its message, instead of opening a box or blocking the test.
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        NeverAskedNotifier n;
        TVLProject project;
        std::vector<TFileData*> missing;
        try {
            ReadProjectFile(project, missing, path, n, defaults_);
            ADD_FAILURE() << path << " was read as a project";
        } catch (const EProjectFileError& e) {
            EXPECT_EQ(std::string(e.what()), path + ": not a regular file");
        }
        EXPECT_TRUE(n.boxes.empty()) << path;
    }
}

TEST_F(ProjectFileTest, FileCutShortRaisesAnErrorNamingIt) {
    const Bytes good = ImageOf(Sample());
    // The cut points cover an empty file, each side of byte 45 (where the viewer options block
    // starts), a cut inside the blocks, each side of the body's start, and one byte short of the
    // full file.
    for (std::size_t keep : {std::size_t{0}, std::size_t{44}, std::size_t{45}, std::size_t{200},
                             vlp::kBodyOffset - 1, vlp::kBodyOffset, good.size() - 1}) {
        SCOPED_TRACE(keep);
        WriteBytes(dir_ / "cut.vlp", Bytes(good.begin(), good.begin() + keep));
        TVLProject project;
        project.ProjName = "untouched";
        std::vector<TFileData*> missing;
        NeverAskedNotifier n;
        try {
            ReadProjectFile(project, missing, PathOf("cut.vlp"), n, defaults_);
            ADD_FAILURE() << "no error";
        } catch (const EProjectFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(PathOf("cut.vlp")), std::string::npos);
            // Cut inside the compressed data: the message says what each
            // number counts.
            if (keep == good.size() - 1) {
                // `stored` is the body size the header records. With one byte cut off, only
                // `stored - 1` bytes follow the fixed part, and the message must give both
                // numbers.
                const std::size_t stored = good.size() - vlp::kBodyOffset;
                EXPECT_NE(what.find("cut short"), std::string::npos) << what;
                EXPECT_NE(what.find(std::to_string(stored) + " bytes after the first " +
                                    std::to_string(vlp::kBodyOffset) + " bytes"),
                          std::string::npos)
                    << what;
                EXPECT_NE(what.find(std::to_string(stored - 1) + " bytes follow them"),
                          std::string::npos)
                    << what;
            }
        }
        EXPECT_EQ(project.ProjName, "untouched");
        EXPECT_TRUE(n.boxes.empty());
    }
}

// A file whose body is `body`, compressed as the writer does.
Bytes ImageWithBody(const Bytes& fixedPartSource, const Bytes& body) {
    // Keeps the fixed part of a good image unchanged, then patches only the body size to fit the
    // newly compressed body.
    Bytes image(fixedPartSource.begin(), fixedPartSource.begin() + vlp::kBodyOffset);
    const Bytes packed = CompressBuffer(body.data(), body.size());
    PutU32(image, vlp::kBodySizeOffset, static_cast<std::uint32_t>(packed.size()));
    image.insert(image.end(), packed.begin(), packed.end());
    return image;
}

// The 21 strings, all empty, then `tail`.
Bytes BodyWithTree(const Bytes& tail) {
    // Each string is a four-byte length followed by its bytes, so 21 zero words give 21 empty
    // strings.
    Bytes body(21 * 4, 0);
    body.insert(body.end(), tail.begin(), tail.end());
    return body;
}

// Encodes each value with BodyWriter::U32, so the words come out in the same byte order the reader
// expects.
Bytes Words(std::initializer_list<std::uint32_t> words) {
    Bytes out;
    BodyWriter w(&out);
    for (std::uint32_t v : words)
        w.U32(v);
    return out;
}

TEST_F(ProjectFileTest, BodiesThatRunPastTheirEndAreRefusedQuietly) {
    Bytes deep;
    // kMaxFolderDepth + 2 levels, each announcing one subfolder. The chain both passes the depth
    // limit and never ends.
    for (int i = 0; i <= vlp::kMaxFolderDepth + 1; ++i) {
        const Bytes level = Words({0, 1, 0}); // empty name, one subfolder, no files
        deep.insert(deep.end(), level.begin(), level.end());
    }
    // A string length just under 2^32, which no body of this size can supply.
    const Bytes longString = Words({0xFFFFFFF0u});
    const struct {
        const char* name;
        Bytes body;
    } cases[] = {
        {"one byte", Bytes{7}},
        {"string longer than the body", longString},
        {"strings stop early", Bytes(20 * 4, 0)},
        {"no root record", BodyWithTree({})},
        {"root name past the end", BodyWithTree(Words({5, 0, 0}))},
        {"file count no body can hold", BodyWithTree(Words({0, 0, 0xFFFFFFFFu}))},
        {"folder count no body can hold", BodyWithTree(Words({0, 0x40000000u, 0}))},
        {"file record cut in its size", BodyWithTree(Words({0, 0, 1, 0, 0, 0, 0}))},
        {"folders nested too deep", BodyWithTree(deep)},
    };
    const Bytes good = ImageOf(Sample());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes image = ImageWithBody(good, c.body);
        TVLProject project;
        project.ProjName = "untouched";
        std::vector<TFileData*> missing;
        NeverAskedNotifier n;
        // ReadProjectImage is given the image in memory with "mem" as its name and the normal body
        // size limit. Each of these bodies must give false, with no box and no root left behind.
        EXPECT_FALSE(ReadProjectImage(project, missing, image.data(), image.size(), "mem", n,
                                      vlp::kMaxBodySize, defaults_));
        EXPECT_TRUE(n.boxes.empty());
        EXPECT_EQ(project.ProjName, "untouched");
        EXPECT_EQ(project.Root, nullptr);
    }
}

// A body of empty records announcing millions of files (a few hundred
// bytes compressed) and records without a name or a disk file are
// refused, and so is a tree past the record cap; a nameless record is
// not written either.
TEST_F(ProjectFileTest, RecordBombsAndNamelessRecordsAreRefused) {
    const std::uint32_t bombCount = 1u << 20;
    Bytes bomb = BodyWithTree(Words({0, 0, bombCount}));
    // 2^20 file records of 20 zero bytes each: four empty strings and a zero size. The compressed
    // body stays small.
    bomb.resize(bomb.size() + std::size_t{bombCount} * 20, 0);
    // Traced as bytes: the length 1, then the 'a' word supplies the name "a". Its three zero bytes
    // and the first zero of the next word give a path length of 0. The added and date strings and
    // the size then take the remaining zeros.
    const Bytes named = Words({1, 'a', 0, 0, 0, 0});
    Bytes nameless = BodyWithTree(Words({0, 0, 1, 0}));
    // The length 4 and "/tmp" give the path. The 12 zero bytes that follow give empty added and
    // date strings and a zero size.
    nameless.insert(nameless.end(),
                    {4, 0, 0, 0, '/', 't', 'm', 'p', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Bytes pathless = BodyWithTree(Words({0, 0, 1}));
    pathless.insert(pathless.end(), named.begin(), named.end());
    // The root announces kMaxRecords subfolders. The zero padding below gives each of them a
    // 12-byte empty record, so the count is backed by real bytes and only the cap can refuse it.
    const Bytes capped = BodyWithTree(Words({0, static_cast<std::uint32_t>(vlp::kMaxRecords), 0}));
    const Bytes good = ImageOf(Sample());
    for (const Bytes* body : {&bomb, &nameless, &pathless}) {
        const Bytes image = ImageWithBody(good, *body);
        TVLProject project;
        std::vector<TFileData*> missing;
        NeverAskedNotifier n;
        EXPECT_FALSE(ReadProjectImage(project, missing, image.data(), image.size(), "mem", n,
                                      vlp::kMaxBodySize, defaults_));
    }
    Bytes over = capped;
    over.resize(over.size() + vlp::kMaxRecords * 12, 0);
    const Bytes image = ImageWithBody(good, over);
    TVLProject project;
    std::vector<TFileData*> missing;
    NeverAskedNotifier n;
    EXPECT_FALSE(ReadProjectImage(project, missing, image.data(), image.size(), "mem", n,
                                  vlp::kMaxBodySize, defaults_));

    TVLProject blank = Sample();
    AddEntry(*blank.Root, "", "/f", 1);
    // The writer refuses a file entry with an empty name rather than storing it.
    EXPECT_FALSE(EncodeProjectBody(blank).has_value());
}

TEST_F(ProjectFileTest, TrailingBytesAreIgnoredAndAFlagOfZeroReadsNoTree) {
    const Bytes good = ImageOf(Sample());
    Bytes tree;
    BodyWriter w(&tree);
    w.String("");
    w.U32(0);
    w.U32(1);
    // One root file record: name, path, added and date strings, then the size 42 as a signed word.
    for (const char* s : {"a", "/no/such/a", "added", "date"})
        w.String(s);
    w.I32(42);
    // A stray byte after the root record must not make the read fail.
    tree.push_back(0xAA); // after the root's record
    const Bytes body = BodyWithTree(tree);
    Bytes image = ImageWithBody(good, body);
    TVLProject project;
    std::vector<TFileData*> missing;
    NeverAskedNotifier n;
    ASSERT_TRUE(ReadProjectImage(project, missing, image.data(), image.size(), "mem", n,
                                 vlp::kMaxBodySize, defaults_));
    ASSERT_TRUE(project.Root && project.Root->Files);
    EXPECT_EQ((*project.Root->Files)[0]->Name, "a");
    EXPECT_EQ((*project.Root->Files)[0]->Size, 42);
    // The path given does not exist, so the entry is reported as missing.
    EXPECT_EQ(missing, std::vector<TFileData*>{(*project.Root->Files)[0].get()});
    EXPECT_FALSE(project.Root->Dirs) << "no list for a count of 0";

    // Flag 0: only the strings are there; the project opens with an empty root.
    image = ImageWithBody(good, BodyWithTree({}));
    // The flag byte in the fixed part tells whether a tree follows the strings. With 0, the reader
    // must not look for a root record at all.
    image[vlp::kTreeFlagOffset] = 0;
    TVLProject flat;
    ASSERT_TRUE(ReadProjectImage(flat, missing, image.data(), image.size(), "mem", n,
                                 vlp::kMaxBodySize, defaults_));
    ASSERT_NE(flat.Root, nullptr);
    EXPECT_FALSE(flat.Root->Files || flat.Root->Dirs);
    // The list still held the entry from the first read. Reading again clears it.
    EXPECT_TRUE(missing.empty());

    // And a project without a root writes that flag.
    TVLProject rootless = Sample();
    rootless.Root.reset();
    EXPECT_EQ(ImageOf(rootless)[vlp::kTreeFlagOffset], 0);
}

TEST_F(ProjectFileTest, DamagedOrOversizedCompressedDataRaisesAnError) {
    const Bytes good = ImageOf(Sample());
    Bytes damaged = good;
    // Flipping two bytes inside the compressed data is expected to make decompression fail.
    damaged[vlp::kBodyOffset + 20] ^= 0xFF;
    damaged[vlp::kBodyOffset + 40] ^= 0xFF;
    // 1 MiB of zeros compresses to a few bytes but expands past the 64 KiB limit passed to the
    // reader below.
    Bytes bomb = ImageWithBody(good, Bytes(1 << 20, 0));
    for (const Bytes* image : {&damaged, &bomb}) {
        TVLProject project;
        std::vector<TFileData*> missing;
        NeverAskedNotifier n;
        EXPECT_THROW(ReadProjectImage(project, missing, image->data(), image->size(), "mem.vlp", n,
                                      64 * 1024, defaults_),
                     EProjectFileError);
        EXPECT_EQ(project.Root, nullptr);
    }
}

TEST_F(ProjectFileTest, SavingIntoAMissingFolderWritesAndSaysNothing) {
    NeverAskedNotifier n;
    const TVLProject p = Sample();
    const auto listing = FolderListing(dir_);
    EXPECT_EQ(WriteProjectFile(p, PathOf("no-such-folder/book.vlp"), n).Status,
              ProjectSaveStatus::FolderMissing);
    // A bare file name with no folder part is also reported as FolderMissing. The check after it
    // shows that nothing was created in the working folder.
    EXPECT_EQ(WriteProjectFile(p, "book-without-folder.vlp", n).Status,
              ProjectSaveStatus::FolderMissing);
    EXPECT_FALSE(fs::exists("book-without-folder.vlp"));
    EXPECT_EQ(FolderListing(dir_), listing);
    EXPECT_TRUE(n.boxes.empty());
}

class AtomicSaveTest : public ProjectFileTest {
protected:
    void SetUp() override {
        ProjectFileTest::SetUp();
        NeverAskedNotifier n;
        TVLProject old;
        ResetProject(old, defaults_);
        old.ProjName = "the old project";
        old.Root = std::make_unique<TDirData>();
        target_ = PathOf("book.vlp");
        // Gives present.htm one byte, so the folder holds exactly the two names
        // ExpectOldFileIntact expects. Sample later writes the same file again.
        WriteBytes(dir_ / "present.htm", Bytes{'x'});
        ASSERT_TRUE(WriteProjectFile(old, target_, n).Saved());
        oldImage_ = ReadBytes(target_);
    }

    // The old file is still there, whole, and nothing else was left.
    void ExpectOldFileIntact() {
        EXPECT_EQ(ReadBytes(target_), oldImage_);
        // Any temporary file left after a failed save would show up as a third name in this
        // listing.
        EXPECT_EQ(FolderListing(dir_), (std::vector<std::string>{"book.vlp", "present.htm"}));
    }

    // A project big enough to need many writes, with files that are not
    // on disk.
    TVLProject Large() {
        TVLProject p = Sample();
        for (int i = 0; i < 20000; ++i)
            AddEntry(*p.Root, "file" + std::to_string(i) + ".htm",
                     "/srv/book/" + std::to_string(i * 7919) + "/file.htm", i);
        return p;
    }

    std::string target_;
    Bytes oldImage_;
};

// Stands in for write(). A call with a null `data` sets the budget to `size`. Later calls write at
// most the remaining budget, then fail with ENOSPC. With a budget of 100 and 5000 bytes, the first
// call writes 100 bytes and the next returns -1.
ssize_t FullAfterSomeBytes(int fd, const void* data, std::size_t size) {
    // The budget is static because the writer gets a plain function, with nowhere else to keep the
    // count between calls.
    static std::size_t budget = 0;
    if (data == nullptr) { // reset
        budget = size;
        return 0;
    }
    if (budget == 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min(size, budget);
    budget -= n;
    return ::write(fd, data, n);
}

TEST_F(AtomicSaveTest, FullDiskLeavesTheOldFileAndNoTemporary) {
    FullAfterSomeBytes(-1, nullptr, 100);
    const Bytes data(5000, 0x42);
    const FileWriteResult r = WriteFileAtomically(target_, data, FullAfterSomeBytes);
    EXPECT_EQ(r.Status, FileWriteStatus::DiskFull);
    EXPECT_NE(r.Error.find(target_), std::string::npos);
    // The error text must name the target and carry the system's text for ENOSPC.
    EXPECT_NE(r.Error.find(std::strerror(ENOSPC)), std::string::npos);
    ExpectOldFileIntact();
}

TEST_F(AtomicSaveTest, FileSizeLimitMidSaveIsReportedAsFullAndChangesNothing) {
    // The kernel's own refusal part-way through the file, as on a full disk.
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that passing the limit makes write fail with an error instead of
    // ending the test process. The limit and the handler are restored before any check, so a
    // failing check cannot leave them set.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 4096 bytes is far less than the image of Large(), so the limit stops the write part-way
    // through.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    NeverAskedNotifier n;
    const ProjectSaveResult r = WriteProjectFile(Large(), target_, n);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(r.Saved());
    // The kernel's file-size refusal is reported with the same status as a full disk.
    EXPECT_EQ(r.Status, ProjectSaveStatus::DiskFull);
    EXPECT_NE(r.Error.find(target_), std::string::npos);
    EXPECT_TRUE(n.boxes.empty());
    ExpectOldFileIntact();
}

TEST_F(AtomicSaveTest, TargetThatCannotBeReplacedIsAWriteFailure) {
    const std::string folderTarget = PathOf("taken");
    // A folder cannot be replaced by a file, so the final step fails while the folder stays as it
    // was.
    fs::create_directory(folderTarget);
    NeverAskedNotifier n;
    const ProjectSaveResult r = WriteProjectFile(Sample(), folderTarget, n);
    EXPECT_EQ(r.Status, ProjectSaveStatus::WriteFailed);
    EXPECT_NE(r.Error.find(folderTarget), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folderTarget));
    fs::remove(folderTarget);
    ExpectOldFileIntact();
}

TEST_F(AtomicSaveTest, UnpreparableBodyIsToldAndChangesNothing) {
    TVLProject p;
    ResetProject(p, defaults_);
    p.Root = std::make_unique<TDirData>();
    TDirData* dir = p.Root.get();
    // kMaxFolderDepth + 1 nested folders below the root. The writer refuses them before touching
    // the file, and warns with a box.
    for (int i = 0; i <= vlp::kMaxFolderDepth; ++i)
        dir = AddFolder(*dir, "d");
    NeverAskedNotifier n;
    EXPECT_EQ(WriteProjectFile(p, target_, n).Status, ProjectSaveStatus::PrepareFailed);
    ASSERT_EQ(n.boxes.size(), 1u);
    EXPECT_EQ(n.boxes[0].caption, MsgBewareCaption);
    EXPECT_EQ(n.boxes[0].text, MsgSavePrepareError);
    EXPECT_EQ(n.boxes[0].icon, MsgIcon::Warning);
    ExpectOldFileIntact();
}

TEST_F(AtomicSaveTest, LongestFileNamesSaveAndReplace) {
    // The temporary file beside the target must not need a longer name
    // than the target itself: 255 bytes is the most a folder entry holds.
    NeverAskedNotifier n;
    const TVLProject p = Sample();
    for (const std::size_t length : {std::size_t{200}, std::size_t{255}}) {
        const std::string path = PathOf(std::string(length - 4, 'k') + ".vlp");
        ASSERT_TRUE(WriteProjectFile(p, path, n).Saved()) << length;
        ASSERT_TRUE(WriteProjectFile(p, path, n).Saved()) << length << ", replacing";
        // The image is compared with one written under another name, so the stored bytes do not
        // depend on the target's path.
        EXPECT_EQ(ReadBytes(path), ImageOf(p)) << length;
        fs::remove(path);
    }
    ExpectOldFileIntact();
}

TEST_F(AtomicSaveTest, ReplacingKeepsPermissionsAndWritesThroughALink) {
    // 0640 differs from the mode a new file usually gets, so keeping it shows the replacement
    // copied the mode.
    fs::permissions(target_, fs::perms(0640));
    const std::string link = PathOf("link.vlp");
    fs::create_symlink(target_, link);
    NeverAskedNotifier n;
    const TVLProject p = Sample();
    // Saving through the link must replace the file it points to and keep the link as a link.
    ASSERT_TRUE(WriteProjectFile(p, link, n).Saved());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::status(target_).permissions(), fs::perms(0640));
    EXPECT_EQ(ReadBytes(target_), ImageOf(p));
}

} // namespace
