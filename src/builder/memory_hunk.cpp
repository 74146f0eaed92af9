/*
 * Provides the hunk that holds a build's compressed streams, obtained in one of three ways fixed
 * at construction. Hunk_Realloc checks the request size, then goes to the heap path, the in-place
 * mapping path or the reserved-region path. Each path leaves p null on failure and calls Report,
 * which shows an error box, copies the text to the log when one was given and sets the error flag.
 * ReserveFor works out a reservation from input sizes and starts a Virtual region through
 * Hunk_Realloc. Release frees the block with its strategy's primitive and zeroes all sizes; it
 * runs before each new block, from Hunk_Free and from the destructor.
 */
#include "builder/memory_hunk.h"

#include "builder/build_observer.h"
#include "model/notifier.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>

namespace {

std::size_t PageSize() {
    // The page size is asked of the system once per process and then reused.
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return page;
}

std::size_t RoundUp(std::size_t n, std::size_t unit) {
    // Rounds up to a multiple of unit, e.g. RoundUp(5000, 4096) is 8192.
    return (n + unit - 1) / unit * unit;
}

// Mappings are whole pages; a zero-length request still gets one page so the
// block has an address.
std::size_t MappingLength(std::size_t n) {
    return RoundUp(n == 0 ? 1 : n, PageSize());
}

// No block can be this large; rounding such a count up to whole pages would
// wrap around to a small mapping.
constexpr std::size_t kLargestRequest = std::numeric_limits<std::size_t>::max() / 4;

const std::string& FailureTemplate(HunkStrategy strategy) {
    switch (strategy) {
    case HunkStrategy::Global:
        return FmtGlobalAllocFailed;
    case HunkStrategy::Virtual:
        return FmtVirtualAllocFailed;
    default:
        return FmtReallocFailed;
    }
}

std::uint64_t ReservationAbove(std::uint64_t bytes) {
    // Always strictly above bytes: 0 gives 2048, 2048 gives 4096 and 3000 gives 4096.
    return (bytes / 2048 + 1) * 2048;
}

} // namespace

HunkStrategy HunkStrategyOf(int setting) {
    switch (setting) {
    case 1:
        return HunkStrategy::Global;
    case 2:
        return HunkStrategy::Virtual;
    default:
        return HunkStrategy::Heap;
    }
}

std::uint64_t CompressedBound(std::uint64_t n) {
    // For n of 10000 this is 10000 + 100 + 600, so 10700.
    return n + n / 100 + 600;
}

std::uint64_t HunkReservationFor(const std::vector<std::uint64_t>& inputSizes) {
    std::uint64_t total = 0;
    for (std::uint64_t size : inputSizes)
        total += CompressedBound(size);
    return ReservationAbove(total);
}

MemoryHunk::MemoryHunk(HunkStrategy strategy, Notifier& notifier, LineLog* log)
    : strategy_(strategy), notifier_(notifier), log_(log) {}

MemoryHunk::~MemoryHunk() {
    Release();
}

void MemoryHunk::Hunk_Realloc(std::uint8_t*& p, std::size_t n) {
    // Cleared first, so the flag tells only of this call, including a failed unmap of the old
    // block during it.
    error_ = false;
    if (n > kLargestRequest) {
        p = nullptr;
        Report(FormatMessage(FailureTemplate(strategy_), n));
        return;
    }
    switch (strategy_) {
    case HunkStrategy::Heap:
        ReallocHeap(p, n);
        break;
    case HunkStrategy::Global:
        ReallocGlobal(p, n);
        break;
    case HunkStrategy::Virtual:
        if (p == nullptr)
            Reserve(p, n);
        else
            HandOut(p, n);
        // Reserve and HandOut do not report a null result themselves, so it is reported here once.
        if (p == nullptr)
            Report(FormatMessage(FmtVirtualAllocFailed, n));
        break;
    }
}

std::uint8_t* MemoryHunk::ReserveFor(const std::vector<std::uint64_t>& inputSizes) {
    const std::uint64_t bytes = HunkReservationFor(inputSizes);
    std::uint8_t* base = nullptr;
    Hunk_Realloc(base, static_cast<std::size_t>(bytes));
    if (base != nullptr && log_ != nullptr) {
        log_->LogLine(FormatMessage(FmtReserving, hunkSize_ / 1024.0, hunkSize_ / 1048576.0));
        log_->LogLine(MsgProgressiveCommit);
    }
    return base;
}

