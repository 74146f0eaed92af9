/*
 * Tests the table of project settings. SettingFields lists the fields, ApplySetting parses text
 * into the TVLProject and returns an empty string or an error naming the key and the allowed
 * values, and FormatSetting gives the form that info shows. Snapshot formats every field, so
 * comparing two snapshots catches a change to any key besides the one applied. Each case starts
 * from a fresh SettingsProject, whose file tree supplies the entries that path settings must name.
 * Further tests cover the start-size parser, fallback rows of the screen choices, the marks chosen
 * entries carry, range clamping and the reset of hint properties.
 */
#include "project_settings/chosen_entries.h"
#include "project_settings/screen_choices.h"
#include "project_settings/setting_fields.h"
#include "project_settings/setting_values.h"
#include "project_settings/window_size_rules.h"

#include "settings_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

// Every setting as `info` shows it.
std::map<std::string, std::string> Snapshot(const TVLProject& project) {
    std::map<std::string, std::string> values;
    for (const SettingField& field : SettingFields())
        values[std::string(field.key)] = FormatSetting(project, field);
    return values;
}

// Given and shown differ where ApplySetting normalises values. "YES" and "1" show as yes, and
// paths become lower case with backslashes and lose a leading slash. Colours gain "#" and upper
// case, and blanks are dropped from sizes.
struct RoundTrip {
    const char* key;
    const char* given;
    const char* shown; // what info shows afterwards
};

// One accepted value per key, chosen to differ from a reset project's.
const RoundTrip kRoundTrips[] = {
    {"sound_enabled", "no", "no"},
    {"allow_select", "YES", "yes"},
    {"allow_copy", "1", "yes"},
    {"right_click_back", "false", "no"},
    {"always_v_scroll", "on", "yes"},
    {"quit_on_alt_f4", "true", "yes"},
    {"confirm_external", "off", "no"},
    {"first", "BOOK/texts/page.html", "book\\texts\\page.html"},
    {"dll", "ext.dll", "ext.dll"},
    {"viewer_language", "EN", "en"},
    {"exit_ask", "the book", "the book"},
    {"group_name", "Ferns & Co", "Ferns & Co"},
    {"scroll_info", "Drag to pan.\nEsc closes.", "Drag to pan.\nEsc closes."},
    {"over_sound_on", "yes", "yes"},
    {"hotspot_over_snd", "snd\\over.wav", "snd\\over.wav"},
    {"click_sound_on", "yes", "yes"},
    {"hotspot_click_snd", "snd\\click.wav", "snd\\click.wav"},
    {"own_skins", "yes", "yes"},
    {"full_screen", "yes", "yes"},
    {"change_mode", "yes", "yes"},
    {"screen_mode", "1280x1024", "1280x1024"},
    {"screen_bpp", "32", "32"},
    {"change_only_if_lower", "no", "no"},
    {"stay_on_top", "yes", "yes"},
    {"thin_frame", "no", "no"},
    {"caption", "Ferns of the North", "Ferns of the North"},
    {"std_skin_type", "yes", "yes"},
    {"show_progress", "no", "no"},
    {"smooth_progress", "no", "no"},
    {"progress_only_when_working", "no", "no"},
    {"skin_text_to_doc_title", "yes", "yes"},
    {"min_width", "0", "0"},
    {"min_height", "16384", "16384"},
    {"start_width", " 800 ", "800"},
    {"start_height", "50 %", "50%"},
    {"skin_ini_1", "skins/small.ini", "skins\\small.ini"},
    {"skin_ini_2", "skins\\small.ini", "skins\\small.ini"},
    {"skin_ini_3", "/skins/large.ini", "skins\\large.ini"},
    {"skin_ini_4", "SKINS/LARGE.INI", "skins\\large.ini"},
    {"hints_enabled", "no", "no"},
    {"hint_text_color", "#ff0000", "#FF0000"},
    {"hint_shadow_color", "102030", "#102030"},
    {"hint_back_color", "#00FF00", "#00FF00"},
    {"hint_transparency", "98", "98"},
    {"hint_delay", "0", "0"},
    {"hint_duration", "255", "255"},
    {"default_font", "courier-new", "courier-new"},
    {"link_color", "#0000FF", "#0000FF"},
    {"visited_link_color", "#112233", "#112233"},
    {"back_color", "#000000", "#000000"},
    {"font_color", "#FFFFFF", "#FFFFFF"},
};

