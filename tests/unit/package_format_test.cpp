/*
 * Exercises the package format from both sides. Build compresses every file into one data area and
 * chains a TPakItem per file. It then writes stub, header, lumpinfo and data through
 * PreparePackage and WritePackage. PackageReader reads this back from a MemorySource or FileSource
 * at a given header offset, and ReadEntry decompresses single entries. The tests pin the exact
 * byte layout, the writer's refusals, the reader's message for each damaged field, and
 * ElfImageSize, which tells where a package appended to an executable begins.
 */
#include "model/bz_stream.h"
#include "model/record_layout.h"
#include "package/package_format.h"
#include "package/package_reader.h"
#include "package/package_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using Blob = std::vector<std::uint8_t>;

Blob BlobOf(std::string_view text) {
    return Blob(text.begin(), text.end());
}

std::uint32_t U32At(const Blob& b, std::size_t at) {
    // Little-endian read. The top byte is widened to uint32 before the shift by 24, so a byte of
    // 0x80 or more cannot land in the sign bit of a promoted int. Bytes 10 00 00 00 give 16.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// Inverse of U32At: the low byte goes first, at `at`.
void PutU32At(Blob& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

struct NamedContent {
    std::string Name;
    Blob Content;
};

// A package as the build engine makes one: every file compressed into one
// data area, items chained, written behind the stub.
struct Publication {
    Blob File;
    std::vector<TPakItem> Items;
    ViewerStrings Strings;
    TViewerOptions Options{};
};

ViewerStrings SampleStrings() {
    ViewerStrings s;
    s[pkg::kFirstShownPakPath] = "book\\Index.htm";
    // No extending DLL: string 2 stays empty.
    for (std::size_t i = pkg::kSkinIniUpTo800; i <= pkg::kSkinIniAbove1152; ++i)
        s[i] = "VELLUMO\\SKIN_INI\\USER_SKIN_42.INI";
    s[pkg::kExitAsk] = "Quit?";
    s[pkg::kScrollInfo] = "scroll";
    s[pkg::kGroupName] = ""; // no group name
    s[pkg::kHotspotOverSnd] = "ZVUKY\\OVER.WAV";
    s[pkg::kHotspotClickSnd] = "ZVUKY\\CLICK.WAV";
    return s;
}

TViewerOptions SampleOptions() {
    TViewerOptions o;
    // Defaults first, then distinctive values in LinkColor and two Reserved bytes, so a round trip
    // that drops or shifts part of the options block shows up.
    InitViewerSettings(o);
    o.LinkColor = 0x00112233;
    o.Reserved[0] = 7;
    o.Reserved[125] = 9;
    return o;
}

// Each item's offset is the data-area size before it, so every stream starts where the previous
// one ended. If INDEX.HTM packs to N bytes, IMG\A.GIF gets offset N.
Publication Build(const Blob& stub, const std::vector<NamedContent>& files,
                  const ViewerStrings& strings = SampleStrings()) {
    Publication p;
    p.Strings = strings;
    p.Options = SampleOptions();
    Blob data;
    for (const NamedContent& f : files) {
        const Bytes packed = CompressBuffer(f.Content.data(), f.Content.size());
        // Field order is name, name sum, offset, packed size, unpacked size.
        p.Items.push_back({f.Name, NameByteSum(f.Name), static_cast<std::uint32_t>(data.size()),
                           static_cast<std::uint32_t>(packed.size()),
                           static_cast<std::uint32_t>(f.Content.size())});
        data.insert(data.end(), packed.begin(), packed.end());
    }
    const PackageParts parts{stub, p.Items, p.Strings, p.Options, data};
    const PreparedPackage prepared = PreparePackage(parts);
    std::ostringstream out;
    WritePackage(out, parts, prepared);
    const std::string bytes = out.str();
    p.File.assign(bytes.begin(), bytes.end());
    return p;
}

// Non-empty prefix bytes, so readers must honour a header offset other than zero.
const Blob kStub = BlobOf("#!/bin/false\nthis stands in for the viewer program\n");

std::vector<NamedContent> SampleFiles() {
    return {{"INDEX.HTM", BlobOf("<html><body>Hello</body></html>")},
            {"IMG\\A.GIF", Blob(3000, 0x47)},
            {"VELLUMO\\SKIN_INI\\USER_SKIN_42.INI", BlobOf("[Skin]\n\r")}};
}

// headerOffset is where the package header starts in the file: kStub.size() behind the stub, 0
// with no stub.
PackageReader ReadAt(const Blob& file, std::uint64_t headerOffset) {
    return PackageReader(std::make_unique<MemorySource>(file), headerOffset);
}

// The reader must refuse `file` with a message containing `fragment`.
void ExpectRejected(const Blob& file, std::uint64_t headerOffset, const std::string& fragment) {
    try {
        const PackageReader reader = ReadAt(file, headerOffset);
        // Every entry is read too, so faults found only by ReadEntry count. Reaching ADD_FAILURE
        // means the whole package was accepted.
        for (std::size_t i = 0; i < reader.Items().size(); ++i)
            reader.ReadEntry(i);
        ADD_FAILURE() << "accepted; expected an error containing: " << fragment;
    } catch (const EPackageError& e) {
        EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos)
            << "message: " << e.what() << "\nexpected to contain: " << fragment;
    }
}

// A package around a hand-made (uncompressed) lumpinfo, header fields
// consistent with it unless the test changes them afterwards.
Blob Assemble(const Blob& plainLumpinfo, std::uint32_t entryCount, const Blob& data) {
    const Bytes lump = CompressBuffer(plainLumpinfo.data(), plainLumpinfo.size());
    PackageHeader h;
    // Sizes follow the layout: DataStart = kHeaderSize + compressed lumpinfo size, and PackageEnd
    // = DataStart + data size, both counted from the header.
    h.LumpinfoSize = static_cast<std::uint32_t>(lump.size());
    h.DataStart = static_cast<std::uint32_t>(pkg::kHeaderSize + lump.size());
    h.PackageEnd = static_cast<std::uint32_t>(h.DataStart + data.size());
    h.EntryCount = entryCount;
    const PackageHeaderBytes header = EncodePackageHeader(h);
    Blob file(header.begin(), header.end());
    file.insert(file.end(), lump.begin(), lump.end());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

Blob PlainLumpinfo(const std::vector<TPakItem>& items) {
    return EncodeLumpinfo(items, SampleStrings(), SampleOptions());
}

TEST(PackageFormat, RoundTripsBehindStub) {
    const std::vector<NamedContent> files = SampleFiles();
    const Publication p = Build(kStub, files);
    // The stub is copied verbatim in front of the package.
    ASSERT_TRUE(std::equal(kStub.begin(), kStub.end(), p.File.begin()));

    const PackageReader reader = ReadAt(p.File, kStub.size());
    EXPECT_EQ(reader.Items(), p.Items);
    EXPECT_EQ(reader.Strings(), p.Strings);
    EXPECT_EQ(reader.Options(), p.Options);
    EXPECT_EQ(reader.Header().EntryCount, files.size());
    // Nothing follows the last stream.
    EXPECT_EQ(kStub.size() + reader.Header().PackageEnd, p.File.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(reader.ReadEntry(i), files[i].Content) << files[i].Name;
}

TEST(PackageFormat, RoundTripsEmptyPackageAndLongestNames) {
    ViewerStrings strings; // every text empty
    // Both a name and a string at the longest counted length must survive. The empty file list
    // checks a package with no entries.
    strings[pkg::kExitAsk] = std::string(pkg::kMaxCountedLength, 'x');
    const std::string longest(pkg::kMaxCountedLength, 'N');
    for (const auto& files :
         {std::vector<NamedContent>{}, std::vector<NamedContent>{{longest, BlobOf("data")}}}) {
        const Publication p = Build({}, files, strings);
        const PackageReader reader = ReadAt(p.File, 0);
        EXPECT_EQ(reader.Items(), p.Items);
        EXPECT_EQ(reader.Strings(), strings);
    }
}

TEST(PackageFormat, WritesEveryByteInItsPlace) {
    const Publication p = Build(kStub, SampleFiles());
    Blob header(p.File.begin() + static_cast<std::ptrdiff_t>(kStub.size()),
                p.File.begin() + static_cast<std::ptrdiff_t>(kStub.size() + pkg::kHeaderSize));
    // The first 28 header bytes are signature, magic, version text and zero padding. The literal's
    // six \0 fill the padding, and memcmp stops before its terminator.
    const char fixed[] = "PACKVLBRAMBLEOAKVL 8.1\0\0\0\0\0\0";
    EXPECT_EQ(std::memcmp(header.data(), fixed, 28), 0);
    // Rest size 16 covers the four 32-bit fields that follow: 28 + 4 + 16 = 48 header bytes.
    EXPECT_EQ(U32At(header, 28), 16u);
    // The stored sizes and the entry count are XORed with fixed masks. XOR with the same mask
    // restores them.
    const std::uint32_t l = U32At(header, 32) ^ pkg::kLumpinfoSizeMask;
    const std::uint32_t dataStart = U32At(header, 36) ^ pkg::kDataStartMask;
    const std::uint32_t end = U32At(header, 40) ^ pkg::kPackageEndMask;
    EXPECT_EQ(dataStart, 48 + l);
    EXPECT_EQ(end, p.File.size() - kStub.size());
    EXPECT_EQ(U32At(header, 44) ^ pkg::kEntryCountMask, 3u);

    // The lumpinfo: records with NameSum last, then the eleven strings in
    // their fixed order, then the options block.
    Blob lump(p.File.begin() + static_cast<std::ptrdiff_t>(kStub.size() + 48),
              p.File.begin() + static_cast<std::ptrdiff_t>(kStub.size() + dataStart));
    const Blob plain = DecompressBuffer(lump.data(), lump.size(), 1 << 20);
    Blob expected;
    // A counted string is a two-byte little-endian length followed by the bytes, with no
    // terminator.
    auto counted = [&](std::string_view s) {
        expected.push_back(static_cast<std::uint8_t>(s.size()));
        expected.push_back(static_cast<std::uint8_t>(s.size() >> 8));
        expected.insert(expected.end(), s.begin(), s.end());
    };
    auto u32 = [&](std::uint32_t v) {
        expected.resize(expected.size() + 4);
        PutU32At(expected, expected.size() - 4, v);
    };
    // Offsets are rebuilt here as a running sum of packed sizes rather than copied from the items,
    // so the chaining is checked independently.
    std::uint32_t offset = 0;
    for (const TPakItem& item : p.Items) {
        counted(item.Name);
        u32(offset);
        u32(item.PackedSize);
        u32(item.Size);
        u32(NameByteSum(item.Name));
        offset += item.PackedSize;
    }
    // The eleven strings in their fixed order. The second is empty because there is no extending
    // DLL, and the ninth is the empty group name.
    for (const char* s :
         {"book\\Index.htm", "", "VELLUMO\\SKIN_INI\\USER_SKIN_42.INI",
          "VELLUMO\\SKIN_INI\\USER_SKIN_42.INI", "VELLUMO\\SKIN_INI\\USER_SKIN_42.INI",
          "VELLUMO\\SKIN_INI\\USER_SKIN_42.INI", "Quit?", "scroll", "", "ZVUKY\\OVER.WAV",
          "ZVUKY\\CLICK.WAV"})
        counted(s);
    const ViewerOptionsBytes block = EncodeViewerOptions(SampleOptions());
    expected.insert(expected.end(), block.begin(), block.end());
    EXPECT_EQ(plain, expected);
    // The data area ends exactly where the last packed stream ends.
    EXPECT_EQ(dataStart + offset, end);
}

TEST(PackageFormat, NameByteSumAddsUnsignedBytes) {
    // 'A' + 'B' + 'C' = 65 + 66 + 67 = 198.
    EXPECT_EQ(NameByteSum("ABC"), 198u);
    EXPECT_EQ(NameByteSum(""), 0u);
    // The bytes count as unsigned: 0xC4 + 0x8C = 336, not a sum of negative chars.
    EXPECT_EQ(NameByteSum("\xC4\x8C"), 0xC4u + 0x8Cu);
}

TEST(PackageFormat, LumpinfoStartsSizedByEntryCount) {
    // Only these points are pinned: 256 KiB up to 1000 entries, double that from 1001 to 2000,
    // double again at 2001.
    const std::pair<std::size_t, std::size_t> cases[] = {
        {0, 262'144}, {1000, 262'144}, {1001, 524'288}, {2000, 524'288}, {2001, 1'048'576}};
    for (const auto& [count, size] : cases)
        EXPECT_EQ(LumpinfoStartCapacity(count), size) << count << " entries";
}

TEST(PackageWriter, RefusesOversizeNameAndText) {
    // One past kMaxCountedLength, refused both as an item name and as a viewer string.
    const std::string tooLong(pkg::kMaxCountedLength + 1, 'N');
    EXPECT_THROW(Build({}, {{tooLong, BlobOf("x")}}), EPackageError);
    ViewerStrings strings = SampleStrings();
    strings[pkg::kHotspotClickSnd] = tooLong;
    EXPECT_THROW(Build({}, SampleFiles(), strings), EPackageError);
}

TEST(PackageWriter, RefusesItemsThatDoNotTileTheData) {
    auto item = [](std::string name, std::uint32_t offset, std::uint32_t packed) {
        return TPakItem{name, NameByteSum(name), offset, packed, 1};
    };
    struct Case {
        const char* what;
        std::vector<TPakItem> items;
        std::uint64_t dataSize;
    };
    TPakItem wrongSum = item("A", 0, 10);
    wrongSum.NameSum = 1;
    // Cases in order: B starts at 11 while A ends at 10; a lone item starts at 4 instead of 0; a
    // wrong name sum; 11 data bytes but only 10 covered; offsets summing to 0x100000010, past 32
    // bits.
    const Case cases[] = {
        {"has offset", {item("A", 0, 10), item("B", 11, 5)}, 15},
        {"has offset", {item("A", 4, 10)}, 14},
        {"name sum", {wrongSum}, 10},
        {"the data area holds", {item("A", 0, 10)}, 11},
        {"32-bit", {item("A", 0, 0xFFFFFFF0u), item("B", 0xFFFFFFF0u, 0x20)}, 0x100000010ull},
    };
    for (const Case& c : cases) {
        try {
            // The closing check works out with this first argument: 48 + 100 = 148 for the data
            // start, then 148 + (0xFFFFFFFF − 148) = 0xFFFFFFFF for PackageEnd, the largest value
            // a 32-bit field holds.
            MakePackageHeader(100, c.items, c.dataSize);
            ADD_FAILURE() << "accepted a case expected to fail with: " << c.what;
        } catch (const EPackageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
    // Right up to the 32-bit end is still fine.
    EXPECT_EQ(
        MakePackageHeader(100, {{item("A", 0, 0xFFFFFFFFu - 148)}}, 0xFFFFFFFFu - 148).PackageEnd,
        0xFFFFFFFFu);
}

TEST(PackageWriter, WritesInFileOrderAndReportsWriteFailure) {
    const Blob data = CompressBuffer(reinterpret_cast<const std::uint8_t*>("abc"), 3);
    const std::vector<TPakItem> items{
        {"A", NameByteSum("A"), 0, static_cast<std::uint32_t>(data.size()), 3}};
    const PackageParts parts{kStub, items, SampleStrings(), SampleOptions(), data};
    const PreparedPackage prepared = PreparePackage(parts);
    std::vector<PackageWriteStep> steps;
    std::ostringstream out;
    // The callback records each step as it is written. The return value must equal the bytes that
    // reached the stream.
    const std::uint64_t written =
        WritePackage(out, parts, prepared, [&](PackageWriteStep s) { steps.push_back(s); });
    EXPECT_EQ(steps, (std::vector<PackageWriteStep>{
                         PackageWriteStep::Stub, PackageWriteStep::Header,
                         PackageWriteStep::Lumpinfo, PackageWriteStep::FileData}));
    EXPECT_EQ(written, out.str().size());

    std::ofstream full("/dev/full", std::ios::binary);
    if (!full)
        GTEST_SKIP() << "/dev/full not available";
    // Unbuffered, so the write to the full device fails inside WritePackage rather than at a later
    // flush or destruction.
    full.rdbuf()->pubsetbuf(nullptr, 0); // unbuffered, so the first write fails
    EXPECT_THROW(WritePackage(full, parts, prepared), EPackageError);
}

TEST(PackageReader, RejectsBadSignature) {
    Blob file = Build(kStub, SampleFiles()).File;
    // Byte 1 lies inside the four signature bytes. The message reports the header's own offset,
    // which here is the stub size.
    file[kStub.size() + 1] = 'X';
    ExpectRejected(file, kStub.size(),
                   "bad signature at offset " + std::to_string(kStub.size()) +
                       " (expected \"PACK\")");
}

TEST(PackageReader, RejectsBadMagicVersionAndRestSize) {
    const Blob good = Build({}, SampleFiles()).File;
    // Each case flips the low bit of one byte. Offset 27 is the last padding byte and is reported
    // as version text. Flipping 16 at offset 28 gives 17.
    const std::pair<std::size_t, const char*> cases[] = {
        {4, "bad magic at offset 4"},
        {16, "bad version text at offset 16"},
        {27, "bad version text at offset 16"}, // padding must be zero
        {28, "rest size 17 at offset 28 (expected 16)"}};
    for (const auto& [at, fragment] : cases) {
        Blob file = good;
        file[at] ^= 1;
        ExpectRejected(file, 0, fragment);
    }
}

TEST(PackageReader, RejectsHeaderPastEndOfFile) {
    ExpectRejected(kStub, kStub.size(), "no room for a package header");
    // Also an offset where adding the header size would overflow 64 bits.
    ExpectRejected(kStub, ~std::uint64_t{0}, "no room for a package header");
}

TEST(PackageReader, RejectsDataStartNotAfterLumpinfo) {
    Blob file = Build({}, SampleFiles()).File;
    // Flipping bit 0 of the masked stored value flips bit 0 of the decoded DataStart, so it no
    // longer equals 48 plus the lumpinfo size.
    PutU32At(file, pkg::kDataStartAt, U32At(file, pkg::kDataStartAt) ^ 1);
    ExpectRejected(file, 0, "expected 48 + lumpinfo size");
}

TEST(PackageReader, RejectsPackageEndPastFile) {
    Blob file = Build(kStub, SampleFiles()).File;
    // One byte short, so PackageEnd points one past the end of the file.
    file.pop_back();
    ExpectRejected(file, kStub.size(), "truncated publication");
}

TEST(PackageReader, RejectsDamagedLumpinfoStream) {
    Blob file = Build({}, SampleFiles()).File;
    // Byte 20 lies inside the compressed lumpinfo, which starts at offset 48.
    file[pkg::kHeaderSize + 20] ^= 0x55;
    ExpectRejected(file, 0, "damaged lumpinfo at offset 48");
}

TEST(PackageReader, RejectsTruncatedLumpinfo) {
    Blob plain = PlainLumpinfo({});
    plain.pop_back(); // one byte short of the options block
    ExpectRejected(Assemble(plain, 0, {}), 0, "lumpinfo is truncated: viewer options block");
}

TEST(PackageReader, RejectsStrayBytesAfterOptionsBlock) {
    Blob plain = PlainLumpinfo({});
    plain.push_back(0);
    ExpectRejected(Assemble(plain, 0, {}), 0, "1 stray bytes after the viewer options block");
}

TEST(PackageReader, RejectsHugeEntryCount) {
    // With an empty data area, no entry has room for a stream, so 0xFFFFFFFF entries are refused
    // from the header alone.
    ExpectRejected(Assemble(PlainLumpinfo({}), 0xFFFFFFFFu, {}), 0,
                   "4294967295 entries cannot fit in a data area of 0 bytes");
}

// A few hundred bytes announcing millions of entries: the data area
// bounds the count before the lumpinfo is decompressed, and a lumpinfo of
// zeros (empty names) is refused.
TEST(PackageReader, LumpinfoBombIsRefusedBeforeItExpands) {
    // 4 MiB of zeros compresses to under 1000 bytes. The count is 4194304 / 18 = 233016 by integer
    // division.
    const Blob zeros(4u << 20, 0);
    const Blob bomb = Assemble(zeros, static_cast<std::uint32_t>(zeros.size() / 18), {});
    ASSERT_LT(bomb.size(), 1000u);
    ExpectRejected(bomb, 0, "233016 entries cannot fit in a data area of 0 bytes");
    // With 32000 data bytes, 1000 entries pass the data-area bound, so decoding reaches the zeros.
    // A length of 0 there means entry 0 has an empty name.
    ExpectRejected(Assemble(zeros, 1000, Blob(32000, 0)), 0, "entry 0 has an empty name");
    // The data area is large enough this time, so only the fixed ceiling kMaxEntryCount refuses
    // the count.
    ExpectRejected(Assemble(PlainLumpinfo({}), pkg::kMaxEntryCount + 1,
                            Blob(std::size_t{pkg::kMaxEntryCount + 1} * 32, 0)),
                   0, "more than the 1000002 a publication can hold");
}

// No stream the builder writes for a file (never empty) is shorter than
// the floor the entry count is checked against.
TEST(PackageReader, EveryRealStreamIsAtLeastTheCountedMinimum) {
    // Each possible one-byte file, the smallest content a stream can carry.
    for (int byte = 0; byte < 256; ++byte) {
        const std::uint8_t one = static_cast<std::uint8_t>(byte);
        EXPECT_GE(CompressBuffer(&one, 1).size(), pkg::kMinEntryStreamSize) << byte;
    }
}

TEST(PackageReader, RejectsNameLongerThanLumpinfo) {
    Blob plain = PlainLumpinfo({{"A", NameByteSum("A"), 0, 0, 0}});
    // Name length set to 0xFFFF = 65535, more than the whole lumpinfo holds.
    plain[0] = 0xFF;
    plain[1] = 0xFF;
    ExpectRejected(Assemble(plain, 1, Blob(32, 0)), 0, "lumpinfo is truncated: entry 0 name");
}

TEST(PackageReader, RejectsOffsetPastEnd) {
    const Blob data(40, 0);
    // A packed size of 50 over a data area of only 40 bytes.
    const Blob plain = PlainLumpinfo({{"A", NameByteSum("A"), 0, 50, 5}});
    ExpectRejected(Assemble(plain, 1, data), 0, "the entries describe 50 bytes");
}

TEST(PackageReader, RejectsBrokenOffsetChain) {
    const Blob data(64, 0);
    // A covers offsets 0 to 32, so B must start at 32. An offset of 34 leaves a gap.
    const Blob plain =
        PlainLumpinfo({{"A", NameByteSum("A"), 0, 32, 5}, {"B", NameByteSum("B"), 34, 30, 5}});
    ExpectRejected(Assemble(plain, 2, data), 0, "entry 1 (B) has offset 34, expected 32");
}

TEST(PackageReader, RejectsWrongNameSum) {
    // 'A' is 65, so the recorded 66 is wrong.
    const Blob plain = PlainLumpinfo({{"A", 66, 0, 32, 0}});
    ExpectRejected(Assemble(plain, 1, Blob(32, 0)), 0, "entry 0 (A) has name sum 66, expected 65");
}

TEST(PackageReader, RejectsEntryNotMatchingRecordedSize) {
    const Blob content = BlobOf("some content of the entry");
    const Bytes packed = CompressBuffer(content.data(), content.size());
    const auto n = static_cast<std::uint32_t>(packed.size());
    const auto size = static_cast<std::uint32_t>(content.size());
    // The content is 25 bytes. Recording 26 lets the stream finish short of it. Recording 24 makes
    // the recorded size the decompression limit, which the stream overruns.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {size + 1, "decompressed to 25 bytes, expected 26"},
        {size - 1, "expands past its size limit"}};
    for (const auto& [recorded, fragment] : cases)
        ExpectRejected(
            Assemble(PlainLumpinfo({{"E.TXT", NameByteSum("E.TXT"), 0, n, recorded}}), 1, packed),
            0, fragment);
}

TEST(PackageReader, RefusesEntryLargerThanCallerLimit) {
    const Publication p = Build({}, SampleFiles());
    const PackageReader reader = ReadAt(p.File, 0);
    // Entry 1 is the 3000-byte IMG\A.GIF. A limit of 2999 refuses it and 3000 allows it, so the
    // caller's limit is inclusive.
    EXPECT_THROW(reader.ReadEntry(1, 2999), EPackageError);
    EXPECT_EQ(reader.ReadEntry(1, 3000).size(), 3000u);
}

TEST(PackageReader, RejectsDamagedEntryStream) {
    Publication p = Build({}, SampleFiles());
    // Three bytes from the end lie in the stream of the last file, the INI. The error names that
    // entry.
    p.File[p.File.size() - 3] ^= 0x20; // inside the last entry's trailer
    ExpectRejected(p.File, 0, "damaged entry VELLUMO\\SKIN_INI\\USER_SKIN_42.INI");
}

// A minimal 32-bit little-endian ELF header with one segment covering
// [0, segmentEnd) and two section headers at offset 300.
Blob Elf32(std::uint32_t segmentEnd, std::size_t fileSize) {
    Blob b(fileSize, 0);
    // ELF magic, then class 1 (32-bit), data 1 (little-endian) and version 1.
    const std::uint8_t ident[] = {0x7F, 'E', 'L', 'F', 1, 1, 1};
    std::memcpy(b.data(), ident, sizeof ident);
    auto u16 = [&](std::size_t at, std::uint16_t v) {
        b[at] = static_cast<std::uint8_t>(v);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    PutU32At(b, 28, 52);              // e_phoff
    PutU32At(b, 32, 300);             // e_shoff
    u16(42, 32);                      // e_phentsize
    u16(44, 1);                       // e_phnum
    u16(46, 40);                      // e_shentsize
    u16(48, 2);                       // e_shnum
    // In a 32-bit program header, p_filesz sits 16 bytes in. p_offset stays zero, so the segment
    // spans [0, segmentEnd).
    PutU32At(b, 52 + 16, segmentEnd); // p_filesz of the segment at offset 0
    return b;
}

TEST(PackageReader, ElfImageSizeIsFurthestTableOrSegmentEnd) {
    // The section table ends at 300 + 2 × 40 = 380. That beats a segment ending at 200 but not one
    // ending at 450. The file size of 500 is never the answer.
    const std::pair<std::uint32_t, std::uint64_t> cases[] = {{200, 380}, {450, 450}};
    for (const auto& [segmentEnd, size] : cases) {
        const Blob elf = Elf32(segmentEnd, 500);
        EXPECT_EQ(ElfImageSize(MemorySource(elf)), size) << "segment end " << segmentEnd;
    }
}

TEST(PackageReader, ElfImageSizeRejectsNonElfAndTablesPastEnd) {
    // 40 bytes, shorter than the 52-byte ELF32 header.
    Blob cutShort = Elf32(200, 500);
    cutShort.resize(40);
    const std::pair<Blob, const char*> cases[] = {
        {kStub, "no ELF signature"},
        {Elf32(200, 379), "section headers at offset 300 runs past the end"},
        {Elf32(600, 500), "segment 0 runs past the end"},
        {cutShort, "ELF header is cut short"}};
    for (const auto& [bytes, fragment] : cases) {
        try {
            ElfImageSize(MemorySource(bytes));
            ADD_FAILURE() << "accepted; expected: " << fragment;
        } catch (const EPackageError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

TEST(PackageReader, FindsPackageAfterRealExecutable) {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    const Blob exe((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(exe.empty());
    // The test binary's ELF image fills its file, so a package appended to it must start exactly
    // at exe.size().
    EXPECT_EQ(ElfImageSize(MemorySource(exe)), exe.size());

    const std::vector<NamedContent> files = SampleFiles();
    const Publication p = Build(exe, files);
    const PackageReader reader =
        PackageReader::AfterElfImage(std::make_unique<MemorySource>(p.File));
    EXPECT_EQ(reader.HeaderOffset(), exe.size());
    EXPECT_EQ(reader.ReadEntry(1), files[1].Content);
}

TEST(PackageReader, ReadsFromFileAndNamesUnreadableFile) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("tb_package_" + std::to_string(getpid()) + ".exe");
    const Publication p = Build(kStub, SampleFiles());
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(p.File.data()),
                  static_cast<std::streamsize>(p.File.size()));
    }
    {
        const PackageReader reader(std::make_unique<FileSource>(path.string()), kStub.size());
        EXPECT_EQ(reader.ReadEntry(0), SampleFiles()[0].Content);
    }
    std::filesystem::remove(path);
    // The file is gone, so opening must fail with a message naming the path.
    try {
        FileSource missing(path.string());
        ADD_FAILURE() << "opened a removed file";
    } catch (const EPackageError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string() + ": cannot open"), std::string::npos);
    }
    // A named pipe without a writer is refused at once, not waited on.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    try {
        FileSource pipe(path.string());
        ADD_FAILURE() << "opened a named pipe";
    } catch (const EPackageError& e) {
        EXPECT_EQ(std::string(e.what()), path.string() + ": cannot read: not a regular file");
    }
    std::filesystem::remove(path);
}

} // namespace
