// Small publications for the viewer's tests, written with the package
// writer: a stub (any bytes, or a real ELF program) followed by a package
// of the given files.
#pragma once

#include "model/bz_stream.h"
#include "model/project_model.h"
#include "package/package_writer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testpub {

// One entry of the publication; content is the raw text, and Bytes compresses it.
struct File {
    std::string name; // package name: upper case, "\" between folders
    std::string content;
};

struct Spec {
    std::vector<std::uint8_t> stub;
    std::vector<File> files;
    ViewerStrings strings;
    TViewerOptions options{};
};

// Viewer settings start from their defaults, and only the exit question text is set; the stub and
// the file list start empty.
inline Spec DefaultSpec() {
    Spec spec;
    InitViewerSettings(spec.options);
    spec.strings[pkg::kExitAsk] = "Vellumo";
    return spec;
}

// Each file is compressed on its own and the packed pieces are appended one after another, so each
// item's offset is the data length before it: files packing to 10 and 7 bytes get offsets 0 and
// 10.
inline std::vector<std::uint8_t> Bytes(const Spec& spec) {
    std::vector<TPakItem> items;
    std::vector<std::uint8_t> data;
    for (const File& f : spec.files) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(f.content.data());
        const ::Bytes packed = CompressBuffer(raw, f.content.size());
        // Item fields: name, NameByteSum of the name, offset into data, packed size, original
        // size.
        items.push_back({f.name, NameByteSum(f.name), static_cast<std::uint32_t>(data.size()),
                         static_cast<std::uint32_t>(packed.size()),
                         static_cast<std::uint32_t>(f.content.size())});
        data.insert(data.end(), packed.begin(), packed.end());
    }
    const PackageParts parts{spec.stub, items, spec.strings, spec.options, data};
    const PreparedPackage prepared = PreparePackage(parts);
    std::ostringstream out;
    // The package is prepared from the parts and written into a string stream, which is then
    // copied out as the byte vector.
    WritePackage(out, parts, prepared);
    const std::string text = out.str();
    return {text.begin(), text.end()};
}

inline void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // trunc makes a shorter publication fully replace a longer one written earlier at the same
    // path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh empty folder below the system's temporary folder.
inline std::filesystem::path TempDir(const std::string& tag) {
    // The counter is shared by every call in the process, so two calls with the same tag still get
    // distinct folders such as vellumo-view-4242-1 and vellumo-view-4242-2.
    static int counter = 0;
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("vellumo-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Anything left at the same path by an earlier run is cleared, so the folder is empty; this
    // overload throws if removal fails.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace testpub