TEST(SettingFields, EveryKeyTakesAValueAndShowsItBack) {
    std::set<std::string> covered;
    for (const RoundTrip& c : kRoundTrips) {
        SCOPED_TRACE(c.key);
        // A fresh fixture per key measures each change against an untouched project.
        SettingsProject fixture;
        const SettingField* field = FindSettingField(c.key);
        ASSERT_NE(field, nullptr);
        const auto before = Snapshot(fixture.project);
        // An empty string means the value was accepted.
        ASSERT_EQ(ApplySetting(fixture.project, *field, c.given), "");
        EXPECT_EQ(FormatSetting(fixture.project, *field), c.shown);
        // The shown form is accepted back and changes nothing more.
        auto after = Snapshot(fixture.project);
        // Feeding the shown form back must leave every value as it is.
        ASSERT_EQ(ApplySetting(fixture.project, *field, c.shown), "");
        EXPECT_EQ(Snapshot(fixture.project), after);
        // Only this key changed.
        after.erase(c.key);
        auto untouched = before;
        untouched.erase(c.key);
        EXPECT_EQ(after, untouched);
        covered.insert(c.key);
    }
    // A field added without a row here fails this loop.
    for (const SettingField& field : SettingFields())
        EXPECT_TRUE(covered.count(std::string(field.key))) << field.key << " has no round trip";
}

TEST(SettingFields, ValuesLandInTheProjectFields) {
    SettingsProject fixture;
    TVLProject& p = fixture.project;
    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"link_color", "#0000FF"}, {"screen_mode", "640x480"}, {"screen_bpp", "8"},
             {"viewer_language", "en"}, {"hint_delay", "16"}, {"default_font", "ms-sans-serif"},
             {"first", "book/texts/page.html"}, {"skin_ini_2", "skins/large.ini"}})
        ASSERT_EQ(ApplySetting(p, Setting(key), value), "") << key;
    EXPECT_EQ(p.ViewerOptions.LinkColor, 0xFF0000u); // #0000FF is blue: 0x00BBGGRR
    EXPECT_EQ(p.ScreenMode, 0);
    EXPECT_EQ(p.ScreenBpp, 8);
    EXPECT_EQ(p.ViewerOptions.ViewerLanguage, 1);
    EXPECT_EQ(p.ViewerOptions.HintDelay, 16);
    EXPECT_EQ(p.ViewerOptions.DefaultFont, 3);
    // Setting the first page also stores that entry's disk path and its package path in lower-case
    // backslash form, and it sets kMarkFirstShown on the entry.
    const TFileData* page = FindEntryByPakPath(*p.Root, "book\\texts\\page.html");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(p.FirstShownDiskPath, page->Path);
    EXPECT_EQ(p.FirstShownPakPath, "book\\texts\\page.html");
    EXPECT_EQ(page->Marks & kMarkFirstShown, kMarkFirstShown);
    EXPECT_EQ(p.Window.SkinIniPak[1], "skins\\large.ini");
    // skin_ini_2 fills slot 1, and the lookup accepts the forward-slash spelling as well.
    EXPECT_EQ(p.Window.SkinIniDisk[1], FindEntryByPakPath(*p.Root, "skins/large.ini")->Path);
}

struct Refusal {
    const char* key;
    const char* value;
    const char* says; // part of the message
};

