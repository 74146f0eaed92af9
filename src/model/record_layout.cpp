/*
 * Converts the viewer options and the window block between their structs and fixed-size
 * little-endian byte arrays. ByteWriter and ByteReader each keep a running position, and the
 * encode and decode functions walk the fields in the same order. The width tables and
 * static_asserts tie that order to the offsets declared in record_layout.h, so moving or resizing
 * a field also means updating its width. Neither helper checks bounds: a decoder needs a full
 * block behind its pointer, which ReadFixedPart ensures by refusing files shorter than
 * kBodyOffset.
 */
#include "model/record_layout.h"

#include <cstring>

namespace {

// Appends fields in order and checks, at compile time where the callers
// use constants, that each lands at its documented offset.
class ByteWriter {
public:
    // Writes into a buffer the caller sizes. Nothing here stops a write past its end.
    explicit ByteWriter(std::uint8_t* out) : out_(out) {}
    ByteWriter& u8(std::uint8_t v) {
        out_[pos_++] = v;
        return *this;
    }
    // Least significant byte first; for example, 0x00FFFF is written as FF FF 00 00.
    ByteWriter& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out_[pos_++] = static_cast<std::uint8_t>(v >> (8 * i));
        return *this;
    }
    // The cast keeps the two's-complement bits, so -1 becomes FF FF FF FF.
    ByteWriter& i32(std::int32_t v) { return u32(static_cast<std::uint32_t>(v)); }
    template <std::size_t N> ByteWriter& raw(const std::array<std::uint8_t, N>& a) {
        std::memcpy(out_ + pos_, a.data(), N);
        pos_ += N;
        return *this;
    }

private:
    std::uint8_t* out_;
    std::size_t pos_ = 0;
};

class ByteReader {
public:
    explicit ByteReader(const std::uint8_t* in) : in_(in) {}
    std::uint8_t u8() { return in_[pos_++]; }
    // Mirrors ByteWriter::u32: byte i is shifted left by 8*i.
    std::uint32_t u32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(in_[pos_++]) << (8 * i);
        return v;
    }
    // Conversion to int32 is modular, so FF FF FF FF comes back as -1 and round-trips with
    // ByteWriter::i32.
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    template <std::size_t N> void raw(std::array<std::uint8_t, N>& a) {
        std::memcpy(a.data(), in_ + pos_, N);
        pos_ += N;
    }

private:
    const std::uint8_t* in_;
    std::size_t pos_ = 0;
};

// Widths of the fields in stored order; the offsets of record_layout.h
// must agree with their running sums.
constexpr std::size_t kViewerWidths[] = {1, 1, 1, 1, 1, 4, 4, 4, 4, 4, 1,  1,
                                         1, 4, 4, 4, 4, 1, 1, 1, 1, 1, 126};
constexpr std::size_t kWindowWidths[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 1, 31};

// Sums the widths before `field`. For example, viewer field 10 is 5 + 5*4 = 25.
template <std::size_t N>
constexpr std::size_t OffsetOf(const std::size_t (&w)[N], std::size_t field) {
    std::size_t off = 0;
    for (std::size_t i = 0; i < field; ++i)
        off += w[i];
    return off;
}

// A field moved or resized in either the table or the header fails to compile here, not silently
// misplacing bytes in saved files.
static_assert(OffsetOf(kViewerWidths, 5) == layout::kHintDelay);
static_assert(OffsetOf(kViewerWidths, 6) == layout::kHintDuration);
static_assert(OffsetOf(kViewerWidths, 7) == layout::kHintTextColor);
static_assert(OffsetOf(kViewerWidths, 8) == layout::kHintShadowColor);
static_assert(OffsetOf(kViewerWidths, 9) == layout::kHintBackColor);
static_assert(OffsetOf(kViewerWidths, 10) == layout::kAllowSelect);
static_assert(OffsetOf(kViewerWidths, 13) == layout::kLinkColor);
static_assert(OffsetOf(kViewerWidths, 14) == layout::kVisitedLinkColor);
static_assert(OffsetOf(kViewerWidths, 15) == layout::kBackColor);
static_assert(OffsetOf(kViewerWidths, 16) == layout::kFontColor);
static_assert(OffsetOf(kViewerWidths, 17) == layout::kDefaultFont);
static_assert(OffsetOf(kViewerWidths, 21) == layout::kConfirmExternal);
static_assert(OffsetOf(kViewerWidths, 22) == layout::kViewerReserved);
static_assert(OffsetOf(kViewerWidths, 23) == layout::kViewerOptionsSize);
static_assert(OffsetOf(kWindowWidths, 10) == layout::kMinWidth);
static_assert(OffsetOf(kWindowWidths, 13) == layout::kScreenBpp);
static_assert(OffsetOf(kWindowWidths, 14) == layout::kSkinTextToDocTitle);
static_assert(OffsetOf(kWindowWidths, 15) == layout::kWindowReserved);
static_assert(OffsetOf(kWindowWidths, 16) == layout::kWindowBlockSize);

} // namespace

