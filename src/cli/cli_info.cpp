/*
 * Implements the info subcommand. It opens a project and prints its settings, window options,
 * texts, viewer-option bytes and folder tree, as indented text or as one JSON object. Both forms
 * take the setting list from SettingFields, formatted by FormatSetting or NumberOf, so the keys
 * are the ones set accepts. Both forms check each file's disk path with stat to mark missing
 * files. The text form passes project strings through PrintableText before writing them.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/json_writer.h"

#include "model/printable_text.h"
#include "model/project_model.h"
#include "model/record_layout.h"
#include "project_settings/setting_fields.h"
#include "project_settings/setting_values.h"

#include <sys/stat.h>

#include <iostream>

namespace {

// Printed for --help.
const char kUsage[] = "Usage: tomebind3-cli info PROJECT.vlp [--json]\n"
                      "\n"
                      "Shows a project's settings and its folder tree, with the name every\n"
                      "file gets inside the publication and the files missing on disk. The\n"
                      "publication settings come first as KEY=VALUE lines (in --json, the\n"
                      "\"settings\" object), in the form `tomebind3-cli set` takes them back.\n";

// An empty path counts as missing without calling stat. Any stat failure, such as a missing file
// or a parent folder that cannot be searched, also counts as missing.
bool OnDisk(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// Flags kept as integers become JSON booleans by comparing them with zero. Every one of the
// kSkinBands bands gets an object, empty or not, while the text form skips bands with an empty pak
// path.
void WriteWindowJson(JsonWriter& json, const TVLProject& p) {
    json.Key("window");
    json.BeginObject();
    json.Field("own_skins", p.OwnSkins != 0);
    json.Field("full_screen", p.FullScreen != 0);
    json.Field("change_mode", p.ChangeMode != 0);
    json.Field("change_only_if_lower", p.ChangeOnlyIfLower != 0);
    json.Field("stay_on_top", p.StayOnTop != 0);
    json.Field("thin_frame", p.ThinFrame != 0);
    json.Field("std_skin_type", p.StdSkinType != 0);
    json.Field("show_progress", p.ShowProgress != 0);
    json.Field("smooth_progress", p.SmoothProgress != 0);
    json.Field("progress_only_when_working", p.ProgressOnlyWhenWorking != 0);
    json.Field("min_width", p.MinWidth);
    json.Field("min_height", p.MinHeight);
    json.Field("screen_mode", p.ScreenMode);
    json.Field("screen_bpp", p.ScreenBpp);
    json.Field("skin_text_to_doc_title", p.SkinTextToDocTitle != 0);
    json.Field("caption", p.Window.Caption);
    json.Field("start_width", p.Window.StartWidth);
    json.Field("start_height", p.Window.StartHeight);
    json.Key("skin_ini");
    json.BeginArray();
    for (int band = 0; band < kSkinBands; ++band) {
        json.BeginObject();
        json.Field("pak", p.Window.SkinIniPak[band]);
        json.Field("disk", p.Window.SkinIniDisk[band]);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

void WriteTextsJson(JsonWriter& json, const TVLProject& p) {
    json.Key("texts");
    json.BeginObject();
    json.Field("exit_ask", p.Texts.ExitAsk);
    json.Field("group_name", p.Texts.GroupName);
    json.Field("scroll_info", p.Texts.ScrollInfo);
    json.Field("hotspot_over_snd", p.Texts.HotspotOverSnd);
    json.Field("hotspot_click_snd", p.Texts.HotspotClickSnd);
    json.EndObject();
    // The whole encoded block goes out as one hex string; the text form instead splits off its
    // first 49 bytes.
    const ViewerOptionsBytes options = EncodeViewerOptions(p.ViewerOptions);
    json.Field("viewer_options_hex", HexBytes(options.data(), options.size()));
}

// Every key of `tomebind3-cli set`: flags as booleans, numbers as numbers,
// everything else as the text `set` takes.
void WriteSettingsJson(JsonWriter& json, const TVLProject& p) {
    // Each field.key is followed by exactly one value call, which keeps keys and values paired in
    // the writer. Flags become booleans, numbers become int64, and any other kind becomes the
    // formatted text.
    json.Key("settings");
    json.BeginObject();
    for (const SettingField& field : SettingFields()) {
        json.Key(field.key);
        if (field.kind == SettingKind::Flag)
            json.Bool(NumberOf(p, field) != 0);
        else if (field.kind == SettingKind::Number)
            json.Number(static_cast<std::int64_t>(NumberOf(p, field)));
        else
            json.String(FormatSetting(p, field));
    }
    json.EndObject();
}

// Recursive. A folder's files come before its subfolders, and a null Files or Dirs gives an empty
// array rather than a missing key. pak_path is the file's name inside the publication, and missing
// is the negation of OnDisk.
void WriteFolderJson(JsonWriter& json, const TDirData& dir) {
    json.BeginObject();
    json.Field("name", dir.Name);
    json.Key("files");
    json.BeginArray();
    if (dir.Files)
        for (const auto& file : *dir.Files) {
            json.BeginObject();
            json.Field("name", file->Name);
            json.Field("pak_path", PakPathOf(file.get()));
            json.Field("path", file->Path);
            json.Field("size", file->Size);
            json.Field("date", file->Date);
            json.Field("added", file->Added);
            json.Field("missing", !OnDisk(file->Path));
            json.EndObject();
        }
    json.EndArray();
    json.Key("folders");
    json.BeginArray();
    if (dir.Dirs)
        for (const auto& sub : *dir.Dirs)
            WriteFolderJson(json, *sub);
    json.EndArray();
    json.EndObject();
}

// Top-level order: identity fields, settings, window, texts, root. Without a Root, "root" holds an
// empty string instead of an object, so a reader must check its type.
void WriteJson(const TVLProject& p) {
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("file", p.FileName);
    json.Field("name", p.ProjName);
    json.Field("first_shown_pak_path", p.FirstShownPakPath);
    json.Field("first_shown_disk_path", p.FirstShownDiskPath);
    json.Field("user_dll_pak_path", p.UserDllPakPath);
    json.Field("user_dll_disk_path", p.UserDllDiskPath);
    WriteSettingsJson(json, p);
    WriteWindowJson(json, p);
    WriteTextsJson(json, p);
    json.Key("root");
    if (p.Root)
        WriteFolderJson(json, *p.Root);
    else
        json.String("");
    json.EndObject();
}

const char* YesNo(std::uint8_t value) {
    return value ? "yes" : "no";
}

// A folder's files are printed before its subfolders. Each subfolder's name ends in a backslash,
// and its content goes one level, two spaces, deeper. Called at depth 1, root files get 2 spaces,
// a subfolder "img" prints as "  img\", and its files get 4 spaces. missing is passed by
// reference, so one counter collects the total over the whole recursion.
void WriteTree(const TDirData& dir, int depth, int& missing) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    if (dir.Files)
        for (const auto& file : *dir.Files) {
            const bool there = OnDisk(file->Path);
            missing += there ? 0 : 1;
            std::cout << indent << PrintableText(PakPathOf(file.get())) << "  (" << file->Size
                      << " B, " << PrintableText(file->Date) << ")  " << PrintableText(file->Path)
                      << (there ? "" : "  -->NOT FOUND<--") << '\n';
        }
    if (dir.Dirs)
        for (const auto& sub : *dir.Dirs) {
            std::cout << indent << PrintableText(sub->Name) << "\\\n";
            WriteTree(*sub, depth + 1, missing);
        }
}

void WriteSettingsText(const TVLProject& p) {
    std::cout << "Settings (tomebind3-cli set KEY=VALUE):\n";
    // Keys are written in the same KEY=VALUE form that set parses back.
    for (const SettingField& field : SettingFields())
        std::cout << "  " << field.key << '=' << FormatSetting(p, field) << '\n';
}

void WriteText(const TVLProject& p) {
    std::cout << "Project " << PrintableText(p.FileName) << '\n'
              << "  name:           " << PrintableText(p.ProjName) << '\n';
    WriteSettingsText(p);
    std::cout << "  first viewed:   " << PrintableText(p.FirstShownPakPath) << "  ("
              << PrintableText(p.FirstShownDiskPath) << ")\n"
              << "  extending DLL:  " << PrintableText(p.UserDllPakPath) << "  ("
              << PrintableText(p.UserDllDiskPath) << ")\n"
              << "Window:\n"
              << "  own skin INI files " << YesNo(p.OwnSkins) << ", full screen "
              << YesNo(p.FullScreen) << ", change mode " << YesNo(p.ChangeMode) << " ("
              << p.ScreenMode << ", " << p.ScreenBpp << " bpp, only if lower "
              << YesNo(p.ChangeOnlyIfLower) << ")\n"
              << "  stay on top " << YesNo(p.StayOnTop) << ", thin frame " << YesNo(p.ThinFrame)
              << ", standard skin " << YesNo(p.StdSkinType) << ", progress "
              << YesNo(p.ShowProgress) << " (smooth " << YesNo(p.SmoothProgress)
              << ", only when working " << YesNo(p.ProgressOnlyWhenWorking) << ")\n"
              << "  caption \"" << PrintableText(p.Window.Caption) << "\", minimum " << p.MinWidth
              << "x" << p.MinHeight << ", start " << PrintableText(p.Window.StartWidth) << " x "
              << PrintableText(p.Window.StartHeight) << ", skin text to title "
              << YesNo(p.SkinTextToDocTitle) << '\n';
    // Bands are numbered from 1 in the output, and bands with an empty pak path are skipped.
    for (int band = 0; band < kSkinBands; ++band)
        if (!p.Window.SkinIniPak[band].empty())
            std::cout << "  skin INI " << band + 1 << ": "
                      << PrintableText(p.Window.SkinIniPak[band]) << "  ("
                      << PrintableText(p.Window.SkinIniDisk[band]) << ")\n";
    std::cout << "Texts:\n"
              << "  exit ask:     " << PrintableText(p.Texts.ExitAsk) << '\n'
              << "  group name:   " << PrintableText(p.Texts.GroupName) << '\n'
              << "  scroll info:  " << PrintableText(p.Texts.ScrollInfo) << '\n'
              << "  over sound:   " << PrintableText(p.Texts.HotspotOverSnd) << '\n'
              << "  click sound:  " << PrintableText(p.Texts.HotspotClickSnd) << '\n';
    const ViewerOptionsBytes options = EncodeViewerOptions(p.ViewerOptions);
    // Prints the first 49 bytes as hex and counts the rest. A 64-byte block, for example, would
    // print 49 bytes and "+ 15 reserved bytes".
    std::cout << "Viewer options block: " << HexBytes(options.data(), 49) << " + "
              << options.size() - 49 << " reserved bytes\n"
              << "Files (name inside the publication, size, date, disk path):\n";
    int missing = 0;
    // Starts at depth 1 so entries are indented under the "Files" heading.
    if (p.Root)
        WriteTree(*p.Root, 1, missing);
    // The summary appears only when at least one file is missing.
    if (missing > 0)
        std::cout << missing << " file(s) not found on disk\n";
}

} // namespace

int RunInfo(const Args& args) {
    // Accepts only the --json flag and exactly one project file.
    const ParsedArgs parsed = ParseArgs(args, {{"--json"}}, 1, 1);
    if (parsed.help) {
        std::cout << kUsage;
        return kExitOk;
    }
    // Loads the stored settings with no language override, before the project is opened, as the
    // other subcommands do.
    LoadCliSettings("");
    TVLProject project;
    OpenProjectFile(project, parsed.positional[0]);
    if (parsed.Has("--json"))
        WriteJson(project);
    else
        WriteText(project);
    return kExitOk;
}
