/*
 * Holds the program's current project and its program-wide defaults, the routines that fill them,
 * and the folder-tree helpers. InitProgramDefaults fills a TProjDef; ResetProject copies that
 * TProjDef's skip settings, texts and viewer options into a project and sets the other fields to
 * fixed reset values, so the defaults must be filled before a reset reads them. AddDir and AddFile
 * link each child back to its owner, and PakPathOf climbs those links from an entry to the root.
 */
#include "model/project_model.h"

#include "model/admission_filters.h"
#include "model/text_trim.h"

#include <cstring>

TVLProject CurrentProject;
TProjDef ProjectDefaults;

namespace {

// Semicolon-separated extensions that become TProjDef::SkipList; ResetProject hands the copied
// list to ParseSkipList.
const char* const kDefaultSkipList = "EXE;WMV;CCD;CC2;CC1;CC3;HLP;JS;SWF;VB;VBS;CNT;SYS;TMP;CFG";

void InitDefaultTexts(TPak_Texty& texts) {
    texts = TPak_Texty{};
    texts.ExitAsk = "Vellumo";
    texts.ScrollInfo = "Pro pohyb (skrolování) s obrázkem použijte myš. Stiskem tlačítka myši a "
                       "jejím pohybem vyvoláte pohyb obrázku. Prohlídka se ukončí stiskem ESC "
                       "nebo pravým tlačítkem myši.";
    texts.HotspotOverSnd = "ZVUKY\\OVER.WAV";
    texts.HotspotClickSnd = "ZVUKY\\CLICK.WAV";
}

} // namespace

// Creates the list on first use and sets Parent, which PakPathOf follows upward. The returned
// pointer is to the heap object, not to the vector slot, so it stays valid when later pushes grow
// the vector.
TDirData* TDirData::AddDir(std::unique_ptr<TDirData> dir) {
    if (!Dirs)
        Dirs.emplace();
    dir->Parent = this;
    Dirs->push_back(std::move(dir));
    return Dirs->back().get();
}

TFileData* TDirData::AddFile(std::unique_ptr<TFileData> file) {
    if (!Files)
        Files.emplace();
    file->Dir = this;
    Files->push_back(std::move(file));
    return Files->back().get();
}

void InitViewerSettings(TViewerOptions& o) {
    o = TViewerOptions{};
    o.SoundEnabled = 1;
    o.OverSoundOn = 0;
    o.ClickSoundOn = 0;
    o.HintsEnabled = 1;
    o.HintTransparency = 20;
    o.HintDelay = 2;
    o.HintDuration = 20;
    o.HintTextColor = 0x000000;
    o.HintShadowColor = 0xFFFFFF;
    o.HintBackColor = 0x00FFFF;
    o.AllowSelect = 0;
    o.RightClickBack = 1;
    o.AlwaysVScroll = 0;
    o.LinkColor = 0x0000FF;
    o.VisitedLinkColor = 0x800080;
    o.BackColor = 0xFFFFFF;
    o.FontColor = 0x000000;
    o.DefaultFont = 0;
    o.ViewerLanguage = 0;
    o.QuitOnAltF4 = 0;
    o.AllowCopy = 0;
    o.ConfirmExternal = 1;
}

void InitProgramDefaults(TProjDef& d) {
    d = TProjDef{};
    d.SkipBak = 1;
    d.SkipTildeFirst = 1;
    d.SkipTildeLast = 0;
    d.SkipListed = 0;
    d.SkipList = kDefaultSkipList;
    d.ProjName = "Projekt";
    InitViewerSettings(d.ViewerOptions);
    InitDefaultTexts(d.Texts);
}

// Assigning a fresh TVLProject frees any tree still held in Root. ReadFixedPart later overwrites
// the window fields set below with the block stored in the file.
void ResetProject(TVLProject& p, const TProjDef& defaults) {
    p = TVLProject{};

    p.SkipBak = defaults.SkipBak;
    p.SkipTildeFirst = defaults.SkipTildeFirst;
    p.SkipTildeLast = defaults.SkipTildeLast;
    p.SkipListed = defaults.SkipListed;
    p.SkipList = defaults.SkipList;
    ParseSkipList(p, p.SkipList);

    p.Window.Caption = "Vellumo";
    p.Window.StartWidth = "95%";
    p.Window.StartHeight = "90%";

    p.OwnSkins = 0;
    p.FullScreen = 0;
    p.ChangeMode = 0;
    p.ChangeOnlyIfLower = 1;
    p.StayOnTop = 0;
    p.ThinFrame = 1;
    p.StdSkinType = 0;
    p.ShowProgress = 1;
    p.SmoothProgress = 1;
    p.ProgressOnlyWhenWorking = 1;
    p.MinWidth = 128;
    p.MinHeight = 128;
    p.ScreenMode = 1;
    p.ScreenBpp = 24;

    p.Texts = defaults.Texts;
    p.ViewerOptions = defaults.ViewerOptions;
}

void FreeDirTree(std::unique_ptr<TDirData>& dir) {
    dir.reset();
}

// Climbs the Parent links and prepends each named folder, trimmed and followed by a backslash. For
// example, entry "a.jpg" in folder "img", whose parent is an unnamed root, gives "img\a.jpg".
std::string PakPathOf(const TFileData* entry) {
    if (!entry)
        return {};
    if (!entry->Dir)
        return entry->Name;
    std::string prefix;
    const TDirData* dir = entry->Dir;
    while (dir) {
        if (!dir->Name.empty())
            prefix = TrimSpaces(dir->Name) + '\\' + prefix;
        // A folder that is its own parent would otherwise loop forever.
        if (dir->Parent == dir)
            break;
        dir = dir->Parent;
    }
    std::string result = prefix + entry->Name;
    // Only one leading space, slash or backslash is dropped.
    if (!result.empty() && (result[0] == ' ' || result[0] == '/' || result[0] == '\\'))
        result.erase(0, 1);
    return result;
}
