// The one in-memory publication project: its settings, its folder tree of
// file entries pointing at disk files, and the program-wide defaults every
// new project starts from.
#pragma once

#include "model/record_types.h"
#include "model/viewer_options.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The window settings of a project; stored as the 58-byte block of
// record_layout.h.
struct TWindowBlock {
    bool8 OwnSkins = 0;
    bool8 FullScreen = 0;
    bool8 ChangeMode = 0;
    bool8 ChangeOnlyIfLower = 0;
    bool8 StayOnTop = 0;
    bool8 ThinFrame = 0;
    bool8 StdSkinType = 0;
    bool8 ShowProgress = 0;
    bool8 SmoothProgress = 0;
    bool8 ProgressOnlyWhenWorking = 0;
    std::int32_t MinWidth = 0;
    std::int32_t MinHeight = 0;
    std::int32_t ScreenMode = 0;
    std::int32_t ScreenBpp = 0;
    bool8 SkinTextToDocTitle = 0;
    std::array<std::uint8_t, 31> Reserved{};

    bool operator==(const TWindowBlock&) const = default;
};

// Number of screen-resolution bands a skin INI can be given for.
inline constexpr int kSkinBands = 4;
// Most refused extensions a project keeps; tokens beyond are ignored.
inline constexpr int kMaxSkipExt = 64;

struct TVLProj_SkinFiles {
    std::string Caption;
    std::string StartWidth;
    std::string StartHeight;
    std::string GenIniName;
    std::string GenIniText;
    std::string GenSkinBmpName;
    std::array<std::string, kSkinBands> SkinIniDisk;
    std::array<std::string, kSkinBands> SkinIniPak;
};

struct TPak_Texty {
    std::string ExitAsk;
    std::string GroupName;
    std::string ScrollInfo;
    std::string HotspotOverSnd;
    std::string HotspotClickSnd;
};

struct TDirData;

// Bits of TFileData::Marks; never stored.
enum : std::uint32_t {
    kMarkSynchronised = 1,
    kMarkFirstShown = 2,
    kMarkUserDll = 4,
};

struct TFileData {
    TDirData* Dir = nullptr;
    void* Item = nullptr; // the row showing the entry in a project window
    std::string Name;
    std::int32_t Size = 0;
    std::string Added;
    std::string Date;
    std::string Path;
    std::uint32_t Marks = 0;
};

// A folder of the publication. Its lists are absent until their first
// element is added and may be present but empty after removals; the
// project writer and the readiness rule of the main window tell the two
// states apart.
struct TDirData {
    using DirList = std::vector<std::unique_ptr<TDirData>>;
    using FileList = std::vector<std::unique_ptr<TFileData>>;

    std::string Name;
    TDirData* Parent = nullptr;
    std::optional<DirList> Dirs;
    std::optional<FileList> Files;

    TDirData* AddDir(std::unique_ptr<TDirData> dir);
    TFileData* AddFile(std::unique_ptr<TFileData> file);
};

struct TVLProject : TWindowBlock {
    bool8 Modified = 0;
    bool8 IsNew = 0;
    std::string FileName;
    std::string ProjName;
    bool8 SkipBak = 0;
    bool8 SkipTildeFirst = 0;
    bool8 SkipTildeLast = 0;
    bool8 SkipListed = 0;
    std::string SkipList;
    std::uint8_t SkipCount = 0;
    std::array<std::string, kMaxSkipExt> SkipExt; // entries [0, SkipCount) used
    std::unique_ptr<TDirData> Root;
    std::string FirstShownDiskPath;
    std::string FirstShownPakPath;
    std::string UserDllDiskPath;
    std::string UserDllPakPath;
    TVLProj_SkinFiles Window;
    TViewerOptions ViewerOptions{};
    TPak_Texty Texts;

    TWindowBlock& WindowBlock() { return *this; }
    const TWindowBlock& WindowBlock() const { return *this; }
};

struct TMyFileInfo {
    std::int32_t Size = 0;
    std::string Date;
};

// One entry of the builder's pack list.
struct TSoubor {
    std::string Source; // empty for data generated in memory
    std::string PakName;
    std::int32_t Size = 0;
};

struct TProjDef {
    bool8 SkipBak = 0;
    bool8 SkipTildeFirst = 0;
    bool8 SkipTildeLast = 0;
    bool8 SkipListed = 0;
    std::string SkipList;
    std::string ProjName;
    std::string SkinName;
    std::string SkinSaveDir;
    std::string SkinLoadDir;
    TViewerOptions ViewerOptions{};
    TPak_Texty Texts;
};

extern TVLProject CurrentProject;
extern TProjDef ProjectDefaults;

void InitViewerSettings(TViewerOptions& options);
// Puts ProjectDefaults to the values the program starts with.
void InitProgramDefaults(TProjDef& defaults);
// Every field to its reset value; the caller frees the tree first.
void ResetProject(TVLProject& project, const TProjDef& defaults = ProjectDefaults);
void FreeDirTree(std::unique_ptr<TDirData>& dir);
std::string PakPathOf(const TFileData* entry);
