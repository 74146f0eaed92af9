#include "html/html_scanner.h"

#include "html/html_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Upper-case forms of the tag names whose entries are split. The longest,
// FRAMESET, has 8 letters of at most 4 UTF-8 bytes each, so longer names
// are rejected without upper-casing them.
constexpr std::array<std::string_view, 11> kLinkTags = {
    "A", "AREA", "IMG", "LINK", "FRAME", "BODY", "FRAMESET", "META", "TABLE", "DIV", "TD"};
constexpr std::size_t kLongestLinkTagBytes = 8 * 4;

std::string_view TrimHtmlBlanks(std::string_view s) {
    while (!s.empty() && IsHtmlBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsHtmlBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

void SkipBlanks(std::string_view inside, std::size_t& pos) {
    while (pos < inside.size() && IsHtmlBlank(inside[pos]))
        ++pos;
}

// Drops the line breaks and spaces that only an unclosed quote running to
// the end of the tag can leave at the end of a token.
std::string_view DropTrailingBreaks(std::string_view token) {
    while (token.size() > 1 &&
           (token.back() == '\r' || token.back() == '\n' || token.back() == ' '))
        token.remove_suffix(1);
    return token;
}

// One blank-separated token of a tag's inside; double quotes protect
// blanks and stay in the token. Moves `pos` past the blanks behind it.
std::string_view NextToken(std::string_view inside, std::size_t& pos) {
    const std::size_t start = pos;
    bool quoted = false;
    while (pos < inside.size() && (quoted || !IsHtmlBlank(inside[pos]))) {
        if (inside[pos] == '"')
            quoted = !quoted;
        ++pos;
    }
    const std::string_view token = DropTrailingBreaks(inside.substr(start, pos - start));
    SkipBlanks(inside, pos);
    return token;
}

// Splits at the first "=" outside double quotes; without one the whole
// token is the name. Returns whether there was an "=".
bool SplitEntry(std::string_view token, val_t& entry) {
    bool quoted = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (token[i] == '"')
            quoted = !quoted;
        else if (token[i] == '=' && !quoted) {
            entry = {std::string(token.substr(0, i)), std::string(token.substr(i + 1))};
            return true;
        }
    }
    entry = {std::string(token), {}};
    return false;
}

// True for a token that is a name=value pair of its own. After "=" and
// blanks such a token stays an entry: "alt= src=a.gif" keeps its picture.
bool IsPair(std::string_view token) {
    if (token.empty() || token.front() == '"' || token.front() == '\'')
        return false;
    val_t entry;
    return SplitEntry(token, entry) && !entry.AttrName.empty();
}

// Reads the entries of a link tag. Besides double quotes, a value that
// opens with a single quote keeps its blanks up to the closing one
// (content='0; URL=next.htm'), and blanks around "=" do not part a name
// from its value (src = "a.gif"), as browsers read them.
class EntryReader {
public:
    EntryReader(std::string_view inside, std::size_t pos) : inside_(inside), pos_(pos) {}

    bool Next(val_t& entry);

private:
    std::string_view Token(bool isValue);
    void SkipSingleQuoted();
    bool At(char c) const { return pos_ < inside_.size() && inside_[pos_] == c; }

    std::string_view inside_;
    std::size_t pos_;
    // No single quote stands at or after this position: a tag full of
    // unclosed ones is searched once, not once per value.
    std::size_t noQuoteFrom_ = std::string_view::npos;
};

bool EntryReader::Next(val_t& entry) {
    const std::string_view token = Token(false);
    if (token.empty())
        return false;
    bool hasEquals = SplitEntry(token, entry);
    if (!hasEquals && At('=')) {
        ++pos_;
        SkipBlanks(inside_, pos_);
        hasEquals = true;
    }
    if (hasEquals && entry.AttrValue.empty()) {
        const std::size_t before = pos_;
        const std::string_view value = Token(true);
        if (IsPair(value))
            pos_ = before;
        else
            entry.AttrValue = std::string(value);
    }
    return true;
}

// A token as NextToken reads it; a single quote that opens the value (at
// the token's start when `isValue`, else right after its first "=") skips
// to its closing quote. Without a closing quote it is an ordinary byte.
std::string_view EntryReader::Token(bool isValue) {
    const std::size_t start = pos_;
    bool quoted = false;
    bool valueStarted = isValue;
    if (isValue && At('\''))
        SkipSingleQuoted();
    while (pos_ < inside_.size() && (quoted || !IsHtmlBlank(inside_[pos_]))) {
        const char c = inside_[pos_++];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && !quoted && !valueStarted) {
            valueStarted = true;
            if (At('\''))
                SkipSingleQuoted();
        }
    }
    const std::string_view token = DropTrailingBreaks(inside_.substr(start, pos_ - start));
    SkipBlanks(inside_, pos_);
    return token;
}

