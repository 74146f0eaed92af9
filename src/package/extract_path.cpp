/*
 * Checks a package entry name and builds a relative path from it. Whole-name checks come first.
 * Then the name is split at both / and \, and each step is checked and appended. The result
 * carries either the path or the reason for refusing it.
 */
#include "package/extract_path.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool IsDeviceName(const std::string& step) {
    // Only the part before the first dot counts, with trailing spaces dropped and letters
    // upper-cased. So "nul.txt" and "Com1 .log" both match, while "COM0" and "COM10" do not.
    std::string stem = step.substr(0, step.find('.'));
    while (!stem.empty() && (stem.back() == ' '))
        stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<const char*, 6> kPlain = {"CON", "PRN",    "AUX",
                                                          "NUL", "CONIN$", "CONOUT$"};
    if (std::find(kPlain.begin(), kPlain.end(), stem) != kPlain.end())
        return true;
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

ExtractPath Refuse(std::string why) {
    return {{}, std::move(why)};
}

} // namespace

ExtractPath SafeRelativePath(const std::string& entryName) {
    if (entryName.empty())
        return Refuse("empty name");
    if (entryName[0] == '\\' || entryName[0] == '/')
        return Refuse("absolute name");
    if (entryName.size() >= 2 && std::isalpha(static_cast<unsigned char>(entryName[0])) &&
        entryName[1] == ':')
        return Refuse("drive letter");
    if (entryName.find(':') != std::string::npos)
        return Refuse("\":\" in name");
    for (unsigned char c : entryName)
        if (c < 0x20 || c == 0x7F)
            return Refuse("control character in name");

    std::filesystem::path relative;
    std::size_t pos = 0;
    // The <= makes the text after the last separator a step too. A trailing separator therefore
    // ends in an empty step and is refused, as is "a//b". A name such as "docs\pic.png" becomes
    // docs/pic.png.
    while (pos <= entryName.size()) {
        std::size_t end = entryName.find_first_of("\\/", pos);
        if (end == std::string::npos)
            end = entryName.size();
        const std::string step = entryName.substr(pos, end - pos);
        if (step.empty())
            return Refuse("empty folder step");
        if (step == "..")
            return Refuse("\"..\" step");
        if (step == ".")
            return Refuse("\".\" step");
        if (IsDeviceName(step))
            return Refuse("device name \"" + step + "\"");
        relative /= step;
        pos = end + 1;
    }
    return {relative, {}};
}
