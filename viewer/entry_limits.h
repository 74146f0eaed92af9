// The largest entries the viewer reads, by what it does with them. An
// entry records its size, so one above its limit is refused before a byte
// is decompressed: a stream of a few hundred bytes may expand to gigabytes,
// and the text widget, the picture decoder and the sound player all hold
// their input whole.
#pragma once

#include <cstddef>

namespace viewer_limits {
inline constexpr std::size_t kMiB = std::size_t{1} << 20;
// Pages and texts shown in the reading area.
inline constexpr std::size_t kPage = 16 * kMiB;
// What a page loads: pictures, style sheets; also the skin picture and
// a picture opened in its own window.
inline constexpr std::size_t kLinked = 32 * kMiB;
inline constexpr std::size_t kSkinIni = 1 * kMiB;
inline constexpr std::size_t kSound = 8 * kMiB;
// An entry copied out for the desktop to open (a video, a document).
inline constexpr std::size_t kHandedOut = 256 * kMiB;
} // namespace viewer_limits