void MemoryHunk::ReallocHeap(std::uint8_t*& p, std::size_t n) {
    // A null p starts a new hunk; an earlier one is not leaked.
    if (p == nullptr)
        Release();
    // Asking for at least one byte keeps a zero request from coming back null and being taken as a
    // failure.
    void* grown = std::realloc(block_, n == 0 ? 1 : n);
    if (grown == nullptr) {
        // realloc keeps the old block on failure; it stays ours to free.
        p = nullptr;
        Report(FormatMessage(FmtReallocFailed, n));
        return;
    }
    block_ = static_cast<std::uint8_t*>(grown);
    p = block_;
}

void MemoryHunk::ReallocGlobal(std::uint8_t*& p, std::size_t n) {
    // Sizes are compared in whole pages: with 4096-byte pages and 4096 mapped, a request for 3000
    // bytes makes no mremap call.
    const std::size_t length = MappingLength(n);
    if (p == nullptr) {
        Release();
        // Anonymous mappings come zero-filled, as the fixed, zeroed block did.
        void* block =
            mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block != MAP_FAILED) {
            block_ = static_cast<std::uint8_t*>(block);
            mapped_ = length;
        }
    } else if (length != mapped_) {
        // No MREMAP_MAYMOVE: the block keeps its address or the call fails.
        void* resized = mremap(block_, mapped_, length, 0);
        if (resized == MAP_FAILED) {
            p = nullptr;
            Report(FormatMessage(FmtGlobalAllocFailed, n));
            return;
        }
        mapped_ = length;
    }
    p = block_;
    // block_ is null here only when the first mmap failed, since Release had cleared it.
    if (p == nullptr)
        Report(FormatMessage(FmtGlobalAllocFailed, n));
}

void MemoryHunk::Reserve(std::uint8_t*& p, std::size_t n) {
    Release();
    hunkCurSize_ = 0;
    // The count is rounded to 32 bytes, e.g. 2050 becomes 2080, while the mapping itself is
    // rounded to pages.
    hunkSize_ = RoundUp(n, 32);
    const std::size_t length = MappingLength(hunkSize_);
    void* region =
        mmap(nullptr, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) {
        hunkSize_ = 0;
        p = nullptr;
        return;
    }
    block_ = static_cast<std::uint8_t*>(region);
    mapped_ = length;
    p = block_;
}

void MemoryHunk::HandOut(std::uint8_t*& p, std::size_t n) {
    // The range runs from the page holding the first new byte to the page end after the last. With
    // 4096-byte pages, a fill level of 5000 and n of 4000, it covers offsets 4096 to 12288.
    const std::size_t from = hunkCurSize_ / PageSize() * PageSize();
    const std::size_t to = MappingLength(hunkCurSize_ + n);
    // Committing is confined to our own mapping: past its end mprotect would
    // change whatever else is mapped there.
    const bool committed = block_ != nullptr && to <= mapped_ &&
                           mprotect(block_ + from, to - from, PROT_READ | PROT_WRITE) == 0;
    p = committed ? block_ + hunkCurSize_ : nullptr;
    hunkCurSize_ += n;
    // A piece can still be committed past the reservation inside its last page. With 2048 reserved
    // in a 4096 mapping, handing out 3000 succeeds but is reported as overflow.
    if (hunkCurSize_ > hunkSize_)
        Report(FormatMessage(FmtHunkOverflow, hunkCurSize_, hunkSize_));
}

void MemoryHunk::Hunk_Free(std::uint8_t*& p) {
    if (p == nullptr)
        return;
    Release();
    p = nullptr;
}

void MemoryHunk::Release() {
    if (block_ != nullptr) {
        // The heap block came from realloc; the other two strategies hold a mapping of mapped_
        // bytes.
        if (strategy_ == HunkStrategy::Heap) {
            std::free(block_);
        } else if (munmap(block_, mapped_) != 0) {
            Report(MsgHunkFreeError);
        }
    }
    // Fields are reset even when munmap fails, so the same block is never unmapped a second time.
    block_ = nullptr;
    mapped_ = 0;
    hunkSize_ = 0;
    hunkCurSize_ = 0;
}

void MemoryHunk::Report(const std::string& text) {
    // Every failure is shown as an error box under the allocation-error caption, whether or not a
    // log was given.
    notifier_.Show(MsgAllocError, text, MsgIcon::Error);
    if (log_ != nullptr)
        log_->LogLine(text);
    error_ = true;
}
