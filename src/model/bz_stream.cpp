/*
 * Compresses a whole buffer into one scrambled bzip2 stream and decompresses such streams, either
 * piece by piece through BzStreamDecompressor or into one Bytes buffer. CompressBuffer drives the
 * library in a loop that offers input in pieces of at most UINT_MAX bytes and grows its output one
 * kBzGrowthStep at a time, optionally taking the work arrays from a BzWorkspace. The decompressor
 * keeps its progress in a State: the bytes fed, the bytes produced and whether the end trailer has
 * been seen. A run of Feed calls must be closed by Finish to learn whether the stream was
 * complete. DecompressMeasured runs the decompressor once only to count, then DecompressBuffer
 * fills a buffer of exactly that size.
 */
#include "model/bz_stream.h"

#include <bzlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

std::string ErrorText(int code) {
    return "error " + std::to_string(code);
}

std::size_t RoundUpToStep(std::size_t n) {
    // For example, 1000 becomes (1000 + 255) / 256 * 256 = 1024.
    return (n + kBzGrowthStep - 1) / kBzGrowthStep * kBzGrowthStep;
}

// The library counts free room and pending input in unsigned int; bigger
// buffers are offered in pieces.
unsigned int Piece(std::size_t n) {
    return n > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(n);
}

// Feeds the next piece of input once the library has used up the last one.
void Refill(bz_stream& strm, const std::uint8_t*& next, std::size_t& left) {
    // Input is only replaced once the library has taken all of the previous piece. left reaching 0
    // is what lets the caller switch to BZ_FINISH.
    if (strm.avail_in != 0 || left == 0)
        return;
    strm.next_in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(next));
    strm.avail_in = Piece(left);
    next += strm.avail_in;
    left -= strm.avail_in;
}

// Decompression runs at the most favourable nice value while it lasts.
// On Linux the nice value of "process 0" is that of the calling thread.
// Raising needs privileges the program may lack; that is not an error.
class RaisedPriority {
public:
    RaisedPriority() {
        // errno is cleared because -1 is a valid nice value, so only errno can show that
        // getpriority failed. A thread already at -20 or below is left alone.
        errno = 0;
        const int now = getpriority(PRIO_PROCESS, 0);
        if (errno != 0 || now <= kTimeCritical)
            return;
        if (setpriority(PRIO_PROCESS, 0, kTimeCritical) == 0) {
            previous_ = now;
            raised_ = true;
        }
    }
    ~RaisedPriority() {
        // The old value is restored only when raising succeeded, so a failed raise never changes
        // the priority.
        if (raised_)
            setpriority(PRIO_PROCESS, 0, previous_);
    }
    RaisedPriority(const RaisedPriority&) = delete;
    RaisedPriority& operator=(const RaisedPriority&) = delete;

private:
    static constexpr int kTimeCritical = -20;
    int previous_ = 0;
    bool raised_ = false;
};

struct CompressorEnd {
    bz_stream* strm;
    // Ends the compressor on every way out of CompressBuffer, including the throws inside its
    // loop.
    ~CompressorEnd() { BZ2_bzCompressEnd(strm); }
};

// Makes `out` `size` bytes long. The storage itself grows geometrically so
// that a long run of small logical steps does not copy the data over and
// over, but never past `limit`.
void GrowTo(Bytes& out, std::size_t size, std::size_t limit) {
    if (size > out.capacity())
        out.reserve(std::min(limit, std::max(size, out.capacity() * 2)));
    out.resize(size);
}

} // namespace

EBZCompressionError::EBZCompressionError(int code)
    : std::runtime_error(ErrorText(code)), code_(code) {}

EBZDecompressionError::EBZDecompressionError(int code)
    : std::runtime_error(ErrorText(code)), code_(code) {}

EBZDecompressionError::EBZDecompressionError(int code, const char* what)
    : std::runtime_error(what), code_(code) {}

void ToggleScrambleWord(std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size <= 3)
        return;
    for (int i = 0; i < 4; ++i)
        data[i] ^= static_cast<std::uint8_t>(ScrambleWord >> (8 * i));
}

BzWorkspace::~BzWorkspace() {
    for (const Block& block : blocks_)
        std::free(block.data);
}

