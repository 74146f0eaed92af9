// Build-time helper of tb_embed_resources: compresses one file into the
// scrambled stream that LoadPackedResource reads back.
//   tb_pack_resource INPUT OUTPUT
#include "model/bz_stream.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

Bytes ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path);
    return data;
}

// Written beside the target and renamed, so an interrupted build never
// leaves a half stream that a later build would take as up to date.
void WriteWhole(const std::string& path, const Bytes& data) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temp);
            throw std::runtime_error("cannot write " + temp);
        }
    }
    std::filesystem::rename(temp, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tb_pack_resource INPUT OUTPUT\n");
        return 2;
    }
    try {
        const Bytes input = ReadWhole(argv[1]);
        WriteWhole(argv[2], CompressBuffer(input.data(), input.size()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tb_pack_resource: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
