// Reading a publication: where its package starts, the checks of its header
// and lumpinfo, and the decompression of one entry. Every size read from
// the file is checked against the file before it is used, so a damaged or
// hostile file ends in EPackageError, never in a crash or a huge
// allocation.
#pragma once

#include "model/bz_stream.h"
#include "package/package_format.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Random access to the bytes of a publication.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Fills `n` bytes from `offset`; throws EPackageError when they are not
    // all there or cannot be read.
    virtual void Read(std::uint64_t offset, std::uint8_t* dest, std::size_t n) const = 0;
};

// Bytes already in memory; they must outlive the source.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    void Read(std::uint64_t offset, std::uint8_t* dest, std::size_t n) const override;

private:
    std::span<const std::uint8_t> bytes_;
};

// A file on disk, read piecewise; errors name the file.
class FileSource : public ByteSource {
public:
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    std::uint64_t Size() const override { return size_; }
    void Read(std::uint64_t offset, std::uint8_t* dest, std::size_t n) const override;

private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Length of the ELF executable at the start of `source`: the furthest end
// of its ELF header, program headers, segments and section header table.
// A package appended to the executable starts there. Throws EPackageError
// when the bytes do not start with a sound ELF header.
std::uint64_t ElfImageSize(const ByteSource& source);

// Largest uncompressed lumpinfo a reader accepts (far above what a real
// publication needs, far below what would hurt).
inline constexpr std::size_t kMaxLumpinfoSize = 128u << 20;

// Largest entry ReadEntry returns unless told otherwise: every size the
// format can record.
inline constexpr std::size_t kMaxEntrySize = 0xFFFFFFFFu;

class PackageReader {
public:
    // The package whose header starts at `headerOffset`; a package written
    // after a stub of S bytes has its header at offset S. Checks the
    // header, decompresses and parses the lumpinfo and checks that the
    // entries tile the file-data area inside the file.
    PackageReader(std::unique_ptr<ByteSource> source, std::uint64_t headerOffset);

    // The package that follows the ELF executable it is appended to.
    static PackageReader AfterElfImage(std::unique_ptr<ByteSource> source);

    std::uint64_t HeaderOffset() const { return headerOffset_; }
    const PackageHeader& Header() const { return header_; }
    const std::vector<TPakItem>& Items() const { return lumpinfo_.Items; }
    const ViewerStrings& Strings() const { return lumpinfo_.Strings; }
    const TViewerOptions& Options() const { return lumpinfo_.Options; }

    // The decompressed content of entry `index`, which must come out at
    // exactly its recorded Size. An entry recorded larger than `maxSize`
    // is refused before any decompression: a small stream can claim and
    // produce gigabytes.
    std::vector<std::uint8_t> ReadEntry(std::size_t index,
                                        std::size_t maxSize = kMaxEntrySize) const;

    // The same content handed to `sink` piece by piece as it is
    // decompressed, with the same checks, in memory that does not grow
    // with the entry: for checking and extracting entries of any size.
    void StreamEntry(std::size_t index, const ByteSink& sink) const;

    // Entry `index`; throws EPackageError when there is none.
    const TPakItem& Item(std::size_t index) const;

private:
    std::unique_ptr<ByteSource> source_;
    std::uint64_t headerOffset_;
    PackageHeader header_;
    Lumpinfo lumpinfo_;
};