// Every one of the 175 bytes is written. The value-initialised array only matters if a field is
// dropped from the chain.
ViewerOptionsBytes EncodeViewerOptions(const TViewerOptions& o) {
    ViewerOptionsBytes b{};
    ByteWriter w(b.data());
    w.u8(o.SoundEnabled).u8(o.OverSoundOn).u8(o.ClickSoundOn).u8(o.HintsEnabled);
    w.u8(o.HintTransparency).i32(o.HintDelay).i32(o.HintDuration);
    w.u32(o.HintTextColor).u32(o.HintShadowColor).u32(o.HintBackColor);
    w.u8(o.AllowSelect).u8(o.RightClickBack).u8(o.AlwaysVScroll);
    w.u32(o.LinkColor).u32(o.VisitedLinkColor).u32(o.BackColor).u32(o.FontColor);
    w.u8(o.DefaultFont)
        .u8(o.ViewerLanguage)
        .u8(o.QuitOnAltF4)
        .u8(o.AllowCopy)
        .u8(o.ConfirmExternal);
    w.raw(o.Reserved);
    return b;
}

// Reads exactly kViewerOptionsSize bytes from `bytes` in the order Encode wrote them.
TViewerOptions DecodeViewerOptions(const std::uint8_t* bytes) {
    TViewerOptions o;
    ByteReader r(bytes);
    o.SoundEnabled = r.u8();
    o.OverSoundOn = r.u8();
    o.ClickSoundOn = r.u8();
    o.HintsEnabled = r.u8();
    o.HintTransparency = r.u8();
    o.HintDelay = r.i32();
    o.HintDuration = r.i32();
    o.HintTextColor = r.u32();
    o.HintShadowColor = r.u32();
    o.HintBackColor = r.u32();
    o.AllowSelect = r.u8();
    o.RightClickBack = r.u8();
    o.AlwaysVScroll = r.u8();
    o.LinkColor = r.u32();
    o.VisitedLinkColor = r.u32();
    o.BackColor = r.u32();
    o.FontColor = r.u32();
    o.DefaultFont = r.u8();
    o.ViewerLanguage = r.u8();
    o.QuitOnAltF4 = r.u8();
    o.AllowCopy = r.u8();
    o.ConfirmExternal = r.u8();
    r.raw(o.Reserved);
    return o;
}

// TVLProject passes its window settings through WindowBlock(), its TWindowBlock base, so only
// these 58 bytes reach the file.
WindowBlockBytes EncodeWindowBlock(const TWindowBlock& k) {
    WindowBlockBytes b{};
    ByteWriter w(b.data());
    w.u8(k.OwnSkins).u8(k.FullScreen).u8(k.ChangeMode).u8(k.ChangeOnlyIfLower).u8(k.StayOnTop);
    w.u8(k.ThinFrame).u8(k.StdSkinType).u8(k.ShowProgress).u8(k.SmoothProgress);
    w.u8(k.ProgressOnlyWhenWorking);
    w.i32(k.MinWidth).i32(k.MinHeight).i32(k.ScreenMode).i32(k.ScreenBpp);
    w.u8(k.SkinTextToDocTitle).raw(k.Reserved);
    return b;
}

// Reads the 58 bytes at kWindowBlockOffset in the order EncodeWindowBlock wrote them. The reserved
// tail is kept so that a save writes it back unchanged.
TWindowBlock DecodeWindowBlock(const std::uint8_t* bytes) {
    TWindowBlock k;
    ByteReader r(bytes);
    k.OwnSkins = r.u8();
    k.FullScreen = r.u8();
    k.ChangeMode = r.u8();
    k.ChangeOnlyIfLower = r.u8();
    k.StayOnTop = r.u8();
    k.ThinFrame = r.u8();
    k.StdSkinType = r.u8();
    k.ShowProgress = r.u8();
    k.SmoothProgress = r.u8();
    k.ProgressOnlyWhenWorking = r.u8();
    k.MinWidth = r.i32();
    k.MinHeight = r.i32();
    k.ScreenMode = r.i32();
    k.ScreenBpp = r.i32();
    k.SkinTextToDocTitle = r.u8();
    r.raw(k.Reserved);
    return k;
}
