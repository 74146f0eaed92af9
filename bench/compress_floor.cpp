// The physical floor of a one-core build: reads every regular file below
// the given folders and compresses each one separately in memory with
// CompressBuffer, exactly as the build does (reusing the compressor's work
// arrays, as each build worker does), and nothing else: no link rewriting,
// no package, no output file. build_bench.sh times it next to
// the real build.
#include "model/bz_stream.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: compress_floor FOLDER...\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i)
        for (const auto& entry : fs::recursive_directory_iterator(argv[i]))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    BzWorkspace workspace;
    unsigned long long in = 0;
    unsigned long long out = 0;
    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        Bytes content(fs::file_size(file));
        stream.read(reinterpret_cast<char*>(content.data()),
                    static_cast<std::streamsize>(content.size()));
        content.resize(static_cast<std::size_t>(stream.gcount()));
        if (content.empty())
            continue;
        in += content.size();
        out += CompressBuffer(content.data(), content.size(), &workspace).size();
    }
    std::printf("%zu files, %llu bytes in, %llu bytes compressed\n", files.size(), in, out);
    return 0;
}
