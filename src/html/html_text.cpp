#include "html/html_text.h"

#include "model/text_case.h"
#include "model/text_trim.h"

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

bool IsNamed(std::string_view text, std::string_view upperName) {
    text = TrimBlanks(text);
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return UpperText(text) == upperName;
    if (text.size() != upperName.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c) != upperName[i])
            return false;
    }
    return true;
}
