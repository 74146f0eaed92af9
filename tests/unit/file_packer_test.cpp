/*
 * Checks how PackItem chooses the bytes for an item whose package name equals the generated skin
 * INI name in PackContext. An item with a Source is read from that disk file, while one without a
 * Source gets genIniText; both come back as compressed streams that Unpack decodes.
 */
#include "builder/file_packer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

Bytes Unpack(PackedFile& packed) {
    // The recorded unpacked size serves as the decode limit, so output longer than recorded is
    // refused.
    return DecompressBuffer(packed.stream.data(), packed.stream.size(), packed.size);
}

// A project file whose package name equals a generated skin name is still
// packed from disk; only items without a source get the generated text.
TEST(FilePacker, DiskFileNamedLikeGeneratedIniIsReadFromDisk) {
    const fs::path dir =
        fs::temp_directory_path() / ("tb_file_packer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path disk = dir / "user.ini";
    std::ofstream(disk, std::ios::binary) << "from disk";

    PackContext context;
    context.genIniName = "VELLUMO\\SKIN_INI\\USER_SKIN_7.INI";
    context.genIniText = "generated";
    context.allowParser = false;

    TSoubor fromDisk;
    fromDisk.Source = disk.string();
    fromDisk.PakName = context.genIniName;
    PackedFile packed = PackItem(fromDisk, context);
    ASSERT_EQ(packed.state, PackedFile::State::Packed);
    const Bytes diskBytes = Unpack(packed);
    EXPECT_EQ(std::string(diskBytes.begin(), diskBytes.end()), "from disk");

    TSoubor generated;
    // No Source is set, so the generated text must be packed instead.
    generated.PakName = context.genIniName;
    packed = PackItem(generated, context);
    ASSERT_EQ(packed.state, PackedFile::State::Packed);
    const Bytes genBytes = Unpack(packed);
    EXPECT_EQ(std::string(genBytes.begin(), genBytes.end()), "generated");

    fs::remove_all(dir);
}

} // namespace
