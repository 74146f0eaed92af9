// Arbitrary bytes as a publication: the package after the ELF image when
// the bytes start with one, otherwise at offset 0; every entry is read.
// Anything but EPackageError escaping is a fault.
#include "package/package_reader.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::uint64_t headerOffset = 0;
    try {
        headerOffset = ElfImageSize(MemorySource(bytes));
    } catch (const EPackageError&) {
    }
    try {
        const PackageReader reader(std::make_unique<MemorySource>(bytes), headerOffset);
        for (std::size_t i = 0; i < reader.Items().size(); ++i) {
            try {
                reader.ReadEntry(i, 1 << 20);
            } catch (const EPackageError&) {
            }
        }
    } catch (const EPackageError&) {
    }
    return 0;
}
