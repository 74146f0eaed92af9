/*
 * Remembers the reader's page and scroll position for each publication. PublicationIdentity hashes
 * the entry table into a hex name, and ReadingPlaceFile turns that name into a path under the
 * state folder. LoadReadingPlace and SaveReadingPlace read and replace a three-line text file
 * there: a marker line, the entry name and the scroll value.
 */
#include "viewer/reading_place.h"

#include "model/atomic_file.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>

namespace {

constexpr char kFirstLine[] = "vellumo place 1";
// A place file is a few dozen bytes; anything much larger is not one.
constexpr std::size_t kLongestPlaceFile = 4096;

// Each byte is XORed into the 64-bit hash, and the hash is then multiplied, in the FNV-1a manner.
struct Fnv1a {
    std::uint64_t hash = 14695981039346656037ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    }
    // The terminating NUL is hashed too, so "ab" then "c" and "a" then "bc" give different hashes.
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
    // The value's bytes are hashed in the machine's own byte order.
    void Add(std::uint32_t value) { Add(&value, sizeof value); }
};

} // namespace

std::string PublicationIdentity(const std::vector<TPakItem>& items, const std::string& firstPage) {
    Fnv1a fnv;
    fnv.Add(firstPage);
    for (const TPakItem& item : items) {
        fnv.Add(item.Name);
        fnv.Add(item.Offset);
        fnv.Add(item.PackedSize);
        fnv.Add(item.Size);
    }
    char hex[17] = {};
    // Digits are written without leading zeros, so the name can be shorter than 16 characters; the
    // zeroed buffer supplies the terminator.
    std::to_chars(hex, hex + 16, fnv.hash, 16);
    return hex;
}

std::filesystem::path ReadingPlaceFile(const std::string& identity) {
    std::filesystem::path state;
    // Only absolute values are taken; a relative or empty XDG_STATE_HOME falls back to HOME.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
        state = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        state = std::filesystem::path(home) / ".local" / "state";
    else
        return {};
    return state / "vellumo" / "places" / identity;
}

std::optional<ReadingPlace> LoadReadingPlace(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text;
    // Reading one byte past the limit is how an oversized file is told apart from one exactly at
    // the limit.
    text.resize(kLongestPlaceFile + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLongestPlaceFile)
        return std::nullopt;
    // Three lines: the marker, the page, the scroll position.
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    // The first line must equal the marker exactly, and at least two newlines must be present.
    if (second == std::string::npos || text.compare(0, first, kFirstLine) != 0)
        return std::nullopt;
    ReadingPlace place;
    place.entry = text.substr(first + 1, second - first - 1);
    // The scroll line ends at the next newline or at the end of the text:
    // "marker\nintro.htm\n120\n" gives entry "intro.htm" and scroll 120.
    const std::string scroll = text.substr(second + 1, text.find('\n', second + 1) - second - 1);
    const auto [end, error] = std::from_chars(scroll.data(), scroll.data() + scroll.size(), place.scroll);
    // Trailing characters, an empty entry or a negative value each reject the whole file.
    if (place.entry.empty() || error != std::errc() || end != scroll.data() + scroll.size() ||
        place.scroll < 0)
        return std::nullopt;
    return place;
}

bool SaveReadingPlace(const std::filesystem::path& file, const ReadingPlace& place) {
    // A newline in the entry would push the scroll value onto a fourth line, so such a place is
    // refused.
    if (file.empty() || place.entry.find('\n') != std::string::npos)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        return false;
    const std::string text =
        std::string(kFirstLine) + "\n" + place.entry + "\n" + std::to_string(place.scroll) + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return WriteFileAtomically(file.string(), std::span(bytes, text.size())).Status ==
           FileWriteStatus::Written;
}
