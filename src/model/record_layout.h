// The stored forms of the two fixed-layout records: the 175-byte viewer
// options block and the 58-byte window block. Every byte is placed
// explicitly (little-endian), so the layout does not depend on the
// compiler's packing.
#pragma once

#include "model/project_model.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace layout {
// Offsets inside the viewer options block.
inline constexpr std::size_t kHintDelay = 5;
inline constexpr std::size_t kHintDuration = 9;
inline constexpr std::size_t kHintTextColor = 13;
inline constexpr std::size_t kHintShadowColor = 17;
inline constexpr std::size_t kHintBackColor = 21;
inline constexpr std::size_t kAllowSelect = 25;
inline constexpr std::size_t kLinkColor = 28;
inline constexpr std::size_t kVisitedLinkColor = 32;
inline constexpr std::size_t kBackColor = 36;
inline constexpr std::size_t kFontColor = 40;
inline constexpr std::size_t kDefaultFont = 44;
inline constexpr std::size_t kConfirmExternal = 48;
inline constexpr std::size_t kViewerReserved = 49;
inline constexpr std::size_t kViewerOptionsSize = 175;

// Offsets inside the window block.
inline constexpr std::size_t kMinWidth = 10;
inline constexpr std::size_t kScreenBpp = 22;
inline constexpr std::size_t kSkinTextToDocTitle = 26;
inline constexpr std::size_t kWindowReserved = 27;
inline constexpr std::size_t kWindowBlockSize = 58;
} // namespace layout

using ViewerOptionsBytes = std::array<std::uint8_t, layout::kViewerOptionsSize>;
using WindowBlockBytes = std::array<std::uint8_t, layout::kWindowBlockSize>;

ViewerOptionsBytes EncodeViewerOptions(const TViewerOptions& options);
// `bytes` holds at least 175 bytes.
TViewerOptions DecodeViewerOptions(const std::uint8_t* bytes);

WindowBlockBytes EncodeWindowBlock(const TWindowBlock& block);
// `bytes` holds at least 58 bytes.
TWindowBlock DecodeWindowBlock(const std::uint8_t* bytes);