void* BzWorkspace::Allocate(std::size_t size) {
    for (Block& block : blocks_)
        if (!block.inUse && block.size == size) {
            block.inUse = true;
            return block.data;
        }
    // A zero-byte request still gets a real pointer. Blocks are only marked free on release and
    // are given back to the system by the destructor.
    void* data = std::malloc(size == 0 ? 1 : size);
    if (data != nullptr)
        blocks_.push_back({data, size, true});
    return data;
}

void BzWorkspace::Release(void* data) {
    for (Block& block : blocks_)
        if (block.data == data)
            block.inUse = false;
}

namespace {

void* WorkspaceAlloc(void* opaque, int items, int size) {
    // The product is formed in size_t so that large arrays do not overflow int.
    return static_cast<BzWorkspace*>(opaque)->Allocate(static_cast<std::size_t>(items) *
                                                       static_cast<std::size_t>(size));
}

void WorkspaceFree(void* opaque, void* data) {
    static_cast<BzWorkspace*>(opaque)->Release(data);
}

} // namespace

Bytes CompressBuffer(const std::uint8_t* data, std::size_t size, BzWorkspace* workspace) {
    bz_stream strm{};
    if (workspace != nullptr) {
        strm.bzalloc = WorkspaceAlloc;
        strm.bzfree = WorkspaceFree;
        strm.opaque = workspace;
    }
    int rc = BZ2_bzCompressInit(&strm, kBzBlockSize100k, 0, 0);
    if (rc != BZ_OK)
        throw EBZCompressionError(rc);
    CompressorEnd end{&strm};

    // The first guess is the input plus a tenth plus 12, rounded up; 1000 input bytes give 1112,
    // so 1280. An empty input is finished at once and still yields a complete stream.
    Bytes out(RoundUpToStep(size + size / 10 + 12));
    std::size_t produced = 0;
    const std::uint8_t* next = data;
    std::size_t left = size;
    for (;;) {
        Refill(strm, next, left);
        if (produced == out.size())
            out.resize(out.size() + kBzGrowthStep);
        strm.next_out = reinterpret_cast<char*>(out.data() + produced);
        strm.avail_out = Piece(out.size() - produced);
        const unsigned int room = strm.avail_out;
        // Finishing may only be asked once every byte has been offered.
        rc = BZ2_bzCompress(&strm, left == 0 ? BZ_FINISH : BZ_RUN);
        // room minus what is left free is exactly what this call wrote.
        produced += room - strm.avail_out;
        if (rc < 0)
            throw EBZCompressionError(rc);
        if (rc == BZ_STREAM_END)
            break;
    }
    out.resize(produced);
    out.shrink_to_fit();
    // Scrambling happens on the final bytes, so the stream as stored differs from plain bzip2 only
    // in its first four bytes.
    ToggleScrambleWord(out.data(), out.size());
    return out;
}

struct BzStreamDecompressor::State {
    RaisedPriority priority;
    bz_stream strm{};
    std::uint64_t length = 0;
    std::uint64_t maxOutput = 0;
    std::uint64_t fed = 0;
    std::uint64_t produced = 0;
    bool scrambled = true;
    bool ended = false;
    std::vector<std::uint8_t> piece;
};

BzStreamDecompressor::BzStreamDecompressor(std::uint64_t length, std::uint64_t maxOutput,
                                           bool scrambled)
    : state_(std::make_unique<State>()) {
    state_->length = length;
    state_->maxOutput = maxOutput;
    // Streams of 3 bytes or fewer are never scrambled, in line with ToggleScrambleWord.
    state_->scrambled = scrambled && length > 3;
    const int rc = BZ2_bzDecompressInit(&state_->strm, 0, 0);
    if (rc != BZ_OK)
        throw EBZDecompressionError(rc);
    state_->piece.resize(kBzOutputPiece);
}

BzStreamDecompressor::~BzStreamDecompressor() {
    BZ2_bzDecompressEnd(&state_->strm);
}

void BzStreamDecompressor::Feed(const std::uint8_t* data, std::size_t size, const ByteSink& sink) {
    State& s = *state_;
    // Because of this check, fed never passes length, so the subtraction cannot wrap.
    if (size > s.length - s.fed)
        throw EBZDecompressionError(BZ_PARAM_ERROR, "more input than the stream's length");
    // The scrambled first word passes through a small copy of its own.
    if (s.scrambled && s.fed < 4) {
        std::uint8_t word[4];
        const std::size_t n = std::min<std::size_t>(size, 4 - s.fed);
        for (std::size_t i = 0; i < n; ++i)
            word[i] = data[i] ^ static_cast<std::uint8_t>(ScrambleWord >> (8 * (s.fed + i)));
        FeedPlain(word, n, sink);
        data += n;
        size -= n;
    }
    FeedPlain(data, size, sink);
}

