// Making a page safe for the rich-text layout before it sees it. The
// layout takes numbers and nesting as they come: a cell padding of a
// hundred million pixels or a hundred thousand nested blocks keep it busy
// for minutes. The page is walked with the program's own tag scanner:
// numeric layout attributes are clamped to sane ranges and tags nested
// deeper than kMaxPageDepth are dropped (their text stays).
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxPageDepth = 64;
// More tags than this and the page is shown as its text.
inline constexpr std::size_t kMaxPageTags = 100'000;

struct TamedPage {
    std::string html;
    bool tooHeavy = false; // more than kMaxPageTags tags: show the text instead
};

TamedPage TamePage(const std::string& html);
