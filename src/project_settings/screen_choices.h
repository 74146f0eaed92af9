// The screen resolutions and colour depths the viewer may switch to, in
// the order their drop-down lists show them. The project stores values,
// not list positions; a stored value the lists do not know is shown as
// the list's fallback entry and kept until the author picks one.
#pragma once

#include <array>
#include <cstdint>

// ScreenMode 0 to 4, in list order.
inline constexpr std::array<const char*, 5> kScreenModeNames = {"640x480", "800x600", "1024x768",
                                                                 "1152x864", "1280x1024"};
// ScreenBpp values, in list order.
inline constexpr std::array<std::int32_t, 4> kScreenBppValues = {8, 16, 24, 32};

// The list row that shows `screenMode`: its own, or "800x600".
int ScreenModeRow(std::int32_t screenMode);
// The list row that shows `screenBpp`: its own, or "16".
int ScreenBppRow(std::int32_t screenBpp);
