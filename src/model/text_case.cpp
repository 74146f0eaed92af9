/*
 * Upper-cases UTF-8 text. An ASCII-only string is handled byte by byte in a copy. From the first
 * non-ASCII byte on, each sequence is decoded to a code point, mapped with towupper_l in a locale
 * made once, and encoded again. Bytes that are not valid UTF-8 pass through unchanged one at a
 * time, so decoding picks up again at the next byte.
 */
#include "model/text_case.h"

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <locale.h>

namespace {

// C.UTF-8 carries the full Unicode case tables in glibc, whatever locale
// the process itself runs in.
locale_t Utf8Locale() {
    // Created on first use and kept for the life of the process. If C.UTF-8 cannot be made, the
    // plain C locale is used instead.
    static const locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return loc;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when the
// bytes are not valid UTF-8 (they are then copied through unchanged).
std::size_t DecodeUtf8(const std::string& s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte fixes the length: 0xxxxxxx is one byte, 110xxxxx two, 1110xxxx three and
    // 11110xxx four. A continuation byte, or anything from 0xF8 up, as a lead gives 0.
    std::size_t len = b0 < 0x80         ? 1
                      : (b0 >> 5) == 6  ? 2
                      : (b0 >> 4) == 14 ? 3
                      : (b0 >> 3) == 30 ? 4
                                        : 0;
    if (len == 0 || i + len > s.size())
        return 0;
    cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, values above U+10FFFF and surrogates. For example C3 A9 decodes to
    // (0x03 << 6) | 0x29 = 0xE9 and passes, while C0 80 decodes to 0, below the two-byte minimum
    // of 0x80.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string ToUpperText(const std::string& text) {
    // Plain ASCII, by far the most common text, is upper-cased in place.
    std::size_t i = 0;
    std::string out = text;
    for (; i < out.size(); ++i) {
        const auto b = static_cast<unsigned char>(out[i]);
        if (b >= 0x80)
            break;
        if (b >= 'a' && b <= 'z')
            out[i] = static_cast<char>(b - 32);
    }
    if (i == out.size())
        return out;
    // Keeps the ASCII prefix already upper-cased above and rebuilds the rest from the untouched
    // input, starting at the first non-ASCII byte.
    out.resize(i);
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += (b >= 'a' && b <= 'z') ? static_cast<char>(b - 32) : static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) {
            out += text[i++];
            continue;
        }
        AppendUtf8(out, static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), Utf8Locale())));
        i += len;
    }
    return out;
}
