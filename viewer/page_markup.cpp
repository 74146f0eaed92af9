/*
 * Adds a CSS type attribute to each stylesheet link tag that lacks one. The search runs on a
 * lower-cased copy whose offsets match the original, since lowering keeps every byte in place.
 */
#include "viewer/page_markup.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(const std::string& text) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::string WithStyleSheetTypes(const std::string& html) {
    const std::string lower = Lower(html);
    std::string out;
    out.reserve(html.size());
    std::size_t copied = 0;
    for (std::size_t at = lower.find("<link"); at != std::string::npos;
         at = lower.find("<link", at + 5)) {
        const std::size_t nameEnd = at + 5;
        // Only "<link" followed by white space goes on, so "<linkx" is passed over.
        if (nameEnd < lower.size() && !std::isspace(static_cast<unsigned char>(lower[nameEnd])))
            continue;
        const std::size_t close = lower.find('>', nameEnd);
        const std::string tag =
            lower.substr(nameEnd, close == std::string::npos ? std::string::npos : close - nameEnd);
        // Any "type" text inside the tag, even inside a value, leaves the tag as written.
        if (tag.find("stylesheet") == std::string::npos || tag.find("type") != std::string::npos)
            continue;
        // The attribute goes right after the tag name: "<LINK rel=stylesheet>" becomes "<LINK
        // type="text/css" rel=stylesheet>".
        out.append(html, copied, nameEnd - copied);
        out += " type=\"text/css\"";
        copied = nameEnd;
    }
    out.append(html, copied, std::string::npos);
    return out;
}
