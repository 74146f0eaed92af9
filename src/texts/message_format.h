// Fills a catalogue template (printf-style %s, %d, %0.2f...) with typed
// arguments. The template is walked here instead of being handed to printf
// with a variable argument list: a translation whose placeholders do not
// match the arguments prints oddly but never reads a wrong or missing
// argument, and nothing is written past a buffer.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class FormatArg {
public:
    using Value = std::variant<std::string_view, long long, unsigned long long, double>;

    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    FormatArg(const char* text) : value_(std::string_view(text ? text : "")) {}
    template <std::signed_integral T>
    FormatArg(T number) : value_(static_cast<long long>(number)) {}
    template <std::unsigned_integral T>
    FormatArg(T number) : value_(static_cast<unsigned long long>(number)) {}
    template <std::floating_point T> FormatArg(T number) : value_(static_cast<double>(number)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

// Conversions understood: d i u x X (integers), f F e E g G (numbers),
// s (text), %% (a percent sign), each with flags, width and precision.
// A text given for a number is inserted as it stands, a number given for
// a text in its plain form; a placeholder without an argument is kept
// verbatim and surplus arguments are ignored.
std::string FormatMessageArgs(std::string_view fmt, std::span<const FormatArg> args);

template <class... Args> std::string FormatMessage(std::string_view fmt, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatMessageArgs(fmt, list);
}
