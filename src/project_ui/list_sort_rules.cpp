/*
 * Formats sizes and computes a list's sort order as a permutation of row indices. SortOrder builds
 * each row's key once, then stable-sorts the indices by the column's comparison, with the sign
 * flipped when reversed. ListSortState tracks which column and direction the next header click
 * gives.
 */
#include "project_ui/list_sort_rules.h"

#include "model/text_case.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

// Only the letters a to z change, so bytes outside ASCII stay as they are.
std::string AsciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Byte-wise comparison of two keys as unsigned bytes, as std::string does.
int CompareKeys(const std::string& a, const std::string& b) { return a.compare(b); }

int CompareNumbers(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

} // namespace

std::string SizeText(std::int64_t size) {
    if (size < 0)
        return "? KB";
    // Sizes from 1 to 1023 count as 1024 before dividing: 300 gives "1 KB", 2500 gives "2 KB" and
    // 0 gives "0 KB".
    const std::int64_t counted = size > 0 && size < 1024 ? 1024 : size;
    return std::to_string(counted / 1024) + " KB";
}

std::int64_t SizeTextValue(const std::string& text) {
    if (text == " ")
        return 0;
    std::string number = text.substr(0, text.find('K'));
    if (!number.empty() && number.back() == ' ')
        number.pop_back();
    number = TrimBlanks(number);
    std::int64_t value = 0;
    const char* end = number.data() + number.size();
    const auto [last, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || last != end)
        return -1;
    return value;
}

std::vector<std::size_t> SortOrder(const std::vector<std::string>& texts, int column,
                                   bool reversed) {
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Unary plus turns each captureless lambda into a plain function pointer, so both branches of
    // the conditional have one type.
    int (*sign)(int) = reversed ? +[](int r) { return -r; } : +[](int r) { return r; };
    if (column == kColumnSize) {
        std::vector<std::int64_t> keys(texts.size());
        std::transform(texts.begin(), texts.end(), keys.begin(), SizeTextValue);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            // Reversing negates the comparison rather than reversing the finished order, so rows
            // with equal keys keep their input order in both directions.
            return sign(CompareNumbers(keys[a], keys[b])) < 0;
        });
        return order;
    }
    std::vector<std::string> keys(texts.size());
    std::transform(texts.begin(), texts.end(), keys.begin(), [column](const std::string& text) {
        return column == kColumnName ? ToUpperText(text) : AsciiUpper(text);
    });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sign(CompareKeys(keys[a], keys[b])) < 0;
    });
    return order;
}

void ListSortState::Click(int column) {
    if (column == Column) {
        Reversed = !Reversed;
        return;
    }
    Column = column;
    // A newly clicked column always starts with Reversed true, whatever direction the previous
    // column had.
    Reversed = true;
}
