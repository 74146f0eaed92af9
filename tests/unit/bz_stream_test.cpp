/*
 * Exercises the compressor and the bounded decompressor with round trips, a byte-for-byte check
 * against the bzip2 command, and refusals of garbage, truncated, overlong and bomb inputs.
 * CompressBuffer yields a stream whose first four bytes are XOR-masked by ToggleScrambleWord.
 * DecompressBuffer is handed the caller's buffer, leaves the plain signature in it, and decodes
 * within a byte limit and an optional size guess. Replacement global operator new and delete
 * record the largest single request, so the bomb test can bound what decoding allocated.
 */
#include "model/bz_stream.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <random>
#include <string>

// The largest single allocation the process asks for, so the bomb test can
// show that a stream expanding far past its limit never gets its buffer.
static std::atomic<std::size_t> gLargestAllocation{0};

// Kept out of line so the compiler pairs new with delete, not with free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The compare-exchange stores size only while it exceeds the recorded maximum, and a failed
    // exchange reloads seen, so concurrent requests of 40 and 90 leave 90 whatever their order.
    std::size_t seen = gLargestAllocation.load();
    while (size > seen && !gLargestAllocation.compare_exchange_weak(seen, size)) {
    }
    // A zero-byte request still asks malloc for one byte so a non-null pointer comes back, and a
    // null result becomes std::bad_alloc as operator new requires.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    // Array requests go through the counting operator new as well, so they count toward the
    // recorded maximum.
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size because malloc tracks it itself.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// A limit of 2^32 bytes, far above any input these tests decode.
constexpr std::size_t kNoLimit = std::size_t{1} << 32;

// Fills n bytes with repetitive, compressible text by indexing the 55-character phrase with (i * 7
// + i / 13) mod 55; for i = 13 that is (91 + 1) mod 55 = 37.
Bytes Text(std::size_t n) {
    static const char kWords[] = "the quick brown fox jumps over the lazy dog 0123456789\n";
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(kWords[(i * 7 + i / 13) % (sizeof kWords - 1)]);
    return b;
}

// The same seed always gives the same incompressible bytes; only the low byte of each draw is
// kept.
Bytes Noise(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(gen());
    return b;
}

// The stream is taken by value because DecompressBuffer is handed a mutable pointer, so the
// caller's copy stays as CompressBuffer left it; a guess of 0 is the unknown-size case.
Bytes Decompress(Bytes stream, std::size_t maxOutput = kNoLimit, std::size_t guess = 0) {
    return DecompressBuffer(stream.data(), stream.size(), maxOutput, guess);
}

Bytes ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(BzStream, RoundTripsAroundGrowthStepsAndIncompressibleData) {
    // Lengths sit on and next to powers of two so growth of the output buffer is checked at its
    // edges, and 0 covers the empty stream.
    const std::size_t lengths[] = {0, 1, 3, 4, 255, 256, 257, 511, 512, 513, 4095, 100000};
    for (std::size_t n : lengths) {
        // Noise is seeded with its own length, so each size gets different random data.
        for (const Bytes& plain : {Text(n), Noise(n, static_cast<unsigned>(n))}) {
            const Bytes packed = CompressBuffer(plain.data(), plain.size());
            // An unknown size, an exact guess and a too small guess all
            // grow to the right result.
            for (std::size_t guess : {std::size_t{0}, n, n / 3 + 1}) {
                SCOPED_TRACE("length " + std::to_string(n) + " guess " + std::to_string(guess));
                EXPECT_EQ(Decompress(packed, kNoLimit, guess), plain);
            }
            // For n = 100000 the limit is exactly 100000, which shows the bound is inclusive.
            EXPECT_EQ(Decompress(packed, n), plain) << "a limit equal to the size is enough";
        }
    }
}

TEST(BzStream, StoresScrambledSignatureAndLeavesInputUnscrambled) {
    const Bytes plain = Text(1000);
    Bytes packed = CompressBuffer(plain.data(), plain.size());
    ASSERT_GT(packed.size(), 3u);
    // The stored stream must not begin with the plain bzip2 signature.
    EXPECT_NE(std::memcmp(packed.data(), "BZh9", 4), 0);
    DecompressBuffer(packed.data(), packed.size(), kNoLimit);
    // After decoding, the buffer that was passed in must hold the plain signature.
    EXPECT_EQ(std::memcmp(packed.data(), "BZh9", 4), 0);
}

