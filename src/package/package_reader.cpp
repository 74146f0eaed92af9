/*
 * Gives byte access to a publication in memory or on disk, finds where an appended package starts
 * by measuring the ELF image in front of it, and reads and checks that package. The PackageReader
 * constructor reads the header, checks its fields against each other and the file size,
 * decompresses the lumpinfo under a size bound and checks the entry chain. StreamEntry and
 * ReadEntry then locate an entry from the header offset, the data start and the entry's offset,
 * and decompress it piece by piece. Offsets and lengths are tested with Inside or by a
 * ByteSource::Read, which tests them itself.
 */
#include "package/package_reader.h"

#include "model/bz_stream.h"
#include "model/record_layout.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A first guess for an entry's output: its recorded size, but no more than
// a generous compression ratio allows, so a hostile size field does not buy
// a huge allocation up front; a real file beyond the ratio just grows.
constexpr std::uint64_t kEntryGuessRatio = 32;

std::string N(std::uint64_t v) {
    return std::to_string(v);
}

// True when [offset, offset + n) lies inside `size` bytes, without
// overflowing on hostile values.
bool Inside(std::uint64_t offset, std::uint64_t n, std::uint64_t size) {
    // Written as a subtraction so nothing can wrap: with size 100, offset 90 and n 20 the test is
    // 20 <= 10, false; offset equal to size with n 0 is inside.
    return offset <= size && n <= size - offset;
}

std::vector<std::uint8_t> ReadBytes(const ByteSource& source, std::uint64_t offset, std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    source.Read(offset, bytes.data(), n);
    return bytes;
}

// Field access in the byte order the ELF header declares.
class ElfFields {
public:
    ElfFields(const std::uint8_t* bytes, bool bigEndian) : bytes_(bytes), big_(bigEndian) {}
    // Builds the value most significant byte first: big-endian takes the bytes in order,
    // little-endian from the last one back, so little-endian {0x34, 0x12} of width 2 gives 0x1234.
    std::uint64_t At(std::size_t offset, std::size_t width) const {
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t k = big_ ? i : width - 1 - i;
            v = (v << 8) | bytes_[offset + k];
        }
        return v;
    }

private:
    const std::uint8_t* bytes_;
    bool big_;
};

// Where the fields sit in the 32- and 64-bit forms of the ELF structures.
struct ElfLayout {
    // kElf32 and kElf64 list their values in member order, so a new member must be inserted at the
    // same place in both.
    std::size_t headerSize, word;
    std::size_t phoff, shoff, phentsize, phnum, shentsize, shnum;
    std::size_t phEntry, pOffset, pFilesz;
    std::size_t shEntry, shSize;
};
constexpr ElfLayout kElf32{52, 4, 28, 32, 42, 44, 46, 48, 32, 4, 16, 40, 20};
constexpr ElfLayout kElf64{64, 8, 32, 40, 54, 56, 58, 60, 56, 8, 32, 64, 32};

// The end of a table of `count` entries of `entSize` bytes at `offset`,
// checked against the file.
std::uint64_t TableEnd(std::uint64_t offset, std::uint64_t count, std::uint64_t entSize,
                       std::size_t minEntSize, std::uint64_t fileSize, const char* what) {
    // No table means nothing to cover: returning 0 leaves the caller's std::max unchanged,
    // whatever the offset holds.
    if (count == 0)
        return 0;
    // An entry must hold every field the caller reads, since ElfImageSize reads minEntSize bytes
    // at the start of each entry.
    if (entSize < minEntSize)
        throw EPackageError(std::string("not an executable: ELF ") + what + " entries are " +
                            N(entSize) + " bytes, expected at least " + N(minEntSize));
    // Dividing first keeps count * entSize from wrapping: with entSize 56 and a file of 1000 bytes
    // at most 17 entries pass, and only then is the product formed and checked.
    if (count > fileSize / entSize || !Inside(offset, count * entSize, fileSize))
        throw EPackageError(std::string("not an executable: ELF ") + what + " at offset " +
                            N(offset) + " runs past the end of the file (" + N(fileSize) +
                            " bytes)");
    return offset + count * entSize;
}

} // namespace

