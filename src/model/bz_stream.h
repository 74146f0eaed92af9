// Whole-buffer bzip2 compression shared by project files, publications and
// the program's own resources. Streams longer than 3 bytes carry their
// first little-endian 32-bit word XOR-ed with ScrambleWord.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class EBZCompressionError : public std::runtime_error {
public:
    explicit EBZCompressionError(int code);
    int Code() const { return code_; }

private:
    int code_;
};

// Also raised for streams that are truncated, followed by stray bytes, or
// that would decompress past the caller's limit.
class EBZDecompressionError : public std::runtime_error {
public:
    explicit EBZDecompressionError(int code);
    EBZDecompressionError(int code, const char* what);
    int Code() const { return code_; }

private:
    int code_;
};

Bytes CompressBuffer(const std::uint8_t* data, std::size_t size);

// Unscrambles the first word of `data` in place, then decompresses one
// stream that must end exactly at data + size. Never produces more than
// `maxOutput` bytes: a stream that would is an error (decompression bombs).
// `guess` is the expected output size, 0 when unknown.
Bytes DecompressBuffer(std::uint8_t* data, std::size_t size, std::size_t maxOutput,
                       std::size_t guess = 0);
