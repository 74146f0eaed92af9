// The hunk: one contiguous block that collects the compressed streams of a
// build until the package header can be written. Three ways to obtain it,
// chosen by the "Memory_allocation_type" setting:
//   Heap    - one heap block resized (and possibly moved) as it grows;
//   Global  - an mmap'ed block grown with mremap in place only, failing
//             when the pages after it are taken;
//   Virtual - address space reserved once with PROT_NONE, handed out piece
//             by piece and committed with mprotect, so nothing is copied.
// The strategy is fixed when the object is made, so a settings change in
// the middle of a build cannot free a block with the wrong primitive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class LineLog;
class Notifier;

enum class HunkStrategy { Heap = 0, Global = 1, Virtual = 2 };

// The strategy a stored setting value stands for; unknown values fall back
// to the heap, the strategy of a program that never stored the setting.
HunkStrategy HunkStrategyOf(int setting);

// bzip2's documented worst case for one compressed stream of n bytes.
std::uint64_t CompressedBound(std::uint64_t n);

// Bytes to reserve with the Virtual strategy for streams made from inputs of
// the given lengths: the sum of their worst cases, rounded up to the next
// multiple of 2048 above it (so at least 2048).
std::uint64_t HunkReservationFor(const std::vector<std::uint64_t>& inputSizes);

class MemoryHunk {
public:
    // `log` may be null; when given, every report also goes to the build log.
    MemoryHunk(HunkStrategy strategy, Notifier& notifier, LineLog* log = nullptr);
    ~MemoryHunk();
    MemoryHunk(const MemoryHunk&) = delete;
    MemoryHunk& operator=(const MemoryHunk&) = delete;

    // Heap and Global: p becomes a block of n bytes keeping the old content
    // (a null p starts a new block). Virtual: a null p reserves a region for
    // about n bytes and becomes its base; a non-null p becomes the next n
    // bytes of the region. On failure the error is reported, the error flag
    // set and p is null where nothing was obtained.
    void Hunk_Realloc(std::uint8_t*& p, std::size_t n);

    // Virtual only: reserves for streams made from inputs of these lengths
    // (HunkReservationFor), logging the reservation actually made. Returns
    // the base, null on failure (reported, error flag set).
    std::uint8_t* ReserveFor(const std::vector<std::uint64_t>& inputSizes);

    // Releases the whole hunk and starts over; p becomes null. A null p does
    // nothing.
    void Hunk_Free(std::uint8_t*& p);

    // Set whenever an error was reported; cleared by every Hunk_Realloc.
    bool ErrorFlag() const { return error_; }
    HunkStrategy Strategy() const { return strategy_; }
    // Virtual only: bytes reserved and bytes handed out so far.
    std::size_t HunkSize() const { return hunkSize_; }
    std::size_t HunkCurSize() const { return hunkCurSize_; }

private:
    void ReallocHeap(std::uint8_t*& p, std::size_t n);
    void ReallocGlobal(std::uint8_t*& p, std::size_t n);
    void Reserve(std::uint8_t*& p, std::size_t n);
    void HandOut(std::uint8_t*& p, std::size_t n);
    void Release();
    void Report(const std::string& text);

    HunkStrategy strategy_;
    Notifier& notifier_;
    LineLog* log_;
    bool error_ = false;
    std::uint8_t* block_ = nullptr; // the heap block, the mapping or the region base
    std::size_t mapped_ = 0;        // Global and Virtual: length of the mapping
    std::size_t hunkSize_ = 0;
    std::size_t hunkCurSize_ = 0;
};
