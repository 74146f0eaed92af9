/*
 * Encodes and decodes the 48-byte package header and the uncompressed lumpinfo. The header holds
 * fixed texts and four little-endian u32 fields, each XORed with its own mask; decoding checks the
 * texts and the rest size before unmasking. The lumpinfo is written through LumpinfoWriter, which
 * refuses lengths a u16 cannot hold. It is read through LumpinfoCursor, which bounds-checks every
 * read and names the failing field with a FieldName. CheckEntryChain separately checks entry
 * records against their names and the data area size.
 */
#include "package/package_format.h"

#include "model/record_layout.h"

#include <cstring>

namespace {

// Little-endian whatever the host byte order: 0x12345678 is stored as 78 56 34 12.
void PutU32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
    return v;
}

// Compares a fixed text field, zero padded to `width`.
void ExpectText(const std::uint8_t* bytes, std::size_t at, std::string_view text, std::size_t width,
                const char* field, std::uint64_t fileOffset) {
    // The text is padded with zeros to the field width, so the field must also be zero after the
    // text. For example "VL 8.1" is compared as its six characters plus six zero bytes.
    std::string expected(text);
    expected.resize(width, '\0');
    if (std::memcmp(bytes + at, expected.data(), width) != 0)
        throw EPackageError("not a publication: bad " + std::string(field) + " at offset " +
                            std::to_string(fileOffset + at) + " (expected \"" + std::string(text) +
                            "\")");
}

// Names a field in messages; the text is only built when something fails,
// so long lumpinfos do not pay for it per field.
struct FieldName {
    const char* prefix;
    // An index of -1 leaves the number out. {"entry", 3, " name"} describes itself as "entry 3
    // name", while {"viewer options block"} is just that text.
    std::int64_t index = -1;
    const char* suffix = "";

    std::string Describe() const {
        return prefix + (index >= 0 ? " " + std::to_string(index) : std::string()) + suffix;
    }
};

std::string EntryName(std::size_t i, const TPakItem& item) {
    // Only the first 64 bytes of the name go into messages, so a huge name does not make a huge
    // message.
    return "entry " + std::to_string(i) + " (" + item.Name.substr(0, 64) + ")";
}

// Appends to the growing lumpinfo; the counted forms refuse what a u16
// length cannot describe instead of writing a corrupt length.
class LumpinfoWriter {
public:
    explicit LumpinfoWriter(std::size_t capacity) { out_.reserve(capacity); }

