/*
 * Turns stored ScreenMode and ScreenBpp values into drop-down rows, falling back to row 1 for
 * values the lists do not hold.
 */
#include "project_settings/screen_choices.h"

#include <algorithm>

int ScreenModeRow(std::int32_t screenMode) {
    constexpr int kFallback = 1; // 800x600
    // The mode value is its own row, so 2 gives row 2, while -1 or 7 gives row 1.
    return screenMode >= 0 && screenMode < static_cast<std::int32_t>(kScreenModeNames.size())
               ? screenMode
               : kFallback;
}

int ScreenBppRow(std::int32_t screenBpp) {
    constexpr int kFallback = 1; // 16
    const auto* found = std::find(kScreenBppValues.begin(), kScreenBppValues.end(), screenBpp);
    // The row is the value's position, so 24 gives row 2 and an unknown 15 gives row 1.
    return found == kScreenBppValues.end() ? kFallback
                                           : static_cast<int>(found - kScreenBppValues.begin());
}