void BzStreamDecompressor::FeedPlain(const std::uint8_t* data, std::size_t size,
                                     const ByteSink& sink) {
    State& s = *state_;
    // fed is counted up front, so it holds the whole piece even if the loop below throws.
    s.fed += size;
    while (size > 0) {
        if (s.ended)
            throw EBZDecompressionError(BZ_DATA_ERROR, "stray bytes after the end of the stream");
        s.strm.next_in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(data));
        s.strm.avail_in = Piece(size);
        const unsigned int offered = s.strm.avail_in;
        for (;;) {
            s.strm.next_out = reinterpret_cast<char*>(s.piece.data());
            s.strm.avail_out = static_cast<unsigned int>(s.piece.size());
            const unsigned int waiting = s.strm.avail_in;
            const int rc = BZ2_bzDecompress(&s.strm);
            const std::size_t made = s.piece.size() - s.strm.avail_out;
            if (rc < 0)
                throw EBZDecompressionError(rc);
            // The limit is checked before the bytes are counted or passed to the sink, so no sink
            // ever sees output past maxOutput.
            if (made > s.maxOutput - s.produced)
                throw EBZDecompressionError(BZ_OUTBUFF_FULL, "stream expands past its size limit");
            s.produced += made;
            if (made != 0)
                sink(s.piece.data(), made);
            if (rc == BZ_STREAM_END) {
                s.ended = true;
                break;
            }
            // Room to spare means the library has used up this piece.
            if (s.strm.avail_out != 0 && s.strm.avail_in == 0)
                break;
            if (made == 0 && s.strm.avail_in == waiting)
                throw EBZDecompressionError(BZ_DATA_ERROR, "stream makes no progress");
        }
        // If the stream ended partway through the piece, size stays above 0 and the next pass
        // throws for stray bytes.
        const std::size_t used = offered - s.strm.avail_in;
        data += used;
        size -= used;
    }
}

std::uint64_t BzStreamDecompressor::Finish() const {
    const State& s = *state_;
    // Only the end-of-stream trailer ends a stream: a stream cut just
    // before it looks finished by its output alone.
    if (!s.ended || s.fed != s.length)
        throw EBZDecompressionError(BZ_UNEXPECTED_EOF, "stream is truncated");
    return s.produced;
}

Bytes DecompressBuffer(std::uint8_t* data, std::size_t size, std::size_t maxOutput,
                       std::size_t guess) {
    // data is changed in place and keeps its first word unscrambled after the call. That is why
    // the decompressor is told the input is not scrambled.
    ToggleScrambleWord(data, size);
    BzStreamDecompressor decompressor(size, maxOutput, false);
    Bytes out;
    // The reserve never exceeds maxOutput, and GrowTo is capped by it as well. Together with the
    // decompressor's own check, the buffer never grows past the limit.
    out.reserve(std::min(maxOutput, guess != 0 ? guess : RoundUpToStep(size)));
    decompressor.Feed(data, size, [&](const std::uint8_t* piece, std::size_t n) {
        const std::size_t at = out.size();
        GrowTo(out, at + n, maxOutput);
        std::copy(piece, piece + n, out.begin() + static_cast<std::ptrdiff_t>(at));
    });
    decompressor.Finish();
    out.shrink_to_fit();
    return out;
}

Bytes DecompressMeasured(std::uint8_t* data, std::size_t size, std::size_t maxOutput) {
    BzStreamDecompressor counter(size, maxOutput);
    // This counting pass unscrambles copies of the first word and leaves data alone. It has to run
    // before DecompressBuffer toggles that word in place.
    counter.Feed(data, size, [](const std::uint8_t*, std::size_t) {});
    const std::uint64_t exact = counter.Finish();
    // With the exact size as the guess, the reserve already fits and GrowTo never needs to grow
    // the buffer.
    return DecompressBuffer(data, size, maxOutput, static_cast<std::size_t>(exact));
}