void MemorySource::Read(std::uint64_t offset, std::uint8_t* dest, std::size_t n) const {
    if (!Inside(offset, n, bytes_.size()))
        throw EPackageError("cannot read " + N(n) + " bytes at offset " + N(offset) +
                            ": the data has only " + N(bytes_.size()) + " bytes");
    // An empty span may have a null data(), and memcpy is not to be given null even for zero
    // bytes.
    if (n != 0)
        std::memcpy(dest, bytes_.data() + offset, n);
}

FileSource::FileSource(const std::string& path) : path_(path) {
    // O_NONBLOCK: a named pipe would otherwise hold the open until some
    // writer appears; it is refused below like any file that is not regular.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        throw EPackageError(path + ": cannot open: " + std::strerror(errno));
    struct stat st {};
    const bool statted = ::fstat(fd_, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        // The reason is taken before close, which could otherwise overwrite errno.
        const std::string reason = statted ? "not a regular file" : std::strerror(errno);
        ::close(fd_);
        throw EPackageError(path + ": cannot read: " + reason);
    }
    // The size is fixed here and Read checks against it, so a file that shrinks later shows up as
    // a short read.
    size_ = static_cast<std::uint64_t>(st.st_size);
}

FileSource::~FileSource() {
    ::close(fd_);
}

