// Writing a publication: the checks that keep a package from being written
// corrupt, the compressed lumpinfo and the header, and the write of stub,
// header, lumpinfo and file data in file order.
#pragma once

#include "package/package_format.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <vector>

// What the build engine holds once every file is compressed.
struct PackageParts {
    std::span<const std::uint8_t> Stub;
    std::span<const TPakItem> Items; // in file-data order
    ViewerStrings Strings;
    TViewerOptions Options{};
    std::span<const std::uint8_t> FileData; // every compressed stream, back to back
};

// The header and the compressed lumpinfo, ready to be written after the
// stub.
struct PreparedPackage {
    PackageHeader Header;
    std::vector<std::uint8_t> Lumpinfo;
};

// Fills the header for a compressed lumpinfo of `lumpinfoSize` bytes in
// front of a file-data area of `dataSize` bytes. Throws EPackageError when
// an entry's name sum is wrong, the offsets do not chain back to back over
// the whole area, or the package end does not fit its 32-bit field.
PackageHeader MakePackageHeader(std::uint64_t lumpinfoSize, std::span<const TPakItem> items,
                                std::uint64_t dataSize);

// Checks the parts and compresses their lumpinfo; nothing is written, so a
// refused package leaves no file behind.
PreparedPackage PreparePackage(const PackageParts& parts);

enum class PackageWriteStep { Stub, Header, Lumpinfo, FileData };

// Writes stub, header, lumpinfo and file data in that order, calling
// `beforeStep` (when set) ahead of each so a caller can log progress.
// Returns the number of bytes written; throws EPackageError naming the step
// whose write failed.
std::uint64_t WritePackage(std::ostream& out, const PackageParts& parts,
                           const PreparedPackage& prepared,
                           const std::function<void(PackageWriteStep)>& beforeStep = {});