const Refusal kRefusals[] = {
    {"sound_enabled", "maybe", "yes|no"},
    {"hint_transparency", "4", "5 to 98"},
    {"hint_transparency", "99", "5 to 98"},
    {"hint_delay", "17", "0 to 16"},
    {"hint_duration", "1", "2 to 255"},
    {"hint_duration", "twenty", "2 to 255"},
    {"min_width", "-1", "0 to 16384"},
    {"min_height", "16385", "0 to 16384"},
    {"start_width", "0", "pixels"},
    {"start_width", "150%", "10% to 100%"},
    {"start_height", "5%", "10% to 100%"},
    {"start_height", "wide", "pixels"},
    {"screen_mode", "7", "640x480|800x600"},
    {"screen_bpp", "15", "8|16|24|32"},
    {"viewer_language", "de", "cs|en"},
    {"default_font", "comic-sans", "times-new-roman|"},
    {"link_color", "red", "#RRGGBB"},
    {"link_color", "#12345", "#RRGGBB"},
    {"caption", "two\nlines", "one line"},
    {"first", "no/such.htm", "names no file"},
    {"first", "notes.txt", ".htm or .html"},
    {"dll", "index.htm", ".dll"},
    {"skin_ini_3", "ext.dll", ".ini"},
};

TEST(SettingFields, BadValuesAreRefusedAndChangeNothing) {
    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        SettingsProject fixture;
        // The first page is set beforehand, so the refused "first" values must leave index.htm in
        // place.
        ASSERT_EQ(ApplySetting(fixture.project, Setting("first"), "index.htm"), "");
        const auto before = Snapshot(fixture.project);
        const std::string error = ApplySetting(fixture.project, Setting(c.key), c.value);
        // Every error names the key and carries the allowed range or form; the unchanged snapshot
        // shows nothing was written, not even partly.
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(Snapshot(fixture.project), before);
    }
}

TEST(SettingFields, EmptyPathForgetsTheChosenFile) {
    SettingsProject fixture;
    TVLProject& p = fixture.project;
    ASSERT_EQ(ApplySetting(p, Setting("dll"), "ext.dll"), "");
    ASSERT_EQ(ApplySetting(p, Setting("dll"), ""), "");
    // An empty value clears both paths and takes kMarkUserDll off the entry that had it.
    EXPECT_EQ(p.UserDllDiskPath, "");
    EXPECT_EQ(p.UserDllPakPath, "");
    EXPECT_EQ(FindEntryByPakPath(*p.Root, "ext.dll")->Marks & kMarkUserDll, 0u);
}

TEST(StartSize, AnswersAsTheInputBoxTakesThem) {
    using S = StartSizeAnswer::Status;
    // Percent answers are clamped to 10%..100% with limited set, and text after "%" is ignored, as
    // "100% wide" shows. Pixel answers must lie in 1..16384, with a leading "+" or surrounding
    // blanks allowed. A blank inside the number, no digits, or the eleven-digit 99999999999 give
    // NotANumber rather than OutOfPixels.
    const struct {
        const char* answer;
        S status;
        const char* text;
        bool limited;
    } cases[] = {
        {"50 %", S::Ok, "50%", false},       {"150%", S::Ok, "100%", true},
        {"5%", S::Ok, "10%", true},          {"-20%", S::Ok, "10%", true},
        {"10%", S::Ok, "10%", false},        {"100% wide", S::Ok, "100%", false},
        {" 800 ", S::Ok, "800", false},      {"+640", S::Ok, "640", false},
        {"16384", S::Ok, "16384", false},    {"16385", S::OutOfPixels, "", false},
        {"0", S::OutOfPixels, "", false},    {"-3", S::OutOfPixels, "", false},
        {"%", S::NotANumber, "", false},     {"abc%", S::NotANumber, "", false},
        {"", S::NotANumber, "", false},      {"8 00", S::NotANumber, "", false},
        {"99999999999", S::NotANumber, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        const StartSizeAnswer got = ReadStartSize(c.answer);
        EXPECT_EQ(got.status, c.status);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.limited, c.limited);
    }
}

