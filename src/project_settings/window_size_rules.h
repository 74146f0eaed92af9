// The values the viewer window's sizes may take: the minimal size in
// pixels, and the size after start in pixels or as a percentage of the
// screen. The viewer ignores a start size of 0 or less and clamps minimal
// sizes to its own limit, so values it cannot use are refused here rather
// than stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The largest window side, in pixels, the viewer accepts.
inline constexpr std::int32_t kMaxWindowPixels = 16384;
// A start size given in percent is brought into this range.
inline constexpr std::int32_t kMinStartPercent = 10;
inline constexpr std::int32_t kMaxStartPercent = 100;

// `text` without surrounding blanks as a whole number (an optional sign
// and decimal digits that fit 32 bits); none otherwise.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

struct StartSizeAnswer {
    enum class Status {
        Ok,          // `text` is the value to store
        NotANumber,  // what remains is no whole number
        OutOfPixels, // a pixel count outside 1 to kMaxWindowPixels
    };
    Status status = Status::NotANumber;
    std::string text;
    // A percentage outside 10 to 100 was brought to the nearest limit.
    bool limited = false;
};

// An answer to "size after start": trimmed; a "%" and all after it makes
// it a percentage, limited to 10..100 and stored as "N%"; otherwise a
// number of pixels, stored as plain decimal digits.
StartSizeAnswer ReadStartSize(std::string_view answer);
