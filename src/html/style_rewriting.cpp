#include "html/style_rewriting.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kProperty = "background";
constexpr std::string_view kImageSuffix = "-image";

bool IsSpace(char c) {
    return static_cast<unsigned char>(c) <= ' ';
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

struct Span {
    std::size_t Begin;
    std::size_t End;
    std::size_t Size() const { return End - Begin; }
};

void TrimSpan(std::string_view s, Span& span) {
    while (span.Begin < span.End && IsSpace(s[span.Begin]))
        ++span.Begin;
    while (span.End > span.Begin && IsSpace(s[span.End - 1]))
        --span.End;
}

void DropLeading(std::string_view s, Span& span, char c) {
    if (span.Begin < span.End && s[span.Begin] == c)
        ++span.Begin;
}

void DropTrailing(std::string_view s, Span& span, char c) {
    if (span.End > span.Begin && s[span.End - 1] == c)
        --span.End;
}

// One "url(...)" declaration value taken apart: the link inside, and the
// bytes after its ")" that belong to the same declaration ("no-repeat").
struct UrlValue {
    Span Link;
    Span Tail;
};

// `value` starts with "url" and its declaration ends at `semicolon`. The
// link ends at the last ")" of the value, and what follows it is kept
// ("url(a.gif) no-repeat }") instead of being folded into the link.
UrlValue SplitUrlValue(std::string_view s, Span value, std::size_t semicolon) {
    Span link{value.Begin + 3, value.End};
    TrimSpan(s, link);
    DropLeading(s, link, '(');
    Span tail{semicolon, semicolon};
    const std::size_t close = s.substr(link.Begin, link.Size()).rfind(')');
    if (close != std::string_view::npos) {
        tail.Begin = link.Begin + close + 1;
        link.End = link.Begin + close;
    }
    TrimSpan(s, link);
    // Style sheets quote urls either way; the rewritten url is written with
    // single quotes, so neither kind may stay inside it.
    for (char quote : {'\'', '"'}) {
        DropLeading(s, link, quote);
        DropTrailing(s, link, quote);
    }
    return {link, tail};
}

class StyleRewriter {
public:
    StyleRewriter(std::string_view text, const TSoubor& item, const RewriteReport& report)
        : s_(text), lower_(AsciiLowerCopy(text)), item_(item), report_(report) {}

    std::string Run();

private:
    bool At(std::size_t pos, std::string_view word) const {
        return std::string_view(lower_).substr(pos).starts_with(word);
    }
    // Handles the property found at `found`; returns where the walk goes on.
    std::size_t Declaration(std::size_t pos, std::size_t found);

    std::string_view s_;
    std::string lower_;
    const TSoubor& item_;
    const RewriteReport& report_;
    std::string out_;
    std::size_t copied_ = 0; // bytes of s_ already written to out_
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
        if (!nextKnown || (next != std::string::npos && next < pos)) {
            next = lower_.find(kProperty, pos);
            nextKnown = true;
        }
        if (next == std::string::npos)
            break;
        pos = Declaration(pos, next);
    }
    out_.append(s_.substr(copied_));
    return std::move(out_);
}

std::size_t StyleRewriter::Declaration(std::size_t pos, std::size_t found) {
    std::size_t nameEnd = found + kProperty.size();
    if (At(nameEnd, "-")) {
        if (!At(nameEnd, kImageSuffix))
            return pos + 1; // "background-color" and the like
        nameEnd += kImageSuffix.size();
    }
    std::size_t semicolon = s_.find(';', nameEnd);
    if (semicolon == std::string_view::npos)
        semicolon = s_.size();
    Span value{nameEnd, semicolon};
    TrimSpan(s_, value);
    while (value.Begin < value.End && s_[value.Begin] == ':')
        ++value.Begin;
    TrimSpan(s_, value);
    if (value.Size() < 3 || !At(value.Begin, "url"))
        return semicolon;
    const UrlValue url = SplitUrlValue(s_, value, semicolon);
    if (std::string_view(lower_).substr(url.Link.Begin, url.Link.Size()).starts_with("data:"))
        return semicolon; // inline picture: its own ";" cut the value short
    // Keep the property name and the byte after it (normally ":"); when
    // blanks stand before the colon, keep up to the colon so it survives.
    std::size_t keep = nameEnd + 1;
    const std::size_t colon = s_.find(':', nameEnd);
    if (s_[nameEnd] != ':' && colon < value.Begin)
        keep = colon + 1;
    keep = std::min(keep, value.Begin);
    out_.append(s_.substr(copied_, keep - copied_));
    out_ += "url('";
    out_ += RewriteLink(s_.substr(url.Link.Begin, url.Link.Size()), item_, report_);
    out_ += "')";
    out_.append(s_.substr(url.Tail.Begin, url.Tail.Size()));
    copied_ = semicolon;
    return semicolon;
}

} // namespace

std::string RewriteStyleDeclarations(std::string_view text, const TSoubor& item,
                                     const RewriteReport& report) {
    return StyleRewriter(text, item, report).Run();
}

std::string RewriteStyleText(const std::string& text, const TSoubor& item,
                             const RewriteReport& report) {
    if (text.size() < 3)
        return text;
    std::string_view body = text;
    const bool quoted = body.front() == '"';
    if (quoted)
        body.remove_prefix(1);
    if (!body.empty() && body.back() == '"')
        body.remove_suffix(1);
    if (!quoted)
        return RewriteStyleDeclarations(body, item, report);
    std::string out = "\"";
    out += RewriteStyleDeclarations(body, item, report);
    out += '"';
    return out;
}
