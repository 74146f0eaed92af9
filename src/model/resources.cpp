/*
 * Keeps a process-wide table of named byte blocks that generated code fills before main, and looks
 * blocks up by name. FindRcData returns a view of the registered bytes. LoadRcData copies those
 * bytes out, and LoadPackedResource copies them and then decompresses them under a size cap.
 */
#include "model/resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Filled by static initialisers, so it must exist before the first of
// them runs: a function-local static does.
std::vector<EmbeddedResource>& Registry() {
    static std::vector<EmbeddedResource> registry;
    return registry;
}

} // namespace

bool RegisterEmbeddedResources(const EmbeddedResource* resources, std::size_t count) {
    // Appends the EmbeddedResource records. This copies the name and data pointers but not the
    // bytes they point at. A repeated name is kept, and find_if then finds the one registered
    // first.
    Registry().insert(Registry().end(), resources, resources + count);
    return true;
}

std::optional<std::span<const std::uint8_t>> FindRcData(const std::string& name) {
    const auto& registry = Registry();
    const auto it = std::find_if(registry.begin(), registry.end(),
                                 [&](const EmbeddedResource& r) { return name == r.Name; });
    if (it == registry.end())
        return std::nullopt;
    return std::span<const std::uint8_t>(it->Data, it->Size);
}

std::optional<Bytes> LoadRcData(const std::string& name) {
    const auto data = FindRcData(name);
    if (!data || data->empty())
        return std::nullopt;
    return Bytes(data->begin(), data->end());
}

std::optional<Bytes> LoadPackedResource(const std::string& name) {
    std::optional<Bytes> raw = LoadRcData(name);
    if (!raw)
        return std::nullopt;
    Bytes data = DecompressBuffer(raw->data(), raw->size(), kMaxPackedResourceSize);
    if (data.empty())
        return std::nullopt;
    return data;
}