void FileSource::Read(std::uint64_t offset, std::uint8_t* dest, std::size_t n) const {
    if (!Inside(offset, n, size_))
        throw EPackageError(path_ + ": cannot read " + N(n) + " bytes at offset " + N(offset) +
                            ": the file has only " + N(size_) + " bytes");
    while (n > 0) {
        // pread may return fewer bytes than asked, so the loop advances dest and offset by what
        // came back until n is zero; pread leaves the descriptor's position alone, so Read keeps
        // no state between calls.
        const ssize_t got = ::pread(fd_, dest, n, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes before n is met means the file ended below the size recorded at open.
        if (got <= 0)
            throw EPackageError(path_ + ": cannot read at offset " + N(offset) + ": " +
                                (got < 0 ? std::strerror(errno) : "file shrank"));
        dest += got;
        offset += static_cast<std::uint64_t>(got);
        n -= static_cast<std::size_t>(got);
    }
}

std::uint64_t ElfImageSize(const ByteSource& source) {
    const std::uint64_t fileSize = source.Size();
    std::uint8_t ident[16] = {};
    if (fileSize < sizeof ident)
        throw EPackageError("not an executable: " + N(fileSize) +
                            " bytes are too few for an ELF header");
    // Only the 16 identification bytes are read first, because their class byte decides how long
    // the rest of the header is.
    source.Read(0, ident, sizeof ident);
    if (std::memcmp(ident,
                    "\x7F"
                    "ELF",
                    4) != 0)
        throw EPackageError("not an executable: no ELF signature at offset 0");
    // Byte 4 picks the 32-bit (1) or 64-bit (2) layout and byte 5 little-endian (1) or big-endian
    // (2) fields; anything else is refused before any field is read.
    if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
        throw EPackageError("not an executable: unknown ELF class or byte order at offset 4");
    const ElfLayout& L = ident[4] == 1 ? kElf32 : kElf64;
    if (fileSize < L.headerSize)
        throw EPackageError("not an executable: the ELF header is cut short");
    const std::vector<std::uint8_t> header = ReadBytes(source, 0, L.headerSize);
    const bool big = ident[5] == 2;
    const ElfFields h(header.data(), big);

    const std::uint64_t phoff = h.At(L.phoff, L.word);
    const std::uint64_t phentsize = h.At(L.phentsize, 2);
    const std::uint64_t phnum = h.At(L.phnum, 2);
    const std::uint64_t shoff = h.At(L.shoff, L.word);
    const std::uint64_t shentsize = h.At(L.shentsize, 2);
    std::uint64_t shnum = h.At(L.shnum, 2);

    // end starts at the header itself and only grows, so a file with no tables measures as just
    // its header.
    std::uint64_t end = L.headerSize;
    end = std::max(end, TableEnd(phoff, phnum, phentsize, L.phEntry, fileSize, "program headers"));
    // One buffer serves both kinds of entry, sized to the larger, so each Read of L.phEntry or
    // L.shEntry bytes fits.
    std::vector<std::uint8_t> entry(std::max(L.phEntry, L.shEntry));
    for (std::uint64_t i = 0; i < phnum; ++i) {
        // TableEnd has shown that all phnum entries of phentsize bytes lie inside the file and
        // that phentsize is at least L.phEntry.
        source.Read(phoff + i * phentsize, entry.data(), L.phEntry);
        const ElfFields p(entry.data(), big);
        const std::uint64_t offset = p.At(L.pOffset, L.word);
        const std::uint64_t size = p.At(L.pFilesz, L.word);
        // A segment claiming bytes beyond the file is refused, so end never passes fileSize and
        // offset + size cannot wrap.
        if (!Inside(offset, size, fileSize))
            throw EPackageError("not an executable: ELF segment " + N(i) +
                                " runs past the end of the file");
        end = std::max(end, offset + size);
    }
    // With very many sections the count lives in the first section header.
    if (shnum == 0 && shoff != 0) {
        // Only the check matters here: it proves one header fits before that first entry is read.
        TableEnd(shoff, 1, shentsize, L.shEntry, fileSize, "section headers");
        source.Read(shoff, entry.data(), L.shEntry);
        shnum = ElfFields(entry.data(), big).At(L.shSize, L.word);
    }
    // The section table is checked with the count that may have just been taken from its first
    // entry.
    return std::max(end, TableEnd(shoff, shnum, shentsize, L.shEntry, fileSize, "section headers"));
}

PackageReader PackageReader::AfterElfImage(std::unique_ptr<ByteSource> source) {
    const std::uint64_t at = ElfImageSize(*source);
    return PackageReader(std::move(source), at);
}

PackageReader::PackageReader(std::unique_ptr<ByteSource> source, std::uint64_t headerOffset)
    : source_(std::move(source)), headerOffset_(headerOffset) {
    const std::uint64_t fileSize = source_->Size();
    if (!Inside(headerOffset, pkg::kHeaderSize, fileSize))
        throw EPackageError("not a publication: no room for a package header at offset " +
                            N(headerOffset) + " in " + N(fileSize) + " bytes");
    PackageHeaderBytes raw{};
    source_->Read(headerOffset, raw.data(), raw.size());
    header_ = DecodePackageHeader(raw.data(), headerOffset);

    const PackageHeader& h = header_;
    // The lumpinfo must fill exactly the gap between header and file data; with the next two
    // checks this keeps LumpinfoSize below PackageEnd and so inside the file, which the ReadBytes
    // of the packed lumpinfo relies on.
    if (std::uint64_t{h.DataStart} != pkg::kHeaderSize + h.LumpinfoSize)
        throw EPackageError("damaged header at offset " + N(headerOffset) + ": data start " +
                            N(h.DataStart) + ", expected 48 + lumpinfo size " + N(h.LumpinfoSize));
    if (h.PackageEnd < h.DataStart)
        throw EPackageError("damaged header at offset " + N(headerOffset) + ": package end " +
                            N(h.PackageEnd) + " lies before data start " + N(h.DataStart));
    // PackageEnd counts from the header, not from the start of the file.
    if (!Inside(headerOffset, h.PackageEnd, fileSize))
        throw EPackageError("truncated publication: the package ends at offset " +
                            N(headerOffset + h.PackageEnd) + ", the file has " + N(fileSize) +
                            " bytes");

    // Every entry has a stream of its own in the data area (empty files
    // are never packed), so the area's size bounds the count before the
    // lumpinfo is decompressed.
    const std::uint64_t dataArea = h.PackageEnd - h.DataStart;
    // Dividing rather than multiplying keeps the test from wrapping; an empty data area allows no
    // entries at all.
    if (h.EntryCount > dataArea / pkg::kMinEntryStreamSize)
        throw EPackageError("damaged header at offset " + N(headerOffset) + ": " + N(h.EntryCount) +
                            " entries cannot fit in a data area of " + N(dataArea) +
                            " bytes (each stream takes at least " + N(pkg::kMinEntryStreamSize) +
                            ")");
    if (h.EntryCount > pkg::kMaxEntryCount)
        throw EPackageError("damaged header at offset " + N(headerOffset) + ": " + N(h.EntryCount) +
                            " entries, more than the " + N(pkg::kMaxEntryCount) +
                            " a publication can hold");

    // The lumpinfo cannot be longer than the records, strings and block its
    // entry count allows, nor than any sane publication needs.
    const std::uint64_t describable =
        std::uint64_t{h.EntryCount} * (pkg::kEntryFixedSize + pkg::kMaxCountedLength) +
        pkg::kViewerStringCount * (2 + pkg::kMaxCountedLength) + layout::kViewerOptionsSize;
    // The smaller of the count-based limit and kMaxLumpinfoSize, which always fits the size_t
    // cast, is handed to DecompressMeasured as its output limit.
    const std::size_t bound =
        static_cast<std::size_t>(std::min<std::uint64_t>(describable, kMaxLumpinfoSize));
    std::vector<std::uint8_t> packed =
        ReadBytes(*source_, headerOffset + pkg::kHeaderSize, h.LumpinfoSize);
    std::vector<std::uint8_t> plain;
    try {
        // Only decompression errors are reworded here with the lumpinfo's offset; other exceptions
        // pass through unchanged.
        plain = DecompressMeasured(packed.data(), packed.size(), bound);
    } catch (const EBZDecompressionError& e) {
        throw EPackageError("damaged lumpinfo at offset " + N(headerOffset + pkg::kHeaderSize) +
                            ": " + e.what());
    }
    lumpinfo_ = DecodeLumpinfo(plain.data(), plain.size(), h.EntryCount);
    // The same chain check MakePackageHeader runs before writing, here against the data area
    // between DataStart and PackageEnd.
    CheckEntryChain(lumpinfo_.Items, h.PackageEnd - h.DataStart);
}

const TPakItem& PackageReader::Item(std::size_t index) const {
    if (index >= lumpinfo_.Items.size())
        throw EPackageError("no entry " + N(index) + "; the package has " +
                            N(lumpinfo_.Items.size()));
    return lumpinfo_.Items[index];
}

void PackageReader::StreamEntry(std::size_t index, const ByteSink& sink) const {
    const TPakItem& item = Item(index);
    // Offset counts from the data area, which lies DataStart bytes after the header; adding
    // headerOffset_ gives the position in the file.
    const std::uint64_t at = headerOffset_ + header_.DataStart + item.Offset;
    // The stream is read in pieces too: a hostile PackedSize may be
    // the size of a (sparse) file of gigabytes.
    constexpr std::size_t kReadPiece = std::size_t{1} << 20;
    // The buffer holds at most 1 MiB and is empty for a zero PackedSize, in which case the loop
    // does not run and only Finish is called.
    std::vector<std::uint8_t> packed(std::min<std::size_t>(item.PackedSize, kReadPiece));
    std::uint64_t produced = 0;
    try {
        BzStreamDecompressor decompressor(item.PackedSize, item.Size);
        for (std::uint64_t done = 0; done < item.PackedSize;) {
            // Every piece is a full buffer but the last: a PackedSize of 2.5 MiB is read as 1 MiB,
            // 1 MiB and 0.5 MiB.
            const std::size_t n = static_cast<std::size_t>(
                std::min<std::uint64_t>(packed.size(), item.PackedSize - done));
            source_->Read(at + done, packed.data(), n);
            decompressor.Feed(packed.data(), n, sink);
            done += n;
        }
        produced = decompressor.Finish();
    } catch (const EBZDecompressionError& e) {
        throw EPackageError("damaged entry " + item.Name + " at offset " + N(at) + ": " + e.what());
    }
    // The size test sits after Finish and outside the try, so a stream that decodes without error
    // but to another length is still refused.
    if (produced != item.Size)
        throw EPackageError("damaged entry " + item.Name + " at offset " + N(at) +
                            ": decompressed to " + N(produced) + " bytes, expected " +
                            N(item.Size));
}

std::vector<std::uint8_t> PackageReader::ReadEntry(std::size_t index, std::size_t maxSize) const {
    const TPakItem& item = Item(index);
    if (item.Size > maxSize)
        throw EPackageError("entry " + item.Name + " is " + N(item.Size) +
                            " bytes long, more than the limit of " + N(maxSize));
    std::vector<std::uint8_t> content;
    // The reservation is Size capped at 32 times PackedSize plus kBzGrowthStep: a Size of
    // 1000000000 with a PackedSize of 1000 reserves 32000 + kBzGrowthStep bytes, and the vector
    // grows as real output arrives.
    content.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(
        item.Size, std::uint64_t{item.PackedSize} * kEntryGuessRatio + kBzGrowthStep)));
    StreamEntry(index, [&](const std::uint8_t* data, std::size_t n) {
        content.insert(content.end(), data, data + n);
    });
    return content;
}
