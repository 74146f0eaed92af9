/*
 * Builds the bytes of a publication from parts already compressed and writes them to a stream.
 * PreparePackage encodes and compresses the lumpinfo and makes the header from its compressed
 * size, so every size and chain check runs before anything is written. WritePackage then writes
 * stub, header, lumpinfo and file data back to back, which puts the header at the stub's size,
 * where the reader looks for it.
 */
#include "package/package_writer.h"

#include "model/bz_stream.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

const char* StepName(PackageWriteStep step) {
    switch (step) {
    case PackageWriteStep::Stub:
        return "viewer stub";
    case PackageWriteStep::Header:
        return "package header";
    case PackageWriteStep::Lumpinfo:
        return "lumpinfo";
    case PackageWriteStep::FileData:
        return "file data";
    }
    // Reached only for a value outside the four named steps.
    return "package";
}

} // namespace

PackageHeader MakePackageHeader(std::uint64_t lumpinfoSize, std::span<const TPakItem> items,
                                std::uint64_t dataSize) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t end = pkg::kHeaderSize + lumpinfoSize + dataSize;
    // end is summed in 64 bits, so an oversized package is refused here before any of the
    // narrowing casts below.
    if (end > kMax || items.size() > kMax)
        throw EPackageError("the package would be " + std::to_string(end) +
                            " bytes long; its 32-bit offsets allow at most " +
                            std::to_string(kMax));
    CheckEntryChain(items, dataSize);
    PackageHeader h;
    h.LumpinfoSize = static_cast<std::uint32_t>(lumpinfoSize);
    // Header size plus lumpinfo size: the equality the reader's constructor demands of DataStart.
    h.DataStart = static_cast<std::uint32_t>(pkg::kHeaderSize + lumpinfoSize);
    h.PackageEnd = static_cast<std::uint32_t>(end);
    h.EntryCount = static_cast<std::uint32_t>(items.size());
    return h;
}

PreparedPackage PreparePackage(const PackageParts& parts) {
    const std::vector<std::uint8_t> plain =
        EncodeLumpinfo(parts.Items, parts.Strings, parts.Options);
    PreparedPackage prepared;
    prepared.Lumpinfo = CompressBuffer(plain.data(), plain.size());
    prepared.Header =
        MakePackageHeader(prepared.Lumpinfo.size(), parts.Items, parts.FileData.size());
    return prepared;
}

std::uint64_t WritePackage(std::ostream& out, const PackageParts& parts,
                           const PreparedPackage& prepared,
                           const std::function<void(PackageWriteStep)>& beforeStep) {
    const PackageHeaderBytes header = EncodePackageHeader(prepared.Header);
    // pieces and steps are parallel arrays: index i pairs a buffer with the step named if its
    // write fails.
    const std::span<const std::uint8_t> pieces[] = {parts.Stub, header, prepared.Lumpinfo,
                                                    parts.FileData};
    const PackageWriteStep steps[] = {PackageWriteStep::Stub, PackageWriteStep::Header,
                                      PackageWriteStep::Lumpinfo, PackageWriteStep::FileData};
    std::uint64_t written = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (beforeStep)
            beforeStep(steps[i]);
        out.write(reinterpret_cast<const char*>(pieces[i].data()),
                  static_cast<std::streamsize>(pieces[i].size()));
        if (!out)
            throw EPackageError(std::string("cannot write the ") + StepName(steps[i]));
        written += pieces[i].size();
    }
    // A failure seen only at flush is reported as the file data, the last piece written.
    out.flush();
    if (!out)
        throw EPackageError("cannot write the file data");
    return written;
}
