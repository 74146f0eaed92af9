#include "viewer/page_meta.h"

#include "html/html_scanner.h"
#include "html/html_text.h"
#include "model/text_trim.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr int kLongestDelaySeconds = 24 * 60 * 60;
// The head and the body tag sit at the start of a page: a large page is
// not scanned whole to find them.
constexpr std::size_t kHeadBytes = 64 * 1024;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Unquoted(std::string_view value) {
    value = TrimBlanks(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(TrimBlanks(value));
}

// The value of a tag's attribute (quotes removed), empty when absent.
std::string Attribute(const tag_t& tag, std::string_view upperName) {
    if (!tag.Attributes)
        return {};
    for (const val_t& entry : *tag.Attributes)
        if (IsNamed(entry.AttrName, upperName))
            return Unquoted(entry.AttrValue);
    return {};
}

// "5; url=next.htm", "5;URL='next.htm'", "0", "3, next.htm".
MetaRefresh ParseRefreshContent(const std::string& content) {
    MetaRefresh refresh;
    std::size_t pos = 0;
    while (pos < content.size() && std::isspace(static_cast<unsigned char>(content[pos])))
        ++pos;
    const std::size_t digits = pos;
    while (pos < content.size() && std::isdigit(static_cast<unsigned char>(content[pos])))
        ++pos;
    long long seconds = 0;
    const auto [end, error] = std::from_chars(content.data() + digits, content.data() + pos, seconds);
    if (error == std::errc::result_out_of_range)
        seconds = kLongestDelaySeconds;
    refresh.seconds = static_cast<int>(std::clamp<long long>(seconds, 0, kLongestDelaySeconds));
    // Fractions of a second are dropped, as a delay in whole seconds is
    // what pages mean.
    while (pos < content.size() && (std::isdigit(static_cast<unsigned char>(content[pos])) ||
                                    content[pos] == '.'))
        ++pos;
    std::string rest(TrimBlanks(std::string_view(content).substr(pos)));
    if (!rest.empty() && (rest.front() == ';' || rest.front() == ','))
        rest = std::string(TrimBlanks(std::string_view(rest).substr(1)));
    const std::string lower = Lower(rest);
    if (lower.rfind("url", 0) == 0) {
        const std::size_t equals = rest.find_first_not_of(" \t", 3);
        if (equals != std::string::npos && rest[equals] == '=')
            rest = rest.substr(equals + 1);
    }
    refresh.url = Unquoted(rest);
    return refresh;
}

// Calls `visit` on each tag up to the body tag (included); stops early when
// `visit` returns true.
template <typename Visit>
void ForEachHeadTag(const std::string& html, Visit visit) {
    for (const tag_t& element : ScanHtml(std::string_view(html).substr(0, kHeadBytes))) {
        if (!element.IsTag)
            continue;
        if (visit(element) || IsNamed(element.Text, "BODY"))
            return;
    }
}

} // namespace

std::optional<MetaRefresh> FindMetaRefresh(const std::string& html) {
    std::optional<MetaRefresh> found;
    ForEachHeadTag(html, [&](const tag_t& tag) {
        if (!IsNamed(tag.Text, "META") || Lower(Attribute(tag, "HTTP-EQUIV")) != "refresh")
            return false;
        found = ParseRefreshContent(Attribute(tag, "CONTENT"));
        return true;
    });
    return found;
}

PageColours BodyColours(const std::string& html) {
    PageColours colours;
    ForEachHeadTag(html, [&](const tag_t& tag) {
        if (!IsNamed(tag.Text, "BODY"))
            return false;
        colours.text = Attribute(tag, "TEXT");
        colours.link = Attribute(tag, "LINK");
        colours.visited = Attribute(tag, "VLINK");
        return true;
    });
    return colours;
}

PageColours Overlaid(const PageColours& defaults, const PageColours& page) {
    const auto pick = [](const std::string& own, const std::string& fallback) {
        return own.empty() ? fallback : own;
    };
    return {pick(page.text, defaults.text), pick(page.link, defaults.link),
            pick(page.visited, defaults.visited)};
}

std::string DefaultStyleSheet(const PageColours& colours) {
    // A colour is copied into CSS only when it is a plain name or "#hex":
    // anything else from a page could close the rule and add its own.
    const auto safe = [](const std::string& colour) {
        return !colour.empty() && std::all_of(colour.begin(), colour.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '#';
        });
    };
    return safe(colours.link) ? "a:link { color: " + colours.link + "; }\n" : std::string();
}
