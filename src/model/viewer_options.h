// The viewer options block on its own, so the package format and the
// viewer can use it without the project model.
#pragma once

#include "model/record_types.h"

#include <array>
#include <cstdint>

// The viewer's behaviour. Its stored form (project files, the settings
// store, every publication) is the 175-byte block of record_layout.h; in
// memory the fields are naturally aligned so they can be used freely.
struct TViewerOptions {
    bool8 SoundEnabled = 0;
    bool8 OverSoundOn = 0;
    bool8 ClickSoundOn = 0;
    bool8 HintsEnabled = 0;
    std::uint8_t HintTransparency = 0;
    std::int32_t HintDelay = 0;
    std::int32_t HintDuration = 0;
    colour HintTextColor = 0;
    colour HintShadowColor = 0;
    colour HintBackColor = 0;
    bool8 AllowSelect = 0;
    bool8 RightClickBack = 0;
    bool8 AlwaysVScroll = 0;
    colour LinkColor = 0;
    colour VisitedLinkColor = 0;
    colour BackColor = 0;
    colour FontColor = 0;
    std::uint8_t DefaultFont = 0;
    std::uint8_t ViewerLanguage = 0;
    bool8 QuitOnAltF4 = 0;
    bool8 AllowCopy = 0;
    bool8 ConfirmExternal = 0;
    std::array<std::uint8_t, 126> Reserved{};

    bool operator==(const TViewerOptions&) const = default;
};
