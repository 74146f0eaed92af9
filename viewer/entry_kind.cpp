/*
 * Decides the kind of a package entry, first by the extension of its name in a fixed table and,
 * only when the extension is missing or not in it, by the first kSniffBytes of its content. The
 * content tests run in a fixed order: runnable signatures, picture signatures, document formats,
 * page markup, then plain text, with Other for anything left. The order decides overlaps: a "#!"
 * script or a PDF header would also pass the text test, but is caught first as Runnable or Other.
 */
#include "viewer/entry_kind.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {

// Extensions are stored in upper case; KindByName upper-cases the name's extension before
// comparing.
struct ByExtension {
    std::string_view extension; // upper case, as package names are
    EntryKind kind;
};

// Searched from the start; the first matching extension gives the kind.
constexpr std::array kExtensions = {
    ByExtension{"HTM", EntryKind::Page},        ByExtension{"HTML", EntryKind::Page},
    ByExtension{"SHTML", EntryKind::Page},      ByExtension{"XHTML", EntryKind::Page},
    ByExtension{"TXT", EntryKind::Text},        ByExtension{"TEXT", EntryKind::Text},
    ByExtension{"INI", EntryKind::Text},        ByExtension{"INF", EntryKind::Text},
    ByExtension{"LOG", EntryKind::Text},        ByExtension{"NFO", EntryKind::Text},
    ByExtension{"DIZ", EntryKind::Text},        ByExtension{"ASC", EntryKind::Text},
    ByExtension{"CSV", EntryKind::Text},        ByExtension{"ME", EntryKind::Text},
    ByExtension{"MD", EntryKind::Text},         ByExtension{"1ST", EntryKind::Text},
    ByExtension{"CSS", EntryKind::Text},        ByExtension{"XML", EntryKind::Text},
    ByExtension{"GIF", EntryKind::Picture},     ByExtension{"JPG", EntryKind::Picture},
    ByExtension{"JPEG", EntryKind::Picture},    ByExtension{"PNG", EntryKind::Picture},
    ByExtension{"BMP", EntryKind::Picture},     ByExtension{"XPM", EntryKind::Picture},
    ByExtension{"PBM", EntryKind::Picture},     ByExtension{"PGM", EntryKind::Picture},
    ByExtension{"PPM", EntryKind::Picture},     ByExtension{"ICO", EntryKind::Picture},
    ByExtension{"PDF", EntryKind::Other},       ByExtension{"RTF", EntryKind::Other},
    ByExtension{"DOC", EntryKind::Other},       ByExtension{"DOCX", EntryKind::Other},
    ByExtension{"ODT", EntryKind::Other},       ByExtension{"XLS", EntryKind::Other},
    ByExtension{"XLSX", EntryKind::Other},      ByExtension{"PPT", EntryKind::Other},
    ByExtension{"ZIP", EntryKind::Other},       ByExtension{"MP3", EntryKind::Other},
    ByExtension{"WAV", EntryKind::Other},       ByExtension{"MID", EntryKind::Other},
    ByExtension{"AVI", EntryKind::Other},       ByExtension{"MPG", EntryKind::Other},
    ByExtension{"MP4", EntryKind::Other},       ByExtension{"SWF", EntryKind::Other},
    ByExtension{"EXE", EntryKind::Runnable},    ByExtension{"COM", EntryKind::Runnable},
    ByExtension{"DLL", EntryKind::Runnable},    ByExtension{"SCR", EntryKind::Runnable},
    ByExtension{"PIF", EntryKind::Runnable},    ByExtension{"BAT", EntryKind::Runnable},
    ByExtension{"CMD", EntryKind::Runnable},    ByExtension{"VBS", EntryKind::Runnable},
    ByExtension{"JS", EntryKind::Runnable},     ByExtension{"WSF", EntryKind::Runnable},
    ByExtension{"MSI", EntryKind::Runnable},    ByExtension{"SH", EntryKind::Runnable},
    ByExtension{"PY", EntryKind::Runnable},     ByExtension{"PL", EntryKind::Runnable},
    ByExtension{"DESKTOP", EntryKind::Runnable}, ByExtension{"APPIMAGE", EntryKind::Runnable},
    ByExtension{"JAR", EntryKind::Runnable},    ByExtension{"SO", EntryKind::Runnable},
    ByExtension{"LNK", EntryKind::Runnable},    ByExtension{"REG", EntryKind::Runnable},
};