void EntryReader::SkipSingleQuoted() {
    const std::size_t from = pos_ + 1;
    const std::size_t close =
        from < noQuoteFrom_ ? inside_.find('\'', from) : std::string_view::npos;
    if (close == std::string_view::npos) {
        noQuoteFrom_ = std::min(noQuoteFrom_, from);
        return;
    }
    pos_ = close + 1;
}

tag_t ParseTag(std::string_view inside) {
    tag_t tag;
    tag.IsTag = true;
    std::size_t pos = 0;
    SkipBlanks(inside, pos);
    const std::size_t nameStart = pos;
    const std::string_view token = NextToken(inside, pos);
    if (token.empty())
        return tag;
    tag.Text = std::string(TrimHtmlBlanks(token));
    tag.Attributes.emplace();
    if (IsLinkTag(tag.Text)) {
        tag.Parsed = true;
        tag.Attributes->reserve(4);
        EntryReader reader(inside, pos);
        for (val_t entry; reader.Next(entry);)
            tag.Attributes->push_back(std::move(entry));
        return tag;
    }
    // A comment opener standing alone keeps the comment's own spacing: its
    // text starts one byte after "!--", not after the blanks that follow.
    // Counting from the opener rather than from the start of the inside
    // keeps blanks before "!--" from pulling the opener into the text.
    std::size_t rest = pos;
    if (token == "!--")
        rest = std::min(nameStart + token.size() + 1, inside.size());
    // Nothing after the name (a closing tag, "<br>") needs no entry.
    if (rest < inside.size())
        tag.Attributes->push_back({{}, std::string(inside.substr(rest))});
    return tag;
}

tag_t TextRun(std::string_view bytes) {
    tag_t run;
    run.Text = std::string(bytes);
    return run;
}

} // namespace

bool IsHtmlBlank(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b <= 0x20 || b == 0xFF;
}

bool IsLinkTag(const std::string& name) {
    if (name.empty() || name.size() > kLongestLinkTagBytes)
        return false;
    const std::string upper = UpperText(name);
    for (std::string_view t : kLinkTags)
        if (upper == t)
            return true;
    return false;
}

ElementList ScanHtml(std::string_view source) {
    ElementList elements;
    // Each tag needs its own "<" and ">", and at most one text run stands
    // before it: close to the final count on real pages, so the list is not
    // regrown, and never far above it for a text of only "<" or ">".
    const auto opens = std::count(source.begin(), source.end(), '<');
    const auto closes = std::count(source.begin(), source.end(), '>');
    elements.reserve(static_cast<std::size_t>(std::min(opens, closes)) * 2 + 1);
    const char* const begin = source.data();
    const char* const end = begin + source.size();
    const char* pos = begin; // just after the last ">" consumed
    while (pos < end) {
        const auto* open = static_cast<const char*>(std::memchr(pos, '<', end - pos));
        if (open == nullptr)
            break;
        // Quotes do not protect a ">": the first one closes the tag.
        const auto* close = static_cast<const char*>(std::memchr(open + 1, '>', end - open - 1));
        if (close == nullptr || close == open + 1)
            break;
        if (open > pos)
            elements.push_back(TextRun({pos, static_cast<std::size_t>(open - pos)}));
        elements.push_back(ParseTag({open + 1, static_cast<std::size_t>(close - open - 1)}));
        pos = close + 1;
    }
    if (pos < end)
        elements.push_back(TextRun({pos, static_cast<std::size_t>(end - pos)}));
    return elements;
}

void SerializeTag(const tag_t& tag, std::string& out) {
    out += '<';
    out += tag.Text;
    if (tag.Attributes) {
        for (const val_t& v : *tag.Attributes) {
            if (v.AttrName.empty() && v.AttrValue.empty())
                continue;
            out += ' ';
            if (tag.Parsed && !v.AttrName.empty()) {
                out += v.AttrName;
                if (!v.AttrValue.empty()) {
                    out += '=';
                    out += v.AttrValue;
                }
            } else {
                out += v.AttrValue;
            }
        }
    }
    out += '>';
}

std::string SerializeHtml(const ElementList& elements) {
    std::size_t estimate = 0;
    for (const tag_t& e : elements) {
        estimate += e.Text.size() + 2;
        if (e.Attributes)
            for (const val_t& v : *e.Attributes)
                estimate += v.AttrName.size() + v.AttrValue.size() + 2;
    }
    std::string out;
    out.reserve(estimate);
    for (const tag_t& e : elements) {
        if (e.IsTag)
            SerializeTag(e, out);
        else
            out += e.Text;
    }
    return out;
}

void FreeElements(ElementList& elements) {
    ElementList().swap(elements);
}
