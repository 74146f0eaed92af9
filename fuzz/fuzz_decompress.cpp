// Arbitrary bytes as a compressed stream: must decompress within the limit
// or end in EBZDecompressionError.
#include "model/bz_stream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLimit = 1 << 16;
    Bytes input(data, data + size);
    try {
        if (DecompressBuffer(input.data(), input.size(), kLimit).size() > kLimit)
            std::abort();
    } catch (const EBZDecompressionError&) {
    }
    return 0;
}
