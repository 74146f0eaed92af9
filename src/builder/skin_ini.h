// The skin INI files of a publication: the viewer's window look, one file
// name per band of screen resolution. A project either brings its own four
// files, which are checked here, or gets one INI text generated from its
// manual window settings, packed under a fresh name for all four bands,
// with the standard skin picture when it asks for the standard skin type.
#pragma once

#include "model/bz_stream.h"
#include "model/project_model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

class BuildObserver;
class Notifier;

// The compressed resource holding the standard skin picture.
inline constexpr char kStdSkinResource[] = "STDSKIN";

// Names "VELLUMO\SKIN_INI\USER_SKIN_<number><extension>" from a seeded
// random source, so that a build seeded alike names its files alike.
class GeneratedSkinNames {
public:
    explicit GeneratedSkinNames(std::uint64_t seed) : random_(seed) {}
    // `extension` is ".INI" or ".BMP".
    std::string Next(const std::string& extension);

private:
    std::mt19937_64 random_;
};

// A seed from the clock, for builds that need not be reproducible.
std::uint64_t ClockSkinSeed();

struct SkinCheckContext {
    TVLProject& project;
    // The build's work list and its approximate total; generated items are
    // appended and their lengths added. A null list is a programming error.
    std::vector<TSoubor>* workItems;
    std::uint64_t& approxTotal;
    BuildObserver& observer; // log lines; StopPoint while names are chosen
    Notifier& notifier;      // the question when no own skin file is valid
    std::uint64_t seed;      // for GeneratedSkinNames
    // Decompressed resource by name (LoadPackedResource), for kStdSkinResource.
    std::function<std::optional<Bytes>(const std::string& name)> packedResource;
};

enum class SkinCheckResult {
    Proceed,     // the build goes on
    Stopped,     // the build was asked to stop while names were chosen
    SkinRefused, // the author refused the manual look: open the settings
};

// Checks the project's own skin INI files (replacing invalid bands by the
// highest valid one), or generates the INI text and names it, appending the
// generated items to the work list. Clears OwnSkins when the author accepts
// the manual look instead of invalid own files. Throws std::logic_error
// when called without a work list.
SkinCheckResult skins_check_and_gen(SkinCheckContext& context);

// Fills project.Window.GenIniText from the project's window settings; every
// line ends with "\n\r".
void GenerateSkinIni(TVLProject& project);
