/*
 * Rewrites a page's markup before the rich-text layout sees it. TamePage scans the page once and
 * counts its tags. Above kMaxPageTags it gives up with an empty, flagged result. Otherwise it
 * copies text as it is and re-serialises each tag through TamedTag, which clamps numeric layout
 * attributes using LimitOf and Clamped. Nesting is tracked with a depth counter: non-void opening
 * tags raise it and closing tags lower it, while opening tags beyond kMaxPageDepth are left out
 * together with as many later closing tags.
 */
#include "viewer/page_taming.h"

#include "html/html_scanner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

struct NumericLimit {
    std::string_view name;
    long max;
};

// Beyond these a value only slows the layout down; no page needs more.
constexpr std::array<NumericLimit, 16> kLimits{{
    {"WIDTH", 10000},
    {"HEIGHT", 10000},
    {"CELLPADDING", 100},
    {"CELLSPACING", 100},
    {"BORDER", 100},
    {"SIZE", 100},
    {"HSPACE", 1000},
    {"VSPACE", 1000},
    {"COLSPAN", 1000},
    {"ROWSPAN", 1000},
    {"SPAN", 1000},
    {"MARGINWIDTH", 1000},
    {"MARGINHEIGHT", 1000},
    {"LEFTMARGIN", 1000},
    {"TOPMARGIN", 1000},
    {"COLS", 1000},
}};

// Tags that never hold others.
bool IsVoid(const std::string& name) {
    static constexpr std::array<std::string_view, 14> kVoid{
        "AREA",  "BASE", "BR",   "COL",   "EMBED",  "HR",  "IMG",
        "INPUT", "LINK", "META", "PARAM", "SOURCE", "WBR", "BASEFONT"};
    // Empty names and names starting with "!" or "?" count as void, so they never change the
    // nesting depth.
    return name.empty() || name[0] == '!' || name[0] == '?' ||
           std::find(kVoid.begin(), kVoid.end(), name) != kVoid.end();
}

// A value clamped to [0, max], keeping a trailing "%" or "*".
std::string Clamped(std::string_view value, long max) {
    std::size_t digits = 0;
    while (digits < value.size() && value[digits] == ' ')
        ++digits;
    const bool negative = digits < value.size() && value[digits] == '-';
    std::size_t at = digits + (negative || (digits < value.size() && value[digits] == '+'));
    long number = 0;
    const std::size_t start = at;
    for (; at < value.size() && std::isdigit(static_cast<unsigned char>(value[at])); ++at)
        number = std::min(max, number * 10 + (value[at] - '0'));
    if (at == start)
        return std::string(value); // not a number: the layout ignores it
    // Whatever follows the digits, other than a leading "%" or "*", is dropped: "12px" becomes
    // "12" and "1.5" becomes "1".
    const std::string_view rest = value.substr(at);
    const bool relative = !rest.empty() && (rest[0] == '%' || rest[0] == '*');
    // Relative values are also capped at 100, and negatives become 0: "150%" gives "100%", and
    // "-5" gives "0".
    return std::to_string(negative ? 0 : std::min(number, relative ? 100L : max)) +
           (relative ? std::string(1, rest[0]) : std::string());
}

long LimitOf(const std::string& attribute) {
    const std::string name = Upper(attribute);
    for (const NumericLimit& limit : kLimits)
        if (limit.name == name)
            return limit.max;
    // -1 marks an attribute with no limit; the lookup ignores case because the name is upper-cased
    // first.
    return -1;
}

bool IsTagBlank(char c) {
    // Counting ">" as a blank makes the closing bracket end a name or an unquoted value, and it is
    // then copied through like the blanks.
    return IsHtmlBlank(c) || c == '>';
}

// The tag as written ("<TABLE cellpadding=99999999>") with every numeric
// layout attribute clamped; everything else stays byte for byte.
std::string TamedTag(const std::string& tag) {
    std::string out;
    std::size_t at = 1;
    while (at < tag.size() && !IsTagBlank(tag[at]))
        ++at;
    out.append(tag, 0, at);
    while (at < tag.size()) {
        const std::size_t nameStart = at;
        while (at < tag.size() && IsTagBlank(tag[at]))
            ++at;
        const std::size_t name = at;
        while (at < tag.size() && !IsTagBlank(tag[at]) && tag[at] != '=')
            ++at;
        const std::string attribute = tag.substr(name, at - name);
        // Blanks before an attribute and its name go out as written, so only values can change.
        out.append(tag, nameStart, at - nameStart);
        if (at >= tag.size() || tag[at] != '=')
            continue;
        out += '=';
        ++at;
        const char quote = at < tag.size() && (tag[at] == '"' || tag[at] == '\'') ? tag[at] : 0;
        const std::size_t valueStart = at + (quote ? 1 : 0);
        std::size_t valueEnd = valueStart;
        if (quote) {
            // An unclosed quote runs the value to the end of the tag, and no closing quote is
            // added after it.
            valueEnd = tag.find(quote, valueStart);
            if (valueEnd == std::string::npos)
                valueEnd = tag.size();
        } else {
            while (valueEnd < tag.size() && !IsTagBlank(tag[valueEnd]))
                ++valueEnd;
        }
        const std::string_view value(tag.data() + valueStart, valueEnd - valueStart);
        const long limit = LimitOf(attribute);
        if (quote)
            out += quote;
        // For "<TABLE cellpadding=99999999>", "<TABLE" and then " cellpadding=" are copied and the
        // value is clamped to "100". The final ">" passes through on the next round, giving
        // "<TABLE cellpadding=100>".
        out += limit < 0 ? std::string(value) : Clamped(value, limit);
        at = valueEnd;
        if (quote && at < tag.size()) {
            out += quote;
            ++at;
        }
    }
    return out;
}

} // namespace

TamedPage TamePage(const std::string& html) {
    ElementList elements = ScanHtml(html);
    const std::size_t tags = static_cast<std::size_t>(
        std::count_if(elements.begin(), elements.end(), [](const tag_t& e) { return e.IsTag; }));
    // A page over the tag limit gets empty html with tooHeavy set, and the element list is still
    // released.
    if (tags > kMaxPageTags) {
        FreeElements(elements);
        return {{}, true};
    }
    TamedPage page;
    page.html.reserve(html.size());
    std::size_t depth = 0;
    std::size_t dropped = 0; // open tags left out below the depth limit
    std::string tag;
    for (const tag_t& element : elements) {
        if (!element.IsTag) {
            page.html += element.Text;
            continue;
        }
        const std::string name = Upper(element.Text);
        const bool closing = !name.empty() && name[0] == '/';
        if (closing) {
            // While tags are being dropped, each closing tag, whatever its name, cancels one
            // dropped opening tag instead of closing a kept one.
            if (dropped > 0) {
                --dropped;
                continue;
            }
            // A stray closing tag at depth 0 leaves the depth at 0 instead of wrapping the
            // unsigned counter.
            depth -= depth > 0 ? 1 : 0;
        } else if (!IsVoid(name)) {
            // An opening tag at the limit is left out, but the text inside it is still copied.
            if (depth >= kMaxPageDepth) {
                ++dropped;
                continue;
            }
            ++depth;
        }
        tag.clear();
        SerializeTag(element, tag);
        page.html += TamedTag(tag);
    }
    FreeElements(elements);
    return page;
}
