#include "html/path_rewriting.h"

#include "model/text_trim.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 8> kAbsoluteSchemes = {
    "FTP:", "HTTP:", "HTTPS:", "GOPHER:", "MAILTO:", "NEWS:", "TELNET:", "WAIS:"};

// Script and viewer-command links are also recognised a few bytes into the
// link, up to the last offset given here.
struct SpecialPrefix {
    std::string_view Text;
    std::size_t LastOffset; // 0-based
};
constexpr std::array<SpecialPrefix, 3> kSpecialPrefixes = {{
    {"QKSCRIPT:!", 4},
    {"JAVASCRIPT:", 1},
    {"IDEXPAND_", 1},
}};

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t FindNoCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() < lowerWord.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + lowerWord.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < lowerWord.size() && AsciiLower(text[i + k]) == lowerWord[k])
            ++k;
        if (k == lowerWord.size())
            return i;
    }
    return std::string_view::npos;
}

// starts_with that looks at the first byte before calling memcmp: most
// links are tested against many prefixes and differ at once.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !text.empty() && text.front() == prefix.front() && text.starts_with(prefix);
}

bool HasSpecialPrefix(std::string_view upper) {
    for (const SpecialPrefix& p : kSpecialPrefixes)
        for (std::size_t off = 0; off <= p.LastOffset; ++off)
            if (StartsWith(upper.substr(std::min(off, upper.size())), p.Text))
                return true;
    return false;
}

void DropLeading(std::string_view& s, char c) {
    if (!s.empty() && s.front() == c)
        s.remove_prefix(1);
}

void DropTrailing(std::string_view& s, char c) {
    if (!s.empty() && s.back() == c)
        s.remove_suffix(1);
}

// Only the start of a link decides whether it is rewritten: the special
// prefixes lie within its first 14 bytes, the absolute schemes within 7
// bytes of its first letter. Upper-casing just that much keeps long links
// cheap; a link with other than ASCII bytes there is upper-cased whole,
// since the system's rules may turn such a letter into an ASCII one.
struct LinkStart {
    std::string Upper;
    bool Whole; // Upper covers the whole link
};

LinkStart UpperStart(std::string_view link) {
    std::size_t letter = 0;
    while (letter < link.size() && !IsLetter(link[letter]) &&
           static_cast<unsigned char>(link[letter]) < 0x80)
        ++letter;
    const std::size_t decisive = std::min(link.size(), std::max<std::size_t>(letter + 8, 16));
    for (std::size_t i = 0; i < decisive; ++i)
        if (static_cast<unsigned char>(link[i]) >= 0x80)
            return {UpperText(link), true};
    return {UpperText(link.substr(0, decisive)), decisive == link.size()};
}

// The folder of the page inside the package, ending in "\"; empty for a
// page in the package root.
std::string_view FolderOf(const std::string& pakName) {
    const std::size_t slash = pakName.rfind('\\');
    return slash == std::string::npos ? std::string_view()
                                      : std::string_view(pakName).substr(0, slash + 1);
}

// Climbs `steps` folders up from `base` (a folder ending in "\").
std::string ClimbFolders(std::string_view base, std::size_t steps) {
    DropTrailing(base, '\\');
    for (std::size_t i = 0; i < steps && !base.empty(); ++i) {
        const std::size_t slash = base.rfind('\\');
        base = slash == std::string_view::npos ? std::string_view() : base.substr(0, slash);
    }
    if (base.empty())
        return {};
    DropLeading(base, '\\');
    return std::string(base) + '\\';
}

// Decoding starts again from the first "%" after every escape, so a
// decoded "%" can open a new escape ("%2541" gives "A"). Everything before
// the first "%" holds none, so only a decoded "%" can be found again
// before the unread rest: it is carried as `pending` instead of searching
// the whole text again, which keeps the work linear.
std::string PercentDecode(std::string_view link) {
    std::string out;
    out.reserve(link.size());
    std::size_t i = 0;    // start of the unread rest of `link`
    bool pending = false; // a decoded "%" stands between `out` and the rest
    for (;;) {
        if (!pending) {
            const std::size_t percent = link.find('%', i);
            if (percent == std::string_view::npos)
                break;
            out.append(link.substr(i, percent - i));
            i = percent + 1;
        }
        // The "%" must not be the first byte and needs two hex digits.
        const bool decodable = !out.empty() && link.size() - i >= 2 && HexDigit(link[i]) >= 0 &&
                               HexDigit(link[i + 1]) >= 0;
        if (!decodable) {
            out += '%';
            break;
        }
        const char decoded = static_cast<char>(HexDigit(link[i]) * 16 + HexDigit(link[i + 1]));
        i += 2;
        pending = decoded == '%';
        if (!pending)
            out += decoded;
    }
    out.append(link.substr(i));
    return out;
}

// ToUrlPath on a path the caller no longer needs, without a copy.
std::string UrlPathInPlace(std::string&& path) {
    const std::size_t scheme = path.find("://");
    for (char& c : path) {
        if (c == ':')
            c = '|';
        else if (c == '\\')
            c = '/';
    }
    if (scheme != std::string::npos)
        path[scheme] = ':';
    return std::move(path);
}

} // namespace

bool IsAbsoluteUrl(std::string_view upperText) {
    std::string_view s = TrimBlanks(upperText);
    while (!s.empty() && !IsLetter(s.front()))
        s.remove_prefix(1);
    for (std::string_view scheme : kAbsoluteSchemes)
        if (StartsWith(s, scheme))
            return true;
    return false;
}

std::string ToLocalPath(std::string_view link) {
    std::string path = PercentDecode(link);
    if (path.find('/') == std::string::npos)
        return path;
    std::size_t prefix = FindNoCase(path, "file:///");
    std::size_t prefixLength = 8;
    if (prefix == std::string::npos) {
        prefix = FindNoCase(path, "file://");
        prefixLength = 7;
    }
    if (prefix != std::string::npos)
        path.erase(prefix, prefixLength);
    for (char& c : path) {
        if (c == '|')
            c = ':';
        else if (c == '/')
            c = '\\';
    }
    return path;
}

std::string ToUrlPath(std::string_view path) {
    return UrlPathInPlace(std::string(path));
}

std::string RewriteLink(std::string_view value, const TSoubor& item, const RewriteReport& report) {
    const LinkStart start = UpperStart(TrimBlanks(value));
    std::string_view upper = start.Upper;
    DropLeading(upper, '\'');
    if (start.Whole)
        DropTrailing(upper, '\'');
    // Inline data ("data:image/png;base64,...") is not a path: read as one
    // its "/" and ":" bytes would be rewritten and the picture broken.
    if (HasSpecialPrefix(upper) || IsAbsoluteUrl(upper) || upper.starts_with("DATA:"))
        return std::string(value);
    if (upper.starts_with("FILE:\\\\")) {
        if (report)
            report(FormatMessage(FmtHrefNotChanged, value));
        return std::string(value);
    }
    if (upper.starts_with('#'))
        return std::string(value);

    const std::string local = ToLocalPath(value);
    if (local.empty())
        return {};
    std::string_view d = local;
    DropLeading(d, '\'');
    DropTrailing(d, '\'');

    const std::string_view base = FolderOf(item.PakName);
    std::size_t steps = 0;
    if (d.find_first_of("\\:") != std::string_view::npos) {
        while ((d.starts_with("..\\") || d.starts_with("../")) && d.size() - 3 > 2) {
            d.remove_prefix(3);
            ++steps;
        }
    }
    std::string path = steps == 0 ? std::string(base) : ClimbFolders(base, steps);
    path += d;
    return UrlPathInPlace(std::move(path));
}
