// Splits the text of one HTML file into a flat list of text runs and tags,
// and the tags that can carry links into name/value entries, so that the
// link rewriter can change values and write the whole text back. It is a
// tolerant splitter that knows only "<", ">", white space, "=" and quotes:
// any input gives some element list and nothing is reported.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of a tag. Names and values are kept exactly as written (letter
// case, quotes); a tag that is not split keeps its whole remainder in one
// entry with an empty name.
struct val_t {
    std::string AttrName;
    std::string AttrValue;
};

struct tag_t {
    bool IsTag = false;
    // A tag's name as written (letter case kept, may be empty), or the
    // bytes of a text run.
    std::string Text;
    // Absent for a text run and for a tag whose inside yields no name.
    std::optional<std::vector<val_t>> Attributes;
    // True when the entries are name/value pairs (tags in LinkTags); a tag
    // that is not split has at most one entry, holding everything after
    // its name, and none when nothing follows the name.
    bool Parsed = false;
};

using ElementList = std::vector<tag_t>;

// Bytes 0x00 to 0x20 and 0xFF separate the parts of a tag.
bool IsHtmlBlank(char c);

// True for the tags whose entries are split into names and values; `name`
// is compared in upper case.
bool IsLinkTag(const std::string& name);

ElementList ScanHtml(std::string_view source);
std::string SerializeHtml(const ElementList& elements);
// Writes one tag as SerializeHtml does, including its angle brackets.
void SerializeTag(const tag_t& tag, std::string& out);
void FreeElements(ElementList& elements);