TEST(BzStream, UnscrambledStreamEqualsCommandLineOutput) {
    // command -v succeeds only when bzip2 is found on the PATH.
    if (std::system("command -v bzip2 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "bzip2 command not installed";
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps concurrent runs from sharing files.
    const auto plainPath = dir / ("tb_bz_" + std::to_string(getpid()) + ".txt");
    const auto packedPath = dir / ("tb_bz_" + std::to_string(getpid()) + ".bz2");
    // Two blocks of 900k, so block boundaries are compared too.
    Bytes plain = Text(1'200'000);
    const Bytes noise = Noise(50'000, 7);
    // Noise overwrites 50,000 bytes from offset 400,000, so the first block mixes compressible and
    // random data.
    std::copy(noise.begin(), noise.end(), plain.begin() + 400'000);
    {
        std::ofstream out(plainPath, std::ios::binary);
        out.write(reinterpret_cast<const char*>(plain.data()),
                  static_cast<std::streamsize>(plain.size()));
    }
    const std::string cmd =
        "bzip2 -9 -c '" + plainPath.string() + "' > '" + packedPath.string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const Bytes reference = ReadFile(packedPath);
    std::filesystem::remove(plainPath);
    std::filesystem::remove(packedPath);

    Bytes ours = CompressBuffer(plain.data(), plain.size());
    // Toggling a second time removes the mask, since XOR with the same bytes cancels, leaving a
    // plain bzip2 stream to compare byte for byte.
    ToggleScrambleWord(ours.data(), ours.size());
    EXPECT_EQ(ours, reference);
}

TEST(BzStream, GarbageRaisesErrorCodeAndRestoresPriority) {
    errno = 0;
    // getpriority may legitimately return -1, so errno is cleared first and checked to tell a real
    // failure apart.
    const int original = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    // Start below the raised level so that a raise really happens when the
    // process may do it.
    const int start = original < 5 ? 5 : original;
    setpriority(PRIO_PROCESS, 0, start);
    // Reads back the level actually in effect, because the result of setpriority is not checked.
    const int before = getpriority(PRIO_PROCESS, 0);

    Bytes garbage = Text(300);
    try {
        Decompress(garbage);
        ADD_FAILURE() << "garbage decompressed";
    } catch (const EBZDecompressionError& e) {
        EXPECT_EQ(e.Code(), -5); // no stream signature
        EXPECT_STREQ(e.what(), "error -5");
    }
    // Priority must be back at its starting level after the failure path, and again after the
    // successful decode below.
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);

    const Bytes plain = Text(5000);
    Decompress(CompressBuffer(plain.data(), plain.size()));
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
    setpriority(PRIO_PROCESS, 0, original);
}

TEST(BzStream, RejectsEveryTruncation) {
    const Bytes plain = Text(700);
    const Bytes packed = CompressBuffer(plain.data(), plain.size());
    // An exact guess and limit make a stream cut just before its trailer
    // fill the buffer completely; it must still be refused.
    for (std::size_t cut = 0; cut < packed.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        // cut 0 gives an empty prefix, so the empty input is covered as well.
        const Bytes prefix(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Decompress(prefix, plain.size(), plain.size()), EBZDecompressionError);
        // With no guess or limit the buffer grows on demand, a second path that must still notice
        // the missing end.
        EXPECT_THROW(Decompress(prefix), EBZDecompressionError);
    }
}

TEST(BzStream, RejectsBytesAfterTheStream) {
    const Bytes plain = Text(700);
    const Bytes packed = CompressBuffer(plain.data(), plain.size());
    // Two whole streams back to back and one stream with a single trailing zero byte must both be
    // refused with the same message.
    Bytes twice = packed;
    twice.insert(twice.end(), packed.begin(), packed.end());
    Bytes oneMore = packed;
    oneMore.push_back(0);
    for (const Bytes& input : {twice, oneMore}) {
        try {
            Decompress(input);
            ADD_FAILURE() << "trailing bytes accepted";
        } catch (const EBZDecompressionError& e) {
            EXPECT_STREQ(e.what(), "stray bytes after the end of the stream");
        }
    }
}

TEST(BzStream, RejectsBombWithoutAllocatingItsSize) {
    // 32 MiB of zeros must pack into under 64 KiB, a ratio above 512 to 1.
    const Bytes zeros(32u << 20, 0);
    const Bytes packed = CompressBuffer(zeros.data(), zeros.size());
    ASSERT_LT(packed.size(), 64u * 1024);
    constexpr std::size_t kLimit = 1u << 20;
    // Reset just before the call, so only allocations made by Decompress, its by-value copy
    // included, are measured.
    gLargestAllocation = 0;
    // The guess is a lie the limit must override.
    EXPECT_THROW(Decompress(packed, kLimit, zeros.size()), EBZDecompressionError);
    // The slack covers the by-value copy of the packed stream, which the assertion above keeps
    // under 64 KiB; a 32 MiB buffer would far exceed this bound.
    EXPECT_LE(gLargestAllocation.load(), kLimit + 64 * 1024);
    // A limit one byte short of the real size, 33,554,431, is refused too, so the limit is checked
    // exactly.
    EXPECT_THROW(Decompress(packed, zeros.size() - 1), EBZDecompressionError);
}

TEST(BzStream, OnlyStreamsLongerThanThreeBytesAreScrambled) {
    Bytes three = {0x42, 0x5A, 0x68};
    // Three bytes are too few to carry the mask, so they are left alone.
    ToggleScrambleWord(three.data(), three.size());
    EXPECT_EQ(three, (Bytes{0x42, 0x5A, 0x68}));
    // A 3-byte input is neither unscrambled nor accepted.
    EXPECT_THROW(DecompressBuffer(three.data(), three.size(), kNoLimit), EBZDecompressionError);
    EXPECT_EQ(three, (Bytes{0x42, 0x5A, 0x68}));

    Bytes four = {0x42, 0x5A, 0x68, 0x39};
    ToggleScrambleWord(four.data(), four.size());
    // Each of the four leading bytes is XORed with its own fixed mask byte.
    EXPECT_EQ(four, (Bytes{0x42 ^ 0xB5, 0x5A ^ 0x93, 0x68 ^ 0x1E, 0x39 ^ 0x6C}));
}

TEST(BzStream, EmptyInputIsAnError) {
    // A null pointer with length zero must throw instead of decoding an empty stream.
    EXPECT_THROW(DecompressBuffer(nullptr, 0, kNoLimit), EBZDecompressionError);
}

} // namespace