// The extension is what follows the last dot, unless a backslash comes after that dot:
// "FOLDER.D\NOEXT" has none, "a.htm" has "htm", and a name ending in a dot has an empty one.
std::string_view ExtensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || name.find('\\', dot) != std::string_view::npos)
        return {};
    return name.substr(dot + 1);
}

// No table entry is empty, so a name without an extension always gives no kind. The unsigned char
// parameter keeps toupper defined for bytes above 0x7F.
std::optional<EntryKind> KindByName(const std::string& entryName) {
    std::string extension(ExtensionOf(entryName));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const ByExtension& known : kExtensions)
        if (known.extension == extension)
            return known.kind;
    return std::nullopt;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a short text, so a text shorter than the prefix simply does not
    // match.
    return text.substr(0, prefix.size()) == prefix;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "BM" alone starts many words: the header's reserved bytes must be zero.
bool LooksLikeBitmap(std::string_view head) {
    // The head needs at least 26 bytes and zero bytes at offsets 6 to 9: "BMW engines" fails
    // because those bytes are "ines".
    return StartsWith(head, "BM") && head.size() >= 26 &&
           head.substr(6, 4) == std::string_view("\0\0\0\0", 4);
}

bool LooksLikePicture(std::string_view head) {
    // Checks the PNG, GIF, JPEG and bitmap signatures.
    return StartsWith(head, "\x89PNG\r\n\x1a\n") || StartsWith(head, "GIF87a") ||
           StartsWith(head, "GIF89a") || StartsWith(head, "\xFF\xD8\xFF") ||
           LooksLikeBitmap(head);
}

// Formats that look like text in their first bytes but are not read as
// text.
bool LooksLikeDocument(std::string_view head) {
    return StartsWith(head, "%PDF-") || StartsWith(head, "{\\rtf") || StartsWith(head, "PK\x03\x04");
}

bool LooksRunnable(std::string_view head) {
    // ELF and MZ executables and "#!" scripts.
    return StartsWith(head, "\x7F" "ELF") || StartsWith(head, "MZ") || StartsWith(head, "#!");
}

bool LooksLikePage(std::string_view head) {
    const std::string lower = LowerAscii(head);
    // Leading whitespace and the UTF-8 byte order mark are skipped; find_first_not_of treats that
    // string as a set of single bytes, so EF, BB and BF are skipped in any order. The first byte
    // left must be '<'.
    const std::size_t start = lower.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (start == std::string::npos || lower[start] != '<')
        return false;
    // After that '<' one of these markers may occur anywhere in the head, so a lone "<p>" does not
    // make a page.
    for (std::string_view marker : {"<html", "<!doctype html", "<head", "<body", "<title"})
        if (lower.find(marker) != std::string::npos)
            return true;
    return false;
}

// Text has no NUL and few control characters other than line breaks and
// tabs; bytes above 0x7F are taken as letters of some encoding.
bool LooksLikeText(std::string_view head) {
    // controls counts bytes below 0x20 other than line feed, carriage return, tab and form feed; a
    // NUL ends the test at once.
    std::size_t controls = 0;
    for (const char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return false;
        if (byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\f')
            ++controls;
    }
    // At most one byte in 20 may be such a control byte: 40 bytes allow 2. An empty head passes,
    // so an empty entry is Text.
    return controls * 20 <= head.size();
}

} // namespace

bool KindKnownByName(const std::string& entryName) {
    return KindByName(entryName).has_value();
}

// The name is tried first; the head is consulted only when the extension is missing or unknown.
EntryKind KindOf(const std::string& entryName, std::string_view head) {
    if (const auto known = KindByName(entryName))
        return *known;
    // Every content test sees at most kSniffBytes; a shorter head is kept whole.
    head = head.substr(0, kSniffBytes);
    if (LooksRunnable(head))
        return EntryKind::Runnable;
    if (LooksLikePicture(head))
        return EntryKind::Picture;
    if (LooksLikeDocument(head))
        return EntryKind::Other;
    if (LooksLikePage(head))
        return EntryKind::Page;
    if (LooksLikeText(head))
        return EntryKind::Text;
    // Bytes that pass no test, such as NULs, leave the entry as Other.
    return EntryKind::Other;
}
