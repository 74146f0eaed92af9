// The program's own data files (the viewer stub, the standard skin
// picture, compressed pictures), linked into the executable by
// tb_embed_resources (cmake/EmbedResource.cmake) and found here by name.
// A binary that embeds nothing has an empty registry, so every look-up
// there simply finds nothing.
#pragma once

#include "model/bz_stream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct EmbeddedResource {
    const char* Name;
    const std::uint8_t* Data;
    std::size_t Size;
};

// Called by the generated registration code before main; the table must
// outlive the program (it is static data). Always gives true so that the
// call can initialise a static.
bool RegisterEmbeddedResources(const EmbeddedResource* resources, std::size_t count);

// The embedded bytes themselves, without a copy; nothing for an unknown
// name.
std::optional<std::span<const std::uint8_t>> FindRcData(const std::string& name);

// A copy of the resource's bytes; nothing when the name is unknown or the
// resource is empty.
std::optional<Bytes> LoadRcData(const std::string& name);

// Compressed resources are ours and small (pictures, the standard skin);
// a stream that claims more than this is a broken build, not data.
inline constexpr std::size_t kMaxPackedResourceSize = 64u * 1024 * 1024;

// The decompressed bytes of a resource stored COMPRESSED; nothing when the
// name is unknown, the resource is empty or it decompresses to nothing.
// A stream that does not decompress raises EBZDecompressionError.
std::optional<Bytes> LoadPackedResource(const std::string& name);
