// The two item kinds of a project body: little-endian 32-bit numbers and
// strings stored as a 32-bit length followed by their bytes.
#pragma once

#include "model/bz_stream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Appends to `out`; without one it only counts, so that a first pass can
// size the buffer of the second exactly.
class BodyWriter {
public:
    explicit BodyWriter(Bytes* out) : out_(out) {}
    std::size_t Size() const { return size_; }
    void U32(std::uint32_t v) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 24)};
        Append(b, 4);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Strings longer than 4 GiB cannot be stored; the caller never holds
    // one (paths and texts are short).
    void String(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Append(s.data(), s.size());
    }

private:
    // One copy of the whole run: an element-wise insert costs most of a
    // save for large projects.
    void Append(const void* data, std::size_t size) {
        size_ += size;
        if (out_ == nullptr || size == 0)
            return;
        const std::size_t at = out_->size();
        out_->resize(at + size);
        std::memcpy(out_->data() + at, data, size);
    }

    Bytes* out_;
    std::size_t size_ = 0;
};

// Every read checks the bytes left first and fails, reading nothing, when
// an item would run past the end.
class BodyReader {
public:
    BodyReader(const std::uint8_t* data, std::size_t size) : pos_(data), end_(data + size) {}
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - pos_); }
    bool U32(std::uint32_t& v) {
        if (Remaining() < 4)
            return false;
        v = static_cast<std::uint32_t>(pos_[0]) | static_cast<std::uint32_t>(pos_[1]) << 8 |
            static_cast<std::uint32_t>(pos_[2]) << 16 | static_cast<std::uint32_t>(pos_[3]) << 24;
        pos_ += 4;
        return true;
    }
    bool I32(std::int32_t& v) {
        std::uint32_t u = 0;
        if (!U32(u))
            return false;
        v = static_cast<std::int32_t>(u);
        return true;
    }
    bool String(std::string& s) {
        std::uint32_t length = 0;
        if (Remaining() < 4)
            return false;
        const std::uint8_t* start = pos_;
        U32(length);
        if (Remaining() < length) {
            pos_ = start;
            return false;
        }
        s.assign(reinterpret_cast<const char*>(pos_), length);
        pos_ += length;
        return true;
    }

private:
    const std::uint8_t* pos_;
    const std::uint8_t* end_;
};
