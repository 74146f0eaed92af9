// Runs a fuzz target over every file of the folders (or files) named on
// the command line, without libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by the fuzz target linked with this file; each call gets one whole input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

static void RunOne(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An unreadable file yields an empty vector, so the target still runs once with size 0.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            // Subfolders are walked too, in no fixed order, and only regular files count.
            for (const auto& e : fs::recursive_directory_iterator(arg))
                if (e.is_regular_file()) {
                    RunOne(e.path());
                    ++count;
                }
        } else {
            RunOne(arg);
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    // Exits with 1 when nothing was replayed, such as no arguments or only empty folders.
    return count > 0 ? 0 : 1;
}
