/*
 * Trims text at both ends with one shared loop. Each public function only chooses which bytes
 * count as blank.
 */
#include "model/text_trim.h"

namespace {

template <typename Blank> std::string_view TrimWhere(std::string_view text, Blank blank) {
    // Bytes are tested as unsigned, so UTF-8 bytes from 0x80 up never count as blank. For example
    // "\t a \x7F" trims to "a \x7F" with IsBlank, but to "a" with IsBlankOrDelete.
    while (!text.empty() && blank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool IsSpace(unsigned char c) {
    return c == ' ';
}

bool IsBlank(unsigned char c) {
    return c <= ' ';
}

bool IsBlankOrDelete(unsigned char c) {
    return c <= ' ' || c == 0x7F;
}

bool IsTypedBlank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string TrimSpaces(const std::string& text) {
    return std::string(TrimWhere(text, IsSpace));
}

std::string TrimBlanks(const std::string& text) {
    return std::string(TrimWhere(text, IsBlank));
}

std::string_view TrimBlanks(std::string_view text) {
    // The view points into the caller's text, which must outlive it.
    return TrimWhere(text, IsBlank);
}

std::string TrimBlanksAndDelete(const std::string& text) {
    return std::string(TrimWhere(text, IsBlankOrDelete));
}

std::string TrimTypedBlanks(const std::string& text) {
    return std::string(TrimWhere(text, IsTypedBlank));
}
