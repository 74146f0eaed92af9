/*
 * Reads INI text into a map of sections, each a map of keys to trimmed values. Section and key
 * names are lower-cased when stored and again on every lookup, so both sides agree. Parse is the
 * only writer. Value is the lookup that Text, Number and Flag build on, and each of those falls
 * back to the caller's default when the key is missing or unusable.
 */
#include "viewer/ini_text.h"

#include "model/text_trim.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

IniText IniText::Parse(const std::string& text) {
    IniText ini;
    std::map<std::string, std::string>* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        // A "\r\n" or "\n\r" pair leaves an empty line between its two characters, and the blank
        // check below skips it.
        const std::string line = TrimBlanks(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            const std::string name = Lower(TrimBlanks(
                line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            // A repeated header returns to the existing section, so its keys join the earlier ones
            // and the first value of each key still wins.
            current = &ini.sections_[name];
            continue;
        }
        const std::size_t eq = line.find('=');
        // Key lines before any section header, and lines without "=", are dropped.
        if (current == nullptr || eq == std::string::npos)
            continue;
        const std::string key = Lower(TrimBlanks(line.substr(0, eq)));
        // The first occurrence of a key wins, like the usual INI readers.
        current->emplace(key, TrimBlanks(line.substr(eq + 1)));
    }
    return ini;
}

std::optional<std::string> IniText::Value(const std::string& section,
                                          const std::string& key) const {
    const auto s = sections_.find(Lower(section));
    if (s == sections_.end())
        return std::nullopt;
    const auto k = s->second.find(Lower(key));
    if (k == s->second.end())
        return std::nullopt;
    return k->second;
}

std::string IniText::Text(const std::string& section, const std::string& key,
                          const std::string& fallback) const {
    return Value(section, key).value_or(fallback);
}

int IniText::Number(const std::string& section, const std::string& key, int fallback) const {
    const auto value = Value(section, key);
    if (!value || value->empty())
        return fallback;
    const char* first = value->data();
    const char* last = first + value->size();
    if (*first == '+')
        ++first;
    long long number = 0;
    const auto result = std::from_chars(first, last, number);
    if (result.ec == std::errc::result_out_of_range)
        return number < 0 || *first == '-' ? -kMaxMagnitude : kMaxMagnitude;
    // Trailing text, as in "12px", makes the whole value unusable.
    if (result.ec != std::errc() || result.ptr != last)
        return fallback;
    return static_cast<int>(std::clamp<long long>(number, -kMaxMagnitude, kMaxMagnitude));
}

bool IniText::Flag(const std::string& section, const std::string& key, bool fallback) const {
    const auto value = Value(section, key);
    if (!value || value->empty())
        return fallback;
    const std::string v = Lower(*value);
    if (v == "1" || v == "true" || v == "yes" || v == "on")
        return true;
    if (v == "0" || v == "false" || v == "no" || v == "off")
        return false;
    return fallback;
}

bool IniText::HasSection(const std::string& section) const {
    return sections_.count(Lower(section)) != 0;
}
