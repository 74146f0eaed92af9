/*
 * Walks a template from left to right. It copies literal text, turns %% into a single percent
 * sign, and replaces each recognised placeholder with the next argument. ParsePlaceholder reads
 * flags, width, precision and conversion. FormatOne dispatches on the argument's stored type, and
 * the Format helpers build a printf spec for that type through SpecOf. Printf then runs snprintf
 * with exactly one matching argument. A placeholder that does not parse, or has no argument left,
 * is copied unchanged.
 */
#include "texts/message_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

// Width and precision are clamped so a stray "%999999999d" cannot ask for
// a huge buffer.
constexpr int kMaxFieldSize = 256;

struct Placeholder {
    // flags keeps every flag in template order, repeats included; SpecOf filters them later.
    std::string flags;
    std::optional<int> width;
    std::optional<int> precision;
    char conversion = 0;
    std::size_t length = 0; // characters of the template it spans
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Clamps after each digit but still consumes all of them. For "999" the value goes 9, then 99,
// then min(999, 256), which is 256.
int ReadNumber(std::string_view text, std::size_t& pos) {
    int value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        value = std::min(value * 10 + (text[pos] - '0'), kMaxFieldSize);
        ++pos;
    }
    return value;
}

// Parses the placeholder starting at fmt[start] == '%'; nullopt when it is
// not one this formatter understands.
std::optional<Placeholder> ParsePlaceholder(std::string_view fmt, std::size_t start) {
    Placeholder p;
    std::size_t pos = start + 1;
    while (pos < fmt.size() && std::string_view("-+ #0").find(fmt[pos]) != std::string_view::npos)
        p.flags += fmt[pos++];
    // A '*' is not read as a width, so "%*d" fails at the conversion check and stays in the output
    // as text.
    if (pos < fmt.size() && IsDigit(fmt[pos]))
        p.width = ReadNumber(fmt, pos);
    if (pos < fmt.size() && fmt[pos] == '.') {
        ++pos;
        // A bare dot gives precision 0, as in printf, so "%.f" prints no decimals.
        p.precision = ReadNumber(fmt, pos);
    }
    // Length modifiers mean nothing here: the argument carries its own type.
    while (pos < fmt.size() && std::string_view("hlLqjzt").find(fmt[pos]) != std::string_view::npos)
        ++pos;
    // An unknown conversion such as %c or %p, or a template that ends mid-placeholder, rejects the
    // placeholder.
    if (pos >= fmt.size() ||
        std::string_view("diuxXfFeEgGs").find(fmt[pos]) == std::string_view::npos)
        return std::nullopt;
    p.conversion = fmt[pos];
    p.length = pos + 1 - start;
    return p;
}

// Keeps only the flags the final conversion defines, so the C library is
// never handed a combination whose meaning is undefined.
std::string SpecOf(const Placeholder& p, std::string_view conversion) {
    // The allowed flags depend on the last letter of the final conversion, not on what the
    // template asked for. For an unsigned argument under "%+05d", the conversion becomes "llu",
    // '+' is dropped, and the spec is "%05llu".
    const char kind = conversion.back();
    std::string_view allowed = "-+ 0";
    if (kind == 's')
        allowed = "-";
    else if (kind == 'u')
        allowed = "-0";
    else if (kind == 'x' || kind == 'X')
        allowed = "-0#";
    else if (kind != 'd' && kind != 'i')
        allowed = "-+ 0#";
    std::string spec = "%";
    for (const char flag : p.flags)
        if (allowed.find(flag) != std::string_view::npos)
            spec += flag;
    if (p.width)
        spec += std::to_string(*p.width);
    if (p.precision)
        spec += "." + std::to_string(*p.precision);
    spec += conversion;
    return spec;
}

template <class T> std::string Printf(const std::string& spec, T value) {
    // The first call only measures. The buffer gets one extra byte for the terminator snprintf
    // writes, which the resize then trims. A negative result (an encoding error) and an empty
    // result both give an empty string.
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0)
        return {};
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), spec.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::string FormatText(const Placeholder& p, std::string_view text) {
    // Without width or precision, the text goes in untouched. Otherwise it is copied into a
    // std::string first, because printf needs a terminated string. For example, "%.3s" with
    // "abcdef" gives "abc".
    if (!p.width && !p.precision)
        return std::string(text);
    return Printf(SpecOf(p, "s"), std::string(text).c_str());
}

std::string FormatSigned(const Placeholder& p, long long number) {
    switch (p.conversion) {
    case 'd':
    case 'i':
        return Printf(SpecOf(p, "lld"), number);
    case 'u':
    case 'x':
    case 'X':
        // A negative number is reinterpreted as unsigned, so -1 under %x prints ffffffffffffffff.
        return Printf(SpecOf(p, std::string("ll") + p.conversion),
                      static_cast<unsigned long long>(number));
    case 's':
        return FormatText(p, std::to_string(number));
    default:
        // What remains are f F e E g G, which take the number as a double.
        return Printf(SpecOf(p, std::string(1, p.conversion)), static_cast<double>(number));
    }
}

std::string FormatUnsigned(const Placeholder& p, unsigned long long number) {
    switch (p.conversion) {
    case 'd':
    case 'i':
    case 'u':
        return Printf(SpecOf(p, "llu"), number);
    case 'x':
    case 'X':
        return Printf(SpecOf(p, std::string("ll") + p.conversion), number);
    case 's':
        return FormatText(p, std::to_string(number));
    default:
        return Printf(SpecOf(p, std::string(1, p.conversion)), static_cast<double>(number));
    }
}

std::string FormatDouble(Placeholder p, double number) {
    switch (p.conversion) {
    case 's':
        // For %s the number is first printed with %g, and then width and precision apply to that
        // text. For example, 2.5 under "%.1s" gives "2".
        return FormatText(p, Printf(std::string("%g"), number));
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
        // Shown as a whole number without converting, which could overflow.
        p.precision = 0;
        // Under %d, 3.9 prints 3 and -2.5 prints -2. A value as large as 1e30 prints all its
        // digits, with no integer type involved.
        return Printf(SpecOf(p, "f"), std::trunc(number));
    default:
        return Printf(SpecOf(p, std::string(1, p.conversion)), number);
    }
}

std::string FormatOne(const Placeholder& p, const FormatArg& arg) {
    return std::visit(
        [&p](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string_view>)
                return FormatText(p, value);
            else if constexpr (std::is_same_v<T, long long>)
                return FormatSigned(p, value);
            else if constexpr (std::is_same_v<T, unsigned long long>)
                return FormatUnsigned(p, value);
            else
                return FormatDouble(p, value);
        },
        arg.value());
}

} // namespace

std::string FormatMessageArgs(std::string_view fmt, std::span<const FormatArg> args) {
    std::string out;
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos < fmt.size()) {
        const std::size_t percent = fmt.find('%', pos);
        // When no percent sign is left, percent is npos and the substring runs to the end of the
        // template.
        out.append(fmt.substr(pos, percent - pos));
        if (percent == std::string_view::npos)
            break;
        if (percent + 1 < fmt.size() && fmt[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        const std::optional<Placeholder> p = ParsePlaceholder(fmt, percent);
        // An unparsed '%' is copied alone and the scan resumes right after it. With the single
        // argument 5, "%d of %d" gives "5 of %d".
        if (!p || next >= args.size()) {
            const std::size_t length = p ? p->length : 1;
            out.append(fmt.substr(percent, length));
            pos = percent + length;
            continue;
        }
        // next advances only when an argument is used, so placeholders kept as text consume none.
        out += FormatOne(*p, args[next++]);
        pos = percent + p->length;
    }
    return out;
}
