/*
 * Checks the project model without files on disk. It covers the start values from
 * InitProgramDefaults and ResetProject, the byte layout of the viewer options and window blocks,
 * folder lists that are created only when first needed, and the pack paths that PakPathOf builds.
 * It also covers how ParseSkipList and IsSkippedFile decide which files to leave out, and how
 * ToUpperText uppercases UTF-8 text.
 */
#include "model/admission_filters.h"
#include "model/project_model.h"
#include "model/record_layout.h"
#include "model/text_case.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TProjDef StartDefaults() {
    TProjDef d;
    InitProgramDefaults(d);
    return d;
}

TEST(ProjectModel, ResetGivesStartValuesAndIsIdempotent) {
    const TProjDef d = StartDefaults();
    TVLProject p;
    // These values come from the program defaults, and ProjName and Root are left empty by the
    // reset.
    ResetProject(p, d);
    EXPECT_TRUE(p.SkipBak);
    EXPECT_TRUE(p.SkipTildeFirst);
    EXPECT_FALSE(p.SkipTildeLast);
    EXPECT_FALSE(p.SkipListed);
    EXPECT_EQ(p.SkipCount, 15);
    EXPECT_EQ(p.SkipExt[14], "CFG");
    EXPECT_EQ(p.Window.Caption, "Vellumo");
    EXPECT_EQ(p.Window.StartWidth, "95%");
    EXPECT_EQ(p.Window.StartHeight, "90%");
    EXPECT_TRUE(p.ChangeOnlyIfLower);
    EXPECT_TRUE(p.ThinFrame);
    EXPECT_EQ(p.MinWidth, 128);
    EXPECT_EQ(p.ScreenMode, 1);
    EXPECT_EQ(p.ScreenBpp, 24);
    EXPECT_EQ(p.Texts.ExitAsk, "Vellumo");
    EXPECT_EQ(p.Texts.HotspotOverSnd, "ZVUKY\\OVER.WAV");
    EXPECT_TRUE(p.ProjName.empty());
    EXPECT_EQ(p.Root, nullptr);

    TVLProject twice;
    ResetProject(twice, d);
    // Resetting twice must give the same blocks as resetting once, so the reset does not depend on
    // the project's earlier state.
    ResetProject(twice, d);
    EXPECT_EQ(p.WindowBlock(), twice.WindowBlock());
    EXPECT_EQ(p.ViewerOptions, twice.ViewerOptions);
}

TEST(ProjectModel, ViewerDefaultsAndReservedBytesKept) {
    TViewerOptions o;
    o.Reserved.fill(0xAB);
    // The reserved bytes were filled with 0xAB beforehand, so the zeros checked below prove that
    // the init clears them.
    InitViewerSettings(o);
    EXPECT_EQ(o.LinkColor, 0x0000FFu);
    EXPECT_EQ(o.HintBackColor, 0x00FFFFu);
    EXPECT_EQ(o.HintDuration, 20);
    for (unsigned char b : o.Reserved)
        EXPECT_EQ(b, 0);

    TProjDef d = StartDefaults();
    // A reserved byte set in the defaults reaches the project through ResetProject.
    d.ViewerOptions.Reserved[100] = 7;
    TVLProject p;
    ResetProject(p, d);
    EXPECT_EQ(p.ViewerOptions.Reserved[100], 7);
}

TEST(ProjectModel, StoredBlocksRoundTripAtTheirOffsets) {
    TViewerOptions o;
    InitViewerSettings(o);
    o.HintDelay = 0x01020304;
    o.LinkColor = 0x00AABBCC;
    o.ConfirmExternal = 1;
    o.Reserved[125] = 0x5A;
    const ViewerOptionsBytes b = EncodeViewerOptions(o);
    // Values are stored low byte first: 0x01020304 puts 04 at the offset and 01 three bytes later.
    EXPECT_EQ(b[layout::kHintDelay], 0x04);
    EXPECT_EQ(b[layout::kHintDelay + 3], 0x01);
    EXPECT_EQ(b[layout::kLinkColor], 0xCC);
    EXPECT_EQ(b[layout::kConfirmExternal], 1);
    EXPECT_EQ(b[174], 0x5A);
    EXPECT_EQ(DecodeViewerOptions(b.data()), o);

    TWindowBlock k;
    k.ThinFrame = 1;
    k.MinWidth = -2;
    k.ScreenBpp = 32;
    k.SkinTextToDocTitle = 1;
    k.Reserved[30] = 9;
    const WindowBlockBytes w = EncodeWindowBlock(k);
    EXPECT_EQ(w[5], 1);
    // -2 is stored in two's complement, FE FF FF FF, low byte first.
    EXPECT_EQ(w[layout::kMinWidth], 0xFE);
    EXPECT_EQ(w[layout::kMinWidth + 3], 0xFF);
    EXPECT_EQ(w[layout::kScreenBpp], 32);
    EXPECT_EQ(w[layout::kSkinTextToDocTitle], 1);
    EXPECT_EQ(w[57], 9);
    EXPECT_EQ(DecodeWindowBlock(w.data()), k);
}

