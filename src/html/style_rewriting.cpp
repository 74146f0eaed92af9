#include "html/style_rewriting.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kProperty = "background";
constexpr std::string_view kImageSuffix = "-image";
constexpr std::size_t kNone = std::string_view::npos;

bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

// Lower case that keeps every byte in place, so that positions found in
// the copy are positions in the text.
std::string AsciiLowerCopy(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// One "url(...)" of a declaration value: the link inside it and the first
// byte after the url.
struct UrlToken {
    std::size_t LinkBegin;
    std::size_t LinkEnd;
    std::size_t End;
};

class StyleRewriter {
public:
    StyleRewriter(std::string_view text, char urlQuote, const TSoubor& item,
                  const RewriteReport& report)
        : s_(text), lower_(AsciiLowerCopy(text)), urlQuote_(urlQuote), item_(item),
          report_(report) {}

    std::string Run();

private:
    bool At(std::size_t pos, std::string_view word) const {
        return std::string_view(lower_).substr(std::min(pos, s_.size())).starts_with(word);
    }
    bool IsAt(std::size_t pos, char c) const { return pos < s_.size() && s_[pos] == c; }
    std::size_t SkipSpaces(std::size_t pos) const {
        while (pos < s_.size() && IsSpace(s_[pos]))
            ++pos;
        return pos;
    }
    // Handles the property found at `found`; returns where the walk goes on.
    std::size_t Declaration(std::size_t pos, std::size_t found);
    std::size_t ValueStart(std::size_t nameEnd) const;
    bool ReadUrl(std::size_t pos, UrlToken& url);
    std::size_t UnquotedUrlEnd(std::size_t from) const;
    std::size_t FindQuote(char quote, std::size_t from);
    void WriteUrl(const UrlToken& url, std::size_t copyUpTo);

    std::string_view s_;
    std::string lower_;
    char urlQuote_;
    const TSoubor& item_;
    const RewriteReport& report_;
    std::string out_;
    std::size_t copied_ = 0; // bytes of s_ already written to out_
    // The next quote of each kind at or after some earlier position, so
    // that many unclosed quoted urls do not search the rest of the text
    // once each.
    struct Found {
        std::size_t From = kNone;
        std::size_t At = kNone;
    };
    Found single_;
    Found double_;
};

std::string StyleRewriter::Run() {
    out_.reserve(s_.size() + s_.size() / 8);
    bool inComment = false;
    // The next property at or after some earlier position; reused while the
    // walk has not passed it, so a text without one is searched once.
    std::size_t next = 0;
    bool nextKnown = false;
    std::size_t pos = 0;
    while (pos < s_.size()) {
        if (inComment) {
            inComment = !At(pos, "*/");
            pos += inComment ? 1 : 2;
            continue;
        }
        if (At(pos, "/*")) {
            inComment = true;
            pos += 2;
            continue;
        }
        // The search may find the property further on, even inside a later
        // comment: the walk only keeps comments from starting a search.
        if (!nextKnown || (next != kNone && next < pos)) {
            next = lower_.find(kProperty, pos);
            nextKnown = true;
        }
        if (next == kNone)
            break;
        pos = Declaration(pos, next);
    }
    out_.append(s_.substr(copied_));
    return std::move(out_);
}

// After the property name: blanks, the colons, blanks.
std::size_t StyleRewriter::ValueStart(std::size_t nameEnd) const {
    std::size_t pos = SkipSpaces(nameEnd);
    while (pos < s_.size() && s_[pos] == ':')
        ++pos;
    return SkipSpaces(pos);
}

// The declaration runs to its ";" or to the "}" that closes its rule, and
// every url in its value is rewritten ("#fff url(a.gif) no-repeat"). A ";"
// inside a url (an inline picture's) does not end it.
std::size_t StyleRewriter::Declaration(std::size_t pos, std::size_t found) {
    std::size_t nameEnd = found + kProperty.size();
    if (At(nameEnd, "-")) {
        if (!At(nameEnd, kImageSuffix))
            return pos + 1; // "background-color" and the like
        nameEnd += kImageSuffix.size();
    }
    const std::size_t value = ValueStart(nameEnd);
    std::size_t at = value;
    while (at < s_.size() && !IsAt(at, ';') && !IsAt(at, '}')) {
        UrlToken url{};
        if (!At(at, "url") || !ReadUrl(at, url)) {
            ++at;
            continue;
        }
        std::size_t copyUpTo = at;
        if (at == value) {
            // A value that opens with its url is written as the property
            // name, the byte after it (normally ":") and the url; when
            // blanks stand before the colon, up to the colon, so it
            // survives.
            std::size_t keep = nameEnd + 1;
            const std::size_t colon = s_.substr(nameEnd, value - nameEnd).find(':');
            if (s_[nameEnd] != ':' && colon != kNone)
                keep = nameEnd + colon + 1;
            copyUpTo = std::min(keep, value);
        }
        WriteUrl(url, copyUpTo);
        at = url.End;
    }
    return at;
}

// `pos` is at "url". Reads "url", blanks, "(" and the link up to the url's
// own ")": after the closing quote when quoted; when not, the ")" that
// matches its "(", so that a file named "a(1).gif" keeps its name. An
// unquoted url that is never closed runs to the end of the declaration;
// a quoted one that is never closed is not read.
bool StyleRewriter::ReadUrl(std::size_t pos, UrlToken& url) {
    const std::size_t open = SkipSpaces(pos + 3);
    if (!IsAt(open, '('))
        return false;
    const std::size_t start = SkipSpaces(open + 1);
    if (start < s_.size() && IsQuote(s_[start])) {
        const std::size_t close = FindQuote(s_[start], start + 1);
        if (close == kNone)
            return false;
        const std::size_t paren = SkipSpaces(close + 1);
        if (!IsAt(paren, ')'))
            return false;
        url = {start + 1, close, paren + 1};
        return true;
    }
    const std::size_t end = UnquotedUrlEnd(start);
    std::size_t linkEnd = end;
    while (linkEnd > start && IsSpace(s_[linkEnd - 1]))
        --linkEnd;
    url = {start, linkEnd, end};
    if (IsAt(end, ')'))
        url.End = end + 1;
    return true;
}

// The ")" that closes an unquoted url, or the ";", "}" or end of text that
// comes first.
std::size_t StyleRewriter::UnquotedUrlEnd(std::size_t from) const {
    int depth = 0;
    for (std::size_t pos = from; pos < s_.size(); ++pos) {
        const char c = s_[pos];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth-- == 0)
                return pos;
        } else if (c == ';' || c == '}') {
            return pos;
        }
    }
    return s_.size();
}

