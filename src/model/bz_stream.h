// Whole-buffer bzip2 compression shared by project files, publications and
// the program's own resources. Streams longer than 3 bytes carry their
// first little-endian 32-bit word XOR-ed with ScrambleWord.
//
// There is deliberately no second decompression call writing into some
// other growing container: callers that keep the result elsewhere (the
// resource loaders, the package reader) take the returned Bytes and move
// them into their own storage. Growth, bounds and unscrambling stay in one
// place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Shared by every writer and reader of compressed streams and by the
// viewer; changing it makes every existing project and publication
// unreadable.
inline constexpr std::uint32_t ScrambleWord = 0x6C1E93B5u;

// bzip2's own block size 9 and the fixed growth step of both calls.
inline constexpr int kBzBlockSize100k = 9;
inline constexpr std::size_t kBzGrowthStep = 256;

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

// XORs the first four bytes (a little-endian word) with ScrambleWord when
// there are more than 3 bytes; applying it twice gives the bytes back.
void ToggleScrambleWord(std::uint8_t* data, std::size_t size);

// The compressor's work arrays (about 7.5 MB at block size 9), kept from
// one stream to the next. Getting them fresh for every stream costs up to
// a fifth of the time on small files; a thread that compresses many
// buffers keeps one workspace and passes it to every call. One call at a
// time may use a workspace.
class BzWorkspace {
public:
    BzWorkspace() = default;
    ~BzWorkspace();
    BzWorkspace(const BzWorkspace&) = delete;
    BzWorkspace& operator=(const BzWorkspace&) = delete;

    // The library's allocation calls: a kept block of exactly that size
    // when one is free, otherwise a new one (null when memory runs out).
    void* Allocate(std::size_t size);
    void Release(void* block);

private:
    struct Block {
        void* data;
        std::size_t size;
        bool inUse;
    };
    std::vector<Block> blocks_;
};

// One complete, scrambled stream (block size 9, default work factor).
// With a workspace the bytes are the same; only the work arrays are reused.
Bytes CompressBuffer(const std::uint8_t* data, std::size_t size, BzWorkspace* workspace = nullptr);

// Receives decompressed bytes piece by piece; it may throw to stop.
using ByteSink = std::function<void(const std::uint8_t* data, std::size_t size)>;

// Decompresses one stream handed over in pieces and passes the output on
// in pieces of at most kBzOutputPiece bytes, so memory stays flat however
// far a small stream expands. The checks are those of DecompressBuffer.
class BzStreamDecompressor {
public:
    // `length` is the whole stream's length: its first word is unscrambled
    // as it passes when the length is above 3 (unless `scrambled` is
    // false, for input the caller has unscrambled itself). More output
    // than `maxOutput` is an error.
    BzStreamDecompressor(std::uint64_t length, std::uint64_t maxOutput, bool scrambled = true);
    ~BzStreamDecompressor();
    BzStreamDecompressor(const BzStreamDecompressor&) = delete;
    BzStreamDecompressor& operator=(const BzStreamDecompressor&) = delete;

    // The next piece of the stream, in order.
    void Feed(const std::uint8_t* data, std::size_t size, const ByteSink& sink);
    // After the last piece: the stream must have ended exactly there.
    // Gives the number of bytes produced.
    std::uint64_t Finish() const;

private:
    void FeedPlain(const std::uint8_t* data, std::size_t size, const ByteSink& sink);

    struct State;
    std::unique_ptr<State> state_;
};

inline constexpr std::size_t kBzOutputPiece = std::size_t{256} << 10;

// Unscrambles the first word of `data` in place, then decompresses one
// stream that must end exactly at data + size. Never produces or allocates
// more than `maxOutput` bytes: a stream that would is an error
// (decompression bombs). `guess` is the expected output size, 0 when
// unknown.
Bytes DecompressBuffer(std::uint8_t* data, std::size_t size, std::size_t maxOutput,
                       std::size_t guess = 0);

// The same result in one allocation of exactly the output's size: a
// first pass counts the output without keeping it. For whole structures
// (a project body, a lumpinfo) up to hundreds of megabytes, where a
// growing buffer would briefly need half as much again and more.
Bytes DecompressMeasured(std::uint8_t* data, std::size_t size, std::size_t maxOutput);