TEST(ProjectModel, ListsAbsentUntilFirstElement) {
    TDirData root;
    EXPECT_FALSE(root.Dirs.has_value());
    EXPECT_FALSE(root.Files.has_value());
    auto* f = root.AddFile(std::make_unique<TFileData>());
    EXPECT_EQ(f->Dir, &root);
    // Clearing the list leaves it present but empty. Only adding to Dirs would create that list.
    root.Files->clear();
    EXPECT_TRUE(root.Files.has_value());
    EXPECT_FALSE(root.Dirs.has_value());
}

TEST(ProjectModel, PakPathOf) {
    auto root = std::make_unique<TDirData>();
    auto* book = root->AddDir(std::make_unique<TDirData>());
    book->Name = " book ";
    auto* texts = book->AddDir(std::make_unique<TDirData>());
    texts->Name = "texts";
    auto* deep = texts->AddFile(std::make_unique<TFileData>());
    deep->Name = " index.htm";
    // Below the root, folder names are trimmed and joined with backslashes, while the file name
    // keeps its leading space.
    EXPECT_EQ(PakPathOf(deep), "book\\texts\\ index.htm");

    auto* top = root->AddFile(std::make_unique<TFileData>());
    top->Name = "a.gif";
    EXPECT_EQ(PakPathOf(top), "a.gif");
    top->Name = "\\a.gif";
    // For a file directly in the root, a leading backslash is dropped. An entry with no folder
    // keeps its name as it is.
    EXPECT_EQ(PakPathOf(top), "a.gif");

    TFileData loose;
    loose.Name = "\\x.htm";
    EXPECT_EQ(PakPathOf(&loose), "\\x.htm");
    EXPECT_EQ(PakPathOf(nullptr), "");

    FreeDirTree(root);
    EXPECT_EQ(root, nullptr);
    // FreeDirTree sets the pointer to null, so a second call on the already freed tree must do
    // nothing.
    FreeDirTree(root);
}

TEST(AdmissionFilters, ParseSkipList) {
    const struct {
        const char* text;
        int count;
        const char* last;
    } cases[] = {
        {"htm;gif", 2, "GIF"}, {";;htm;;", 1, "HTM"},   {"exe;c", 2, "C"},
        {"", 0, ""},           {"EXE; TMP", 2, " TMP"}, {"čř;žš", 2, "ŽŠ"},
    };
    for (const auto& c : cases) {
        TVLProject p;
        ParseSkipList(p, c.text);
        EXPECT_EQ(p.SkipCount, c.count) << c.text;
        if (c.count > 0) {
            EXPECT_EQ(p.SkipExt[c.count - 1], c.last) << c.text;
        }
    }
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "e" + std::to_string(i) + ";";
    TVLProject p;
    ParseSkipList(p, many);
    // Of 70 parts only the first 64 are kept, so the last kept part is E63.
    EXPECT_EQ(p.SkipCount, 64);
    EXPECT_EQ(p.SkipExt[63], "E63");
}

TEST(AdmissionFilters, IsSkippedFile) {
    const TProjDef d = StartDefaults();
    TVLProject p;
    ResetProject(p, d);
    const struct {
        const char* name;
        bool listed;
        bool skipped;
    } cases[] = {
        {"page.bak", false, true},   {"PAGE.BAK", false, true},      {"page.Bak", false, true},
        {"page.htm~", false, false}, {"page.~htm", false, true},     {"page.exe", false, false},
        {"setup.EXE", true, true},   {"script.js", true, true},      {"a.tmp", true, true},
        {"a.tmp.htm", true, false},  {"README", true, false},        {"name.", true, false},
        {"~page.htm", true, false},  {"/a.b/c.d/file", true, false}, {"  x.bak \t", false, true},
    };
    for (const auto& c : cases) {
        p.SkipListed = c.listed;
        EXPECT_EQ(IsSkippedFile(p, c.name), c.skipped) << c.name;
    }
    // The parsed list replaces the default one. Matching the non-ASCII extension ignores case in
    // both spellings.
    ParseSkipList(p, "čtí");
    p.SkipListed = 1;
    EXPECT_TRUE(IsSkippedFile(p, "x.ČTÍ"));
    EXPECT_TRUE(IsSkippedFile(p, "x.čtí"));
}

TEST(AdmissionFilters, DetailsOfMissingFile) {
    // A missing file gives size 0 and an empty date, with no error raised.
    const TMyFileInfo info = GetFileDetails("/nonexistent/for/sure.htm");
    EXPECT_EQ(info.Size, 0);
    EXPECT_TRUE(info.Date.empty());
}

} // namespace

namespace {

TEST(TextCase, UpperCaseAndTrimming) {
    struct Case {
        const char* text;
        const char* upper;
    };
    const Case cases[] = {
        {"index.htm", "INDEX.HTM"},
        {"/books/čtení ŽLUŤOUČKÝ kůň.htm", "/BOOKS/ČTENÍ ŽLUŤOUČKÝ KŮŇ.HTM"},
        {"ábc", "ÁBC"},
        {"a\xff"
         "b",
         "A\xff"
         "B"},              // not UTF-8: the byte passes through
        {"x\xc3", "X\xc3"}, // a cut sequence at the end
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUpperText(c.text), c.upper) << c.text;
}

} // namespace
