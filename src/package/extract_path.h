// Turning a package entry name into a place below the extraction folder.
// Names come from a file anyone may have made, so every name that could
// leave the folder or name a device is refused with the reason.
#pragma once

#include <filesystem>
#include <string>

struct ExtractPath {
    std::filesystem::path relative; // empty when refused
    std::string refusal;            // why, when refused
    bool Ok() const { return refusal.empty(); }
};

// Refuses empty names, absolute names ("\X", "/X"), drive letters
// ("C:..."), any ":" (alternate streams), ".." and "." steps, empty steps,
// control characters and the reserved device names (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9, with or without an extension).
ExtractPath SafeRelativePath(const std::string& entryName);