TEST(ScreenChoices, UnknownValuesShowTheFallbackRow) {
    // Values with no row, such as mode 7, mode -1 or 12 bits, show the fallback rows 800x600 and
    // 16 bits; known values show their own row.
    EXPECT_EQ(kScreenModeNames[ScreenModeRow(7)], std::string("800x600"));
    EXPECT_EQ(kScreenModeNames[ScreenModeRow(-1)], std::string("800x600"));
    EXPECT_EQ(kScreenModeNames[ScreenModeRow(4)], std::string("1280x1024"));
    EXPECT_EQ(kScreenBppValues[ScreenBppRow(12)], 16);
    EXPECT_EQ(kScreenBppValues[ScreenBppRow(32)], 32);
}

TEST(ChosenEntries, OneEntryCarriesEachMarkAndVanishedFilesShowAsNotSelected) {
    SettingsProject fixture;
    TVLProject& p = fixture.project;
    TFileData* index = FindEntryByPakPath(*p.Root, "index.htm");
    TFileData* page = FindEntryByPakPath(*p.Root, "book/texts/page.html");
    ChooseEntry(p, EntryRole::FirstShown, *index);
    // Choosing a second entry for a role moves the mark, so only one entry carries it.
    ChooseEntry(p, EntryRole::FirstShown, *page);
    EXPECT_EQ(index->Marks & kMarkFirstShown, 0u);
    EXPECT_EQ(page->Marks & kMarkFirstShown, kMarkFirstShown);
    EXPECT_EQ(ShownEntryText(p, EntryRole::FirstShown, "NOT SELECTED"), "book\\texts\\page.html");
    std::filesystem::remove(page->Path);
    // Once the chosen file is gone from disk, the shown text falls back to the placeholder even
    // though the project still holds the path.
    EXPECT_EQ(ShownEntryText(p, EntryRole::FirstShown, "NOT SELECTED"), "NOT SELECTED");
    EXPECT_EQ(p.FirstShownPakPath, "book\\texts\\page.html"); // the fields stay set
    // A role never chosen shows the placeholder too.
    EXPECT_EQ(ShownEntryText(p, EntryRole::UserDll, "NOT SELECTED"), "NOT SELECTED");
}

TEST(SettingFields, ClampingAndHintDefaults) {
    SettingsProject fixture;
    TVLProject& p = fixture.project;
    p.ViewerOptions.HintTransparency = 200;
    p.ViewerOptions.HintDelay = -4;
    // ClampToRange returns true when it changed a value: 200 becomes 98 and -4 becomes 0. The
    // in-range duration is left alone and gives false.
    EXPECT_TRUE(ClampToRange(p, Setting("hint_transparency")));
    EXPECT_TRUE(ClampToRange(p, Setting("hint_delay")));
    EXPECT_FALSE(ClampToRange(p, Setting("hint_duration")));
    EXPECT_EQ(p.ViewerOptions.HintTransparency, 98);
    EXPECT_EQ(p.ViewerOptions.HintDelay, 0);

    p.ViewerOptions.HintsEnabled = 0;
    p.ViewerOptions.HintTextColor = 0x123456;
    p.ViewerOptions.HintBackColor = 0x000000;
    // The hint colours and timings take their reset values, while HintsEnabled stays at the 0 set
    // above.
    ResetHintProperties(p);
    const TViewerOptions& o = p.ViewerOptions;
    EXPECT_EQ(o.HintTextColor, 0x000000u);
    EXPECT_EQ(o.HintShadowColor, 0xFFFFFFu);
    EXPECT_EQ(o.HintBackColor, 0x00FFFFu);
    EXPECT_EQ(o.HintTransparency, 20);
    EXPECT_EQ(o.HintDelay, 2);
    EXPECT_EQ(o.HintDuration, 20);
    EXPECT_EQ(o.HintsEnabled, 0);
}

} // namespace
