/*
 * Defines the global settings and language flag, and maps a stored allocation type to a strategy.
 */
#include "model/program_settings.h"

TProgramSettings ProgramSettings;
bool LanguageStored = false;

std::uint8_t MemoryAllocationFromStored(std::int64_t stored) {
    // 0x101 keeps low byte 1 (global); 5 becomes virtual.
    const auto lowByte = static_cast<std::uint8_t>(static_cast<std::uint64_t>(stored) & 0xFF);
    if (lowByte == kAllocHeap || lowByte == kAllocGlobal)
        return lowByte;
    return kAllocVirtual;
}
