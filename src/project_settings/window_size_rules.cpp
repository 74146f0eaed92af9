/*
 * Parses the numbers typed for window sizes, trimming only spaces and tabs. ReadStartSize builds
 * on ReadWholeNumber to tell a pixel count from a percentage.
 */
#include "project_settings/window_size_rules.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view TrimmedView(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    text = TrimmedView(text);
    // std::from_chars takes a leading minus but not a plus, so one plus is dropped here. A second
    // one, as in "++5", or a lone "+" is then refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too big for 32 bits is refused, and so is trailing text, as in "12px".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

StartSizeAnswer ReadStartSize(std::string_view answer) {
    StartSizeAnswer result;
    answer = TrimmedView(answer);
    const std::size_t percent = answer.find('%');
    const bool isPercent = percent != std::string_view::npos;
    if (isPercent)
        answer = TrimmedView(answer.substr(0, percent));
    const std::optional<std::int32_t> number = ReadWholeNumber(answer);
    if (!number)
        return result;
    if (isPercent) {
        const std::int32_t limited = std::clamp(*number, kMinStartPercent, kMaxStartPercent);
        // For example, "5%" becomes "10%" with limited set.
        result.limited = limited != *number;
        result.text = std::to_string(limited) + "%";
    } else if (*number < 1 || *number > kMaxWindowPixels) {
        // Here "0" or "20000" gives OutOfPixels with empty text.
        result.status = StartSizeAnswer::Status::OutOfPixels;
        return result;
    } else {
        result.text = std::to_string(*number);
    }
    result.status = StartSizeAnswer::Status::Ok;
    return result;
}
