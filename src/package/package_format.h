// The publication package: what follows the viewer stub in a runnable
// publication. The byte layout is documented in docs/FORMAT.md; this
// header holds its constants and the encode/decode pairs of its two
// structures, the 48-byte header and the (uncompressed) lumpinfo.
//
//   stub | header (48) | compressed lumpinfo (L) | file-data area (N)
//
// Writing lives in package_writer.h, reading and locating in
// package_reader.h.
#pragma once

#include "model/viewer_options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pkg {
inline constexpr std::size_t kHeaderSize = 48;

// Offsets inside the header.
inline constexpr std::size_t kSignatureAt = 0;
inline constexpr std::size_t kMagicAt = 4;
inline constexpr std::size_t kVersionTextAt = 16;
inline constexpr std::size_t kRestSizeAt = 28;
inline constexpr std::size_t kLumpinfoSizeAt = 32;
inline constexpr std::size_t kDataStartAt = 36;
inline constexpr std::size_t kPackageEndAt = 40;
inline constexpr std::size_t kEntryCountAt = 44;

inline constexpr std::string_view kSignature = "PACK";
inline constexpr std::string_view kMagic = "VLBRAMBLEOAK";
inline constexpr std::string_view kVersionText = "VL 8.1"; // zero padded to 12 bytes
inline constexpr std::size_t kSignatureSize = 4;
inline constexpr std::size_t kMagicSize = 12;
inline constexpr std::size_t kVersionTextSize = 12;
// Length of the four masked fields after RestSize.
inline constexpr std::uint32_t kRestSize = 16;

// Each masked field has its own mask, shared with the viewer.
inline constexpr std::uint32_t kLumpinfoSizeMask = 0x3A5C9E17u;
inline constexpr std::uint32_t kDataStartMask = 0xC4E1B25Du;
inline constexpr std::uint32_t kPackageEndMask = 0x5B7D08E3u;
inline constexpr std::uint32_t kEntryCountMask = 0x91F6A34Cu;

// An entry record is a u16 name length, the name, and four u32 fields.
inline constexpr std::size_t kEntryFixedSize = 2 + 4 * 4;
inline constexpr std::size_t kMaxCountedLength = 0xFFFF;
inline constexpr std::size_t kViewerStringCount = 11;

// No compressed stream that yields a byte is shorter than this (bzip2
// itself makes at least 37 bytes for one byte of input); every entry has
// such a stream in the data area.
inline constexpr std::uint32_t kMinEntryStreamSize = 32;

// A project holds at most a million entries; the build adds the
// generated skin INI and picture.
inline constexpr std::uint32_t kMaxEntryCount = 1'000'000 + 2;

// Positions of the viewer strings in the lumpinfo. Note ScrollInfo comes
// before GroupName, unlike the field order of TPak_Texty.
enum ViewerString : std::size_t {
    kFirstShownPakPath = 0,
    kUserDllPakPath = 1,
    kSkinIniUpTo800 = 2,
    kSkinIniUpTo1024 = 3,
    kSkinIniUpTo1152 = 4,
    kSkinIniAbove1152 = 5,
    kExitAsk = 6,
    kScrollInfo = 7,
    kGroupName = 8,
    kHotspotOverSnd = 9,
    kHotspotClickSnd = 10,
};
} // namespace pkg

// A package that cannot be written or read; the message names the problem
// and, when reading, the offset where it was found.
class EPackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The header with its masked fields unmasked. The fixed texts are checked
// when decoding and always written from the constants above.
struct PackageHeader {
    std::uint32_t LumpinfoSize = 0;
    std::uint32_t DataStart = 0;  // from the header start: 48 + LumpinfoSize
    std::uint32_t PackageEnd = 0; // from the header start: DataStart + data area
    std::uint32_t EntryCount = 0;

    bool operator==(const PackageHeader&) const = default;
};

using PackageHeaderBytes = std::array<std::uint8_t, pkg::kHeaderSize>;

PackageHeaderBytes EncodePackageHeader(const PackageHeader& header);
// `bytes` holds 48 bytes found at `fileOffset` (used in messages only).
// Throws EPackageError on a wrong signature, magic, version or rest size.
PackageHeader DecodePackageHeader(const std::uint8_t* bytes, std::uint64_t fileOffset);

// One packed file. In memory the fields keep this order; on disk NameSum
// comes last (see EncodeLumpinfo).
struct TPakItem {
    std::string Name;
    std::uint32_t NameSum = 0;
    std::uint32_t Offset = 0; // from the start of the file-data area
    std::uint32_t PackedSize = 0;
    std::uint32_t Size = 0;

    bool operator==(const TPakItem&) const = default;
};

// Sum of the unsigned byte values of the name, wrapping at 32 bits.
std::uint32_t NameByteSum(std::string_view name);

// Throws EPackageError unless every entry's NameSum matches its name and
// the entries' streams lie back to back from offset 0 and fill exactly
// `dataSize` bytes of file data.
void CheckEntryChain(std::span<const TPakItem> items, std::uint64_t dataSize);

using ViewerStrings = std::array<std::string, pkg::kViewerStringCount>;

struct Lumpinfo {
    std::vector<TPakItem> Items;
    ViewerStrings Strings;
    TViewerOptions Options{};
};

// Zero-filled room the writer starts the lumpinfo with, by entry count, so
// that it rarely grows.
std::size_t LumpinfoStartCapacity(std::size_t entryCount);

// Entry records, the eleven counted strings and the 175-byte options
// block, uncompressed. Throws EPackageError for a name or text longer than
// 65,535 bytes, which its u16 length could not describe.
std::vector<std::uint8_t> EncodeLumpinfo(std::span<const TPakItem> items,
                                         const ViewerStrings& strings,
                                         const TViewerOptions& options);
// Parses an uncompressed lumpinfo of exactly `size` bytes holding
// `entryCount` records. Every length and count is checked against the bytes
// present before anything is allocated for it.
Lumpinfo DecodeLumpinfo(const std::uint8_t* bytes, std::size_t size, std::uint32_t entryCount);
