// The rules the project window's file list follows, free of widgets so
// they can be checked without a display: the size text every window shows
// and the comparison the list sorts by.
#pragma once

#include <cstdint>
#include <string>

// Whole kilobytes followed by " KB"; any size from 1 to 1023 bytes counts
// as one kilobyte, nothing counts as nothing.
std::string SizeText(std::int64_t bytes);

// A size text read back as whole kilobytes: the number before " K"; a
// single blank (a folder's size) is 0 and anything that does not read as a
// number is -1.
std::int64_t SizeTextValue(const std::string& text);

enum class FileListColumn { Name = 0, Size, Type, Added, Changed };
inline constexpr int kFileListColumns = 5;

// What a row is sorted by in `column`, worked out once per row: the
// upper-case name, the whole kilobytes of the size text, or the text.
struct ListSortKey {
    std::string text;
    std::int64_t number = 0;
};
ListSortKey MakeListSortKey(FileListColumn column, const std::string& text);
int CompareListKeys(FileListColumn column, const ListSortKey& a, const ListSortKey& b,
                    bool reversed);

// Negative when row `a` goes first. Names compare by their upper-case
// forms byte by byte, sizes by their whole kilobytes, the other columns
// ignoring the letter case of ASCII letters. `reversed` negates the result.
int CompareListTexts(FileListColumn column, const std::string& a, const std::string& b,
                     bool reversed);
