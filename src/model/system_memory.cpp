/*
 * Reads /proc/meminfo afresh on each call and pulls single values out of it by key, in bytes. The
 * parsing lives in MeminfoBytes, which takes the text as an argument, so any meminfo-formatted
 * string can be fed to it. The public getters read the real file and treat a missing value as 0,
 * and the 32-bit forms clamp the result.
 */
#include "model/system_memory.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace {

std::string ReadMeminfo() {
    std::ifstream in("/proc/meminfo");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::int64_t SystemValue(const char* key) {
    return MeminfoBytes(ReadMeminfo(), key).value_or(0);
}

std::int32_t Saturated(std::int64_t bytes) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // For example 3 GiB, which is 3,221,225,472 bytes, comes back as 2,147,483,647.
    return static_cast<std::int32_t>(bytes > kMax ? kMax : bytes);
}

} // namespace

std::optional<std::int64_t> MeminfoBytes(const std::string& meminfo, const std::string& key) {
    // The colon makes the match exact, so asking for "SwapFree" cannot hit a longer key that
    // merely starts with it.
    const std::string label = key + ":";
    std::istringstream lines(meminfo);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, label.size(), label) != 0)
            continue;
        const auto first = line.find_first_not_of(' ', label.size());
        if (first == std::string::npos)
            return std::nullopt;
        std::int64_t kib = 0;
        const char* end = line.data() + line.size();
        const auto [rest, ec] = std::from_chars(line.data() + first, end, kib);
        if (ec != std::errc() || kib < 0 || kib > std::numeric_limits<std::int64_t>::max() / 1024)
            return std::nullopt;
        // Every size in the file is in kB (KiB) except the page counts,
        // which have no unit; the keys asked for here all carry "kB".
        if (std::string(rest, end) != " kB")
            return std::nullopt;
        // For example "MemAvailable:    8123456 kB" gives 8,318,418,944. The range check above
        // keeps this product within int64.
        return kib * 1024;
    }
    return std::nullopt;
}

std::int64_t AvailPhysMem64() {
    return SystemValue("MemAvailable");
}
std::int64_t AvailPageFile64() {
    return SystemValue("SwapFree");
}
std::int32_t AvailPhysMem() {
    return Saturated(AvailPhysMem64());
}
std::int32_t AvailPageFile() {
    return Saturated(AvailPageFile64());
}
