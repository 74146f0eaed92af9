// The scalar types of the stored records: a one-byte flag and a colour.
#pragma once

#include <cstdint>

// One byte: 0 is false, any other value true; writers always store 1.
using bool8 = std::uint8_t;
// 0x00BBGGRR, red in the lowest byte.
using colour = std::uint32_t;
