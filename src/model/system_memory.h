// Free memory as the build progress window shows it, taken from the
// kernel's /proc/meminfo.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Free physical memory (MemAvailable) and free swap (SwapFree) in bytes.
// The window shows them as 32-bit counts; machines have more than 2 GiB,
// so the values saturate at INT32_MAX instead of wrapping to nonsense.
// 0 when the kernel does not report the value.
std::int32_t AvailPhysMem();
std::int32_t AvailPageFile();

// The same in full, for callers that can show more.
std::int64_t AvailPhysMem64();
std::int64_t AvailPageFile64();

// The value of one "Name:  1234 kB" line of meminfo-formatted text, in
// bytes; nothing when the line is missing or unreadable.
std::optional<std::int64_t> MeminfoBytes(const std::string& meminfo, const std::string& key);