std::size_t StyleRewriter::FindQuote(char quote, std::size_t from) {
    Found& f = quote == '\'' ? single_ : double_;
    const bool known = f.From != kNone && f.From <= from && (f.At == kNone || from <= f.At);
    if (!known)
        f = {from, s_.find(quote, from)};
    return f.At;
}

// Writes the text before the url up to `copyUpTo`, then the url in quotes
// that cannot close the attribute the style sits in; a quote of that kind
// inside the link is escaped. An inline picture ("data:") is left as
// written: an unquoted one was cut at its own ";".
void StyleRewriter::WriteUrl(const UrlToken& url, std::size_t copyUpTo) {
    if (At(url.LinkBegin, "data:"))
        return;
    const std::string_view link = s_.substr(url.LinkBegin, url.LinkEnd - url.LinkBegin);
    out_.append(s_.substr(copied_, copyUpTo - copied_));
    out_ += "url(";
    out_ += urlQuote_;
    for (char c : RewriteLink(link, item_, report_)) {
        if (c == urlQuote_)
            out_ += '\\';
        out_ += c;
    }
    out_ += urlQuote_;
    out_ += ')';
    copied_ = url.End;
}

} // namespace

std::string RewriteStyleDeclarations(std::string_view text, const TSoubor& item,
                                     const RewriteReport& report, char urlQuote) {
    return StyleRewriter(text, urlQuote, item, report).Run();
}

std::string RewriteStyleText(const std::string& text, const TSoubor& item,
                             const RewriteReport& report) {
    if (text.size() < 3)
        return text;
    std::string_view body = text;
    const char quote = IsQuote(body.front()) ? body.front() : '\0';
    if (quote != '\0')
        body.remove_prefix(1);
    // An unquoted value loses a trailing double quote too, as it always has.
    if (!body.empty() && body.back() == (quote == '\'' ? '\'' : '"'))
        body.remove_suffix(1);
    // Inside a single-quoted attribute the url is written in double quotes.
    const char urlQuote = quote == '\'' ? '"' : '\'';
    if (quote == '\0')
        return RewriteStyleDeclarations(body, item, report, urlQuote);
    std::string out(1, quote);
    out += RewriteStyleDeclarations(body, item, report, urlQuote);
    out += quote;
    return out;
}
