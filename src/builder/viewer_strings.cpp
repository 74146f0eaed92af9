/*
 * Fills the viewer string table from the project as the skin check left it. The kSkinBands slots
 * starting at kSkinIniUpTo800 each get that band's own INI name, or all of them get the one
 * generated name.
 */
#include "builder/viewer_strings.h"

ViewerStrings ViewerStringsOf(const TVLProject& project) {
    ViewerStrings strings;
    strings[pkg::kFirstShownPakPath] = project.FirstShownPakPath;
    strings[pkg::kUserDllPakPath] = project.UserDllPakPath;
    for (int band = 0; band < kSkinBands; ++band)
        strings[pkg::kSkinIniUpTo800 + band] =
            project.OwnSkins ? project.Window.SkinIniPak[band] : project.Window.GenIniName;
    strings[pkg::kExitAsk] = project.Texts.ExitAsk;
    strings[pkg::kScrollInfo] = project.Texts.ScrollInfo;
    strings[pkg::kGroupName] = project.Texts.GroupName;
    strings[pkg::kHotspotOverSnd] = project.Texts.HotspotOverSnd;
    strings[pkg::kHotspotClickSnd] = project.Texts.HotspotClickSnd;
    return strings;
}
