// The memory and size figures of the build progress window: what the build
// counts, and the texts the window shows for them.
#pragma once

#include <cstdint>
#include <string>

// The size figures of the progress window.
struct BuildFigures {
    std::uint64_t sourceTotal = 0; // bytes read from disk
    std::uint64_t packedTotal = 0; // bytes of compressed streams kept
};

// The texts of the progress window's figures.
struct FigureTexts {
    std::string freeMemory; // "%0.2f KB [%0.2f MB]"
    std::string freeSwap;   // "%0.2f MB"
    std::string sizes;      // "%0.2f KB / %0.2f KB / %0.2f%"
};
FigureTexts FormatFigures(const BuildFigures& figures, std::int64_t availPhys,
                          std::int64_t availPageFile);
