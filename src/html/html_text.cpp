#include "html_text.h"

#include "model/text_case.h"

std::string UpperText(std::string_view text) {
    // Two plain passes the compiler can vectorise: one to see whether any
    // byte needs the full Unicode mapping, one to upper-case ASCII.
    unsigned char high = 0;
    for (char c : text)
        high |= static_cast<unsigned char>(c);
    if (high & 0x80)
        return ToUpperText(std::string(text));
    std::string upper(text);
    for (char& c : upper)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}
