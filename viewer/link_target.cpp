/*
 * Sorts a page link by its scheme into an entry path, an in-page anchor, an external address, a
 * script or a refused link. It then turns an entry path into the package names to look up.
 * ClassifyLink strips quotes, the fragment and the query, and decodes percent escapes.
 * CandidateNames joins the path to the current page's folder and leaves the naming rules to
 * PackageNameOf.
 */
#include "viewer/link_target.h"

#include "model/text_trim.h"
#include "package/package_names.h"

#include <algorithm>
#include <cctype>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The scheme of an absolute link in lower case, or empty. One letter
// before ":" is a drive, not a scheme; the rewriter writes a drive's ":"
// as "|", which never reaches here as a scheme either.
std::string SchemeOf(const std::string& link) {
    const std::size_t colon = link.find(':');
    // A colon at 0 or 1 means no scheme: in "C:\BOOK" it marks a drive, and in ":x" nothing comes
    // before it.
    if (colon == std::string::npos || colon < 2)
        return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(link[i]);
        // Any other character before the colon, such as "/" or "?", shows the colon is part of a
        // path or query, as in "a/b:c".
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return std::isalpha(static_cast<unsigned char>(scheme[0])) ? scheme : std::string();
}

} // namespace

std::string PercentDecoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound keeps both hex digits inside the text, so in "a%4" the "%" is copied as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

LinkTarget ClassifyLink(const std::string& href) {
    LinkTarget target;
    std::string link = TrimBlanks(href);
    // The rewriter leaves single-quoted values in their quotes.
    if (link.size() >= 2 && link.front() == '\'' && link.back() == '\'')
        link = TrimBlanks(link.substr(1, link.size() - 2));

    const std::string scheme = SchemeOf(link);
    if (scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "mailto") {
        target.kind = LinkKind::External;
        target.url = link;
        return target;
    }
    if (scheme == "javascript" || scheme == "vbscript" || scheme == "qkscript") {
        target.kind = LinkKind::Script;
        return target;
    }
    if (!scheme.empty()) {
        target.kind = LinkKind::Refused;
        target.url = link;
        return target;
    }

    // The fragment is cut before the query is looked for, so "a.htm#x?y" keeps "x?y" as its
    // anchor.
    const std::size_t hash = link.find('#');
    if (hash != std::string::npos) {
        target.fragment = PercentDecoded(link.substr(hash + 1));
        link.erase(hash);
    }
    const std::size_t query = link.find('?');
    if (query != std::string::npos)
        link.erase(query);
    target.path = PercentDecoded(TrimBlanks(link));
    // An empty path left after cutting, as with "#top" or "?x", stays in the current page.
    target.kind = target.path.empty() ? LinkKind::Anchor : LinkKind::Entry;
    return target;
}

std::string FolderOf(const std::string& entryName) {
    const std::size_t slash = entryName.rfind('\\');
    return slash == std::string::npos ? std::string() : entryName.substr(0, slash + 1);
}

std::vector<std::string> CandidateNames(const std::string& path, const std::string& currentEntry) {
    std::vector<std::string> names;
    const std::string fromRoot = PackageNameOf(path);
    if (!fromRoot.empty())
        names.push_back(fromRoot);
    const std::string folder = FolderOf(currentEntry);
    // A path starting with a slash is taken from the root only, so no relative name is added.
    const bool rooted = !path.empty() && (path[0] == '/' || path[0] == '\\');
    if (!folder.empty() && !rooted) {
        // For "pics/a.gif" seen from "BOOK\INDEX.HTM" the joined text is "BOOK\pics/a.gif". A
        // result equal to the root name is not tried twice.
        const std::string relative = PackageNameOf(folder + path);
        if (!relative.empty() && relative != fromRoot)
            names.push_back(relative);
    }
    return names;
}