    void Counted(std::string_view text, const FieldName& field) {
        // The check comes before any byte is appended, so a refused field leaves the buffer as it
        // was.
        if (text.size() > pkg::kMaxCountedLength)
            throw EPackageError(field.Describe() + " is " + std::to_string(text.size()) +
                                " bytes long; the package allows at most " +
                                std::to_string(pkg::kMaxCountedLength));
        U16(static_cast<std::uint16_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
    }
    void U32(std::uint32_t v) {
        std::uint8_t b[4];
        PutU32(b, v);
        out_.insert(out_.end(), b, b + 4);
    }
    void Raw(const std::uint8_t* bytes, std::size_t n) {
        out_.insert(out_.end(), bytes, bytes + n);
    }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    void U16(std::uint16_t v) {
        out_.push_back(static_cast<std::uint8_t>(v));
        out_.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    std::vector<std::uint8_t> out_;
};

// Walks the decompressed lumpinfo; every read is checked against its end
// and failures name the offset inside the lumpinfo.
class LumpinfoCursor {
public:
    LumpinfoCursor(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    std::size_t Left() const { return size_ - pos_; }
    std::size_t Pos() const { return pos_; }

    void Need(std::size_t n, const FieldName& field) const {
        // Comparing n with what is left, rather than pos + n with the size, cannot overflow even
        // for a huge n.
        if (n > Left())
            throw EPackageError("lumpinfo is truncated: " + field.Describe() +
                                " at lumpinfo offset " + std::to_string(pos_) + " needs " +
                                std::to_string(n) + " bytes, " + std::to_string(Left()) + " left");
    }
    std::uint32_t U32(const FieldName& field) {
        Need(4, field);
        const std::uint32_t v = GetU32(bytes_ + pos_);
        pos_ += 4;
        return v;
    }
    std::string Counted(const FieldName& field) {
        Need(2, field);
        // A u16 length, low byte first, read only after two bytes are known to be there. The text
        // itself is then checked against what remains.
        const std::size_t n = bytes_[pos_] | (std::size_t{bytes_[pos_ + 1]} << 8);
        pos_ += 2;
        Need(n, field);
        std::string text(reinterpret_cast<const char*>(bytes_ + pos_), n);
        pos_ += n;
        return text;
    }
    // Returns a pointer into the caller's buffer rather than a copy, so it is valid only as long
    // as that buffer is.
    const std::uint8_t* Take(std::size_t n, const FieldName& field) {
        Need(n, field);
        const std::uint8_t* at = bytes_ + pos_;
        pos_ += n;
        return at;
    }

private:
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace

PackageHeaderBytes EncodePackageHeader(const PackageHeader& header) {
    // Zero-initialised, so the bytes after the version text read back as the zero padding
    // DecodePackageHeader expects.
    PackageHeaderBytes b{};
    std::memcpy(b.data() + pkg::kSignatureAt, pkg::kSignature.data(), pkg::kSignatureSize);
    std::memcpy(b.data() + pkg::kMagicAt, pkg::kMagic.data(), pkg::kMagicSize);
    std::memcpy(b.data() + pkg::kVersionTextAt, pkg::kVersionText.data(), pkg::kVersionText.size());
    PutU32(b.data() + pkg::kRestSizeAt, pkg::kRestSize);
    // XOR with the field's mask. The reader XORs with the same mask to get the value back.
    PutU32(b.data() + pkg::kLumpinfoSizeAt, header.LumpinfoSize ^ pkg::kLumpinfoSizeMask);
    PutU32(b.data() + pkg::kDataStartAt, header.DataStart ^ pkg::kDataStartMask);
    PutU32(b.data() + pkg::kPackageEndAt, header.PackageEnd ^ pkg::kPackageEndMask);
    PutU32(b.data() + pkg::kEntryCountAt, header.EntryCount ^ pkg::kEntryCountMask);
    return b;
}

PackageHeader DecodePackageHeader(const std::uint8_t* bytes, std::uint64_t fileOffset) {
    ExpectText(bytes, pkg::kSignatureAt, pkg::kSignature, pkg::kSignatureSize, "signature",
               fileOffset);
    ExpectText(bytes, pkg::kMagicAt, pkg::kMagic, pkg::kMagicSize, "magic", fileOffset);
    ExpectText(bytes, pkg::kVersionTextAt, pkg::kVersionText, pkg::kVersionTextSize, "version text",
               fileOffset);
    // The fixed texts and the rest size are all checked before any masked field is read. A file
    // that is not a publication therefore fails at the first fixed field that differs.
    const std::uint32_t rest = GetU32(bytes + pkg::kRestSizeAt);
    if (rest != pkg::kRestSize)
        throw EPackageError("not a publication: rest size " + std::to_string(rest) + " at offset " +
                            std::to_string(fileOffset + pkg::kRestSizeAt) + " (expected " +
                            std::to_string(pkg::kRestSize) + ")");
    PackageHeader h;
    h.LumpinfoSize = GetU32(bytes + pkg::kLumpinfoSizeAt) ^ pkg::kLumpinfoSizeMask;
    h.DataStart = GetU32(bytes + pkg::kDataStartAt) ^ pkg::kDataStartMask;
    h.PackageEnd = GetU32(bytes + pkg::kPackageEndAt) ^ pkg::kPackageEndMask;
    h.EntryCount = GetU32(bytes + pkg::kEntryCountAt) ^ pkg::kEntryCountMask;
    return h;
}

std::uint32_t NameByteSum(std::string_view name) {
    // For example "ab" sums to 97 + 98 = 195.
    std::uint32_t sum = 0;
    for (char c : name)
        sum += static_cast<unsigned char>(c);
    return sum;
}

void CheckEntryChain(std::span<const TPakItem> items, std::uint64_t dataSize) {
    // Kept in 64 bits, so summing the u32 packed sizes does not wrap as 32-bit arithmetic could.
    std::uint64_t running = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPakItem& item = items[i];
        if (item.NameSum != NameByteSum(item.Name))
            throw EPackageError(EntryName(i, item) + " has name sum " +
                                std::to_string(item.NameSum) + ", expected " +
                                std::to_string(NameByteSum(item.Name)));
        // Each stream must start where the previous one ended. For example, packed sizes 40 and 50
        // need offsets 0 and 40 and a data area of exactly 90 bytes. The first entry that breaks
        // this is the one reported.
        if (item.Offset != running)
            throw EPackageError(EntryName(i, item) + " has offset " + std::to_string(item.Offset) +
                                ", expected " + std::to_string(running));
        running += item.PackedSize;
    }
    if (running != dataSize)
        throw EPackageError("the entries describe " + std::to_string(running) +
                            " bytes of file data, but the data area holds " +
                            std::to_string(dataSize));
}

std::size_t LumpinfoStartCapacity(std::size_t entryCount) {
    // Up to 1000 entries start with 256 KiB, up to 2000 with 512 KiB, and larger counts with 1
    // MiB.
    if (entryCount > 2000)
        return 1'048'576;
    if (entryCount > 1000)
        return 524'288;
    return 262'144;
}

std::vector<std::uint8_t> EncodeLumpinfo(std::span<const TPakItem> items,
                                         const ViewerStrings& strings,
                                         const TViewerOptions& options) {
    LumpinfoWriter w(LumpinfoStartCapacity(items.size()));
    // Each record is written as name, Offset, PackedSize, Size and NameSum, the order
    // DecodeLumpinfo reads them in.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPakItem& item = items[i];
        w.Counted(item.Name, {"name of entry", static_cast<std::int64_t>(i)});
        w.U32(item.Offset);
        w.U32(item.PackedSize);
        w.U32(item.Size);
        w.U32(item.NameSum);
    }
    for (std::size_t i = 0; i < strings.size(); ++i)
        w.Counted(strings[i], {"viewer string", static_cast<std::int64_t>(i + 1)});
    const ViewerOptionsBytes block = EncodeViewerOptions(options);
    w.Raw(block.data(), block.size());
    return w.Take();
}

Lumpinfo DecodeLumpinfo(const std::uint8_t* bytes, std::size_t size, std::uint32_t entryCount) {
    LumpinfoCursor in(bytes, size);
    // A hostile count must not reserve more records than the bytes could
    // ever hold.
    const std::size_t room = size / pkg::kEntryFixedSize;
    if (entryCount > room)
        throw EPackageError("entry count " + std::to_string(entryCount) +
                            " cannot fit in a lumpinfo of " + std::to_string(size) + " bytes");
    Lumpinfo info;
    info.Items.reserve(entryCount);
    for (std::uint32_t i = 0; i < entryCount; ++i) {
        const std::int64_t at = i;
        TPakItem item;
        item.Name = in.Counted({"entry", at, " name"});
        if (item.Name.empty())
            throw EPackageError("entry " + std::to_string(i) + " has an empty name");
        item.Offset = in.U32({"entry", at, " offset"});
        item.PackedSize = in.U32({"entry", at, " packed size"});
        item.Size = in.U32({"entry", at, " size"});
        item.NameSum = in.U32({"entry", at, " name sum"});
        info.Items.push_back(std::move(item));
    }
    // The eleven strings follow the entries in the fixed ViewerString order.
    for (std::size_t i = 0; i < info.Strings.size(); ++i)
        info.Strings[i] = in.Counted({"viewer string", static_cast<std::int64_t>(i + 1)});
    info.Options =
        DecodeViewerOptions(in.Take(layout::kViewerOptionsSize, {"viewer options block"}));
    // The options block must come last. Any byte after it means the given size and the content
    // disagree.
    if (in.Left() != 0)
        throw EPackageError(std::to_string(in.Left()) +
                            " stray bytes after the viewer options block at lumpinfo offset " +
                            std::to_string(in.Pos()));
    return info;
}
