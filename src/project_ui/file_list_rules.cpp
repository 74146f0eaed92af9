/*
 * Formats and reads back the list's size texts and orders rows by one column. MakeListSortKey
 * turns a cell's text into a key once per row, and CompareListKeys compares two such keys by the
 * column's rule and then applies the reversal. CompareListTexts chains the two for a single
 * comparison. Name keys hold the upper-cased text, size keys the kilobyte number, and the other
 * columns keep their text for a case-blind compare.
 */
#include "project_ui/file_list_rules.h"

#include "model/text_case.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// Strips blanks and tabs at both ends; an empty text, or one made only of them, gives an empty
// string.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int Sign(int value) {
    // Collapses any difference to -1, 0 or 1: 17 becomes 1 and -3 becomes -1.
    return (value > 0) - (value < 0);
}

template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Compares byte by byte after tolower. On a common prefix the shorter text goes first, so "abc"
// precedes "ABCD".
int CompareAsciiNoCase(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return Sign(ca - cb);
    }
    return Order(a.size(), b.size());
}

} // namespace

std::string SizeText(std::int64_t bytes) {
    // Whole kilobytes come from integer division, with at least 1 for any positive size: 500 gives
    // "1 KB", 2047 gives "1 KB" and 2048 gives "2 KB". Zero or a negative size gives "0 KB".
    const std::int64_t kilobytes = bytes <= 0 ? 0 : std::max<std::int64_t>(1, bytes / 1024);
    return std::to_string(kilobytes) + " KB";
}

std::int64_t SizeTextValue(const std::string& text) {
    if (text == " ")
        return 0;
    // Cuts at the first 'K' and drops one blank before it, then trims, so "12 KB" leaves "12". A
    // text without 'K' is read whole. from_chars must consume the whole rest, so "12x" or "" give
    // -1.
    std::string number = text.substr(0, text.find('K'));
    if (!number.empty() && number.back() == ' ')
        number.pop_back();
    number = Trim(number);
    std::int64_t value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end)
        return -1;
    return value;
}

ListSortKey MakeListSortKey(FileListColumn column, const std::string& text) {
    switch (column) {
    case FileListColumn::Name:
        // Size keys leave the text empty and the other columns leave the number 0, so each
        // column's comparison reads only one field.
        return {ToUpperText(text), 0};
    case FileListColumn::Size:
        return {{}, SizeTextValue(text)};
    case FileListColumn::Type:
    case FileListColumn::Added:
    case FileListColumn::Changed:
        break;
    }
    return {text, 0};
}

int CompareListKeys(FileListColumn column, const ListSortKey& a, const ListSortKey& b,
                    bool reversed) {
    int result = 0;
    switch (column) {
    case FileListColumn::Name:
        result = Sign(a.text.compare(b.text));
        break;
    case FileListColumn::Size:
        result = Order(a.number, b.number);
        break;
    case FileListColumn::Type:
    case FileListColumn::Added:
    case FileListColumn::Changed:
        result = CompareAsciiNoCase(a.text, b.text);
        break;
    }
    // Every branch already yields -1, 0 or 1, so negating gives exactly the reversed order.
    return reversed ? -result : result;
}

int CompareListTexts(FileListColumn column, const std::string& a, const std::string& b,
                     bool reversed) {
    return CompareListKeys(column, MakeListSortKey(column, a), MakeListSortKey(column, b),
                           reversed);
}
