#include "html_text.h"

#include "model/text_case.h"

std::string UpperText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return ToUpperText(std::string(text));
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}
