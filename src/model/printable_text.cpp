/*
 * Copies text for a terminal, turning control bytes and bytes that are not UTF-8 into "\xNN" and
 * keeping well-formed multi-byte sequences whole. PrintableText walks the bytes, and
 * SequenceLength decides whether a sequence is well formed.
 */
#include "model/printable_text.h"

#include <cstdint>

namespace {

void AppendEscape(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    // High nibble first, so 0x1B becomes "\x1B".
    out += kHex[(value >> 4) & 0xF];
    out += kHex[value & 0xF];
}

// Length of the well-formed UTF-8 sequence at `text[at]`, 0 when there is
// none (stray continuation byte, overlong form, surrogate, cut short).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    std::size_t n = 0;
    std::uint32_t low = 0;
    // The leads 0xC0 and 0xC1 are excluded because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        low = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        low = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (at + n > text.size())
        return 0;
    // 0x7F >> n keeps the lead's payload bits: 0x1F for n=2, 0x0F for n=3, 0x07 for n=4.
    std::uint32_t code = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; F4 90 80 80 lies past
    // 0x10FFFF.
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                AppendEscape(out, c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(text, i);
        // Only the bad lead byte is escaped, so decoding resumes at the next byte and valid text
        // after it still shows.
        if (n == 0) {
            AppendEscape(out, c);
            ++i;
        } else if (n == 2 && c == 0xC2 && static_cast<std::uint8_t>(text[i + 1]) < 0xA0) {
            AppendEscape(out, static_cast<std::uint8_t>(text[i + 1])); // C1 control
            i += 2;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}
