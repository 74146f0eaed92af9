/*
 * Checks or produces the skin INI files a build packs. skins_check_and_gen is the entry point.
 * With own skins, it tests each band against the work list and the disk, and copies the highest
 * valid band over the invalid ones. When no band is valid it asks the author, and a Yes clears
 * OwnSkins and falls through to generation. Generation draws fresh names from a GeneratedSkinNames
 * seeded by the context, fills the INI text through GenerateSkinIni, and appends the generated
 * items to the work list and approxTotal, so the work list must already exist.
 */
#include "builder/skin_ini.h"

#include "builder/build_observer.h"
#include "builder/work_list.h"
#include "model/notifier.h"
#include "model/text_case.h"
#include "model/text_trim.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace {

// The error_code overload makes a permission or path error read as absent instead of throwing. An
// empty path is false before any filesystem call.
bool ExistsOnDisk(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// Exact, case-sensitive comparison: work-list names are upper case, so callers must upper-case a
// name before asking.
bool InWorkList(const std::vector<TSoubor>& items, const std::string& pakName) {
    return std::any_of(items.begin(), items.end(),
                       [&](const TSoubor& item) { return item.PakName == pakName; });
}

bool BandValid(const SkinCheckContext& c, int band) {
    const TVLProj_SkinFiles& w = c.project.Window;
    // A band counts only when its trimmed, upper-cased package name is among the items to pack and
    // its disk file still exists.
    const std::string pakName = ToUpperText(TrimBlanksAndDelete(w.SkinIniPak[band]));
    return InWorkList(*c.workItems, pakName) && ExistsOnDisk(w.SkinIniDisk[band]);
}

// Own files: every invalid band takes the highest valid one's files. False
// when no band is valid.
bool RepairOwnSkins(SkinCheckContext& c) {
    // All bands are judged before any is copied. For example, valid = {no, yes, no, yes} gives
    // highest = 3, so bands 0 and 2 take band 3's package and disk names; the log shows them
    // 1-based, as 1 and 3 replaced by 4.
    bool valid[kSkinBands];
    int highest = -1;
    for (int band = 0; band < kSkinBands; ++band) {
        valid[band] = BandValid(c, band);
        if (valid[band])
            highest = band;
    }
    if (highest < 0)
        return false;
    TVLProj_SkinFiles& w = c.project.Window;
    for (int band = 0; band < kSkinBands; ++band) {
        if (valid[band])
            continue;
        c.observer.LogLine(FormatMessage(FmtSkinIniReplaced, band + 1, w.SkinIniPak[band],
                                         highest + 1, w.SkinIniPak[highest]));
        w.SkinIniPak[band] = w.SkinIniPak[highest];
        w.SkinIniDisk[band] = w.SkinIniDisk[highest];
    }
    return true;
}

// A generated name no work item uses; empty when the build was asked to
// stop meanwhile.
std::string FreshName(SkinCheckContext& c, GeneratedSkinNames& names, const char* extension) {
    std::string name;
    // A name that collides with a work item is drawn again. StopPoint is checked after each draw,
    // so a stop request ends the loop even while collisions keep coming.
    do {
        name = names.Next(extension);
        if (c.observer.StopPoint())
            return {};
    } while (InWorkList(*c.workItems, name));
    return name;
}

void AppendGenerated(SkinCheckContext& c, const std::string& pakName, std::size_t length) {
    TSoubor item;
    item.PakName = pakName;
    // The item records the length as a 32-bit size, while approxTotal takes the full length.
    item.Size = static_cast<std::int32_t>(length);
    c.workItems->push_back(std::move(item));
    c.approxTotal += length;
}

// The standard skin picture's length; 0 when it cannot be loaded, and then
// the build packs no picture.
std::size_t StandardSkinLength(const SkinCheckContext& c) {
    // A missing loader, a missing resource and a decompression failure all give 0, so GenerateSkin
    // appends no picture item.
    if (!c.packedResource)
        return 0;
    try {
        const std::optional<Bytes> picture = c.packedResource(kStdSkinResource);
        return picture ? picture->size() : 0;
    } catch (const EBZDecompressionError&) {
        return 0;
    }
}

SkinCheckResult GenerateSkin(SkinCheckContext& c) {
    // Names are drawn in a fixed order, INI first and then BMP, from one engine, so the same seed
    // and the same work list give the same pair.
    GeneratedSkinNames names(c.seed);
    TVLProj_SkinFiles& w = c.project.Window;
    c.observer.LogLine(MsgSkinIniAutoGen);

    const std::string iniName = FreshName(c, names, ".INI");
    if (iniName.empty())
        return SkinCheckResult::Stopped;
    c.observer.LogLine(MsgNewSkinIniManual + iniName);
    // The names are stored before GenerateSkinIni runs because the standard form's "skin" key
    // writes GenSkinBmpName.
    w.GenIniName = iniName;

    if (c.project.StdSkinType) {
        const std::string bmpName = FreshName(c, names, ".BMP");
        if (bmpName.empty())
            return SkinCheckResult::Stopped;
        w.GenSkinBmpName = bmpName;
    }

    GenerateSkinIni(c.project);
    // The INI item's length is that of the text just generated.
    AppendGenerated(c, w.GenIniName, w.GenIniText.size());
    if (c.project.StdSkinType) {
        const std::size_t length = StandardSkinLength(c);
        if (length > 0)
            AppendGenerated(c, w.GenSkinBmpName, length);
    }
    return SkinCheckResult::Proceed;
}

} // namespace

std::string GeneratedSkinNames::Next(const std::string& extension) {
    // Taken straight from the engine rather than through a distribution,
    // whose results differ between standard libraries: a seed names the
    // same files everywhere.
    const std::uint64_t r1 = random_() % 128;
    // Worked example: r1 = 5 and r2 = 42 give 5*100 + 100 + 42 = 642, hence
    // "VELLUMO\SKIN_INI\USER_SKIN_642.INI". The number ranges from 100 to 12700 + 100 + 12151220 =
    // 12164020.
    const std::uint64_t r2 = random_() % 12151221;
    return "VELLUMO\\SKIN_INI\\USER_SKIN_" + std::to_string(r1 * 100 + 100 + r2) + extension;
}

std::uint64_t ClockSkinSeed() {
    // Clock ticks since the epoch, in the clock's own period; the value only seeds the engine.
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

SkinCheckResult skins_check_and_gen(SkinCheckContext& context) {
    // The missing work list is caught before anything is changed or logged. Repaired own skins
    // return Proceed with nothing generated. Any answer but Yes returns SkinRefused and leaves the
    // project as it was. A Yes clears OwnSkins, so ViewerStringsOf then gives the generated name
    // for every band.
    if (context.workItems == nullptr)
        throw std::logic_error(MsgSkinsBeforeWorkList);
    if (context.project.OwnSkins) {
        if (RepairOwnSkins(context))
            return SkinCheckResult::Proceed;
        context.observer.LogLine(MsgNoSkinIni);
        const MsgAnswer answer = context.notifier.Ask(MsgPoorPreparation, MsgNoSkinIniAsk,
                                                      MsgIcon::Question, MsgButtons::YesNo);
        if (answer != MsgAnswer::Yes)
            return SkinCheckResult::SkinRefused;
        context.project.OwnSkins = 0;
    }
    return GenerateSkin(context);
}
