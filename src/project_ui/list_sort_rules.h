// How the file lists of the project windows show sizes and sort their
// columns. The project window and the project file list share these rules,
// so a column sorts the same wherever the author clicks it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The five columns of a project file list, in display order.
enum ListColumn : int {
    kColumnName = 0,
    kColumnSize = 1,
    kColumnType = 2,
    kColumnAdded = 3,
    kColumnChanged = 4,
    kListColumns = 5,
};

// "n KB": whole kilobytes, remainder dropped, with any size from 1 to 1023
// bytes counted as one kilobyte so a small file never reads as empty. A
// negative size (a file not found on disk) reads "? KB".
std::string SizeText(std::int64_t size);

// A size text read back as whole kilobytes for sorting: the number before
// " K"; a lone blank is 0, anything that is not a number (such as "? KB")
// is -1.
std::int64_t SizeTextValue(const std::string& text);

// The rows' order after sorting by `column`, given every row's text in
// that column: order[i] is the old index of the row that goes to place i.
// Names compare upper-cased byte by byte, sizes by their kilobytes, the
// other columns ignoring ASCII letter case. `reversed` turns the order
// round; rows that compare equal keep their relative order.
std::vector<std::size_t> SortOrder(const std::vector<std::string>& texts, int column,
                                   bool reversed);

// Which column a list sorts by. A header click on the sorted column turns
// the order round; a click on another column sorts it reversed first, so
// the first click always gives the descending order.
struct ListSortState {
    int Column = kColumnName;
    bool Reversed = true;

    void Click(int column);
};
