/*
 * Implements the list, check and extract commands that look inside a built publication. Each Run
 * function parses its arguments, prints its usage text on --help, opens the publication and hands
 * it to ListPublication, CheckPublication or ExtractPublication, whose return value becomes the
 * exit status. Only list has an output path of its own here: with --json, WriteListJson writes the
 * header, the viewer strings, the viewer options and the entries through one JsonWriter. Open
 * failures become ECommandError, except in check, where they are printed as a DAMAGED verdict on
 * standard output.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/json_writer.h"

#include "model/printable_text.h"
#include "model/record_layout.h"
#include "package/publication.h"
#include "package/publication_commands.h"

#include <iostream>

namespace {

const char kListUsage[] =
    "Usage: tomebind3-cli list PUBLICATION [--json]\n"
    "\n"
    "Shows a publication's package: the header fields unmasked, the eleven viewer\n"
    "strings, the viewer options and every entry (name, offset, packed size,\n"
    "size, name sum).\n";

const char kCheckUsage[] =
    "Usage: tomebind3-cli check PUBLICATION\n"
    "\n"
    "Checks that every stream decompresses to its recorded size and that the\n"
    "offsets agree with the header, and prints a verdict (exit 1 when damaged).\n";

const char kExtractUsage[] =
    "Usage: tomebind3-cli extract PUBLICATION DIR\n"
    "\n"
    "Writes every entry of a publication below DIR (\"\\\" in names becomes a\n"
    "folder). Names that would leave DIR are refused (exit 1).\n";

// Entry i is the JSON key of the string read with static_cast<pkg::ViewerString>(i) in
// WriteListJson, so the order of this table decides which key each viewer string is printed under.
const char* const kStringKeys[pkg::kViewerStringCount] = {
    "first_shown_pak_path", "user_dll_pak_path",   "skin_ini_up_to_800", "skin_ini_up_to_1024",
    "skin_ini_up_to_1152",  "skin_ini_above_1152", "exit_ask",           "scroll_info",
    "group_name",           "hotspot_over_snd",    "hotspot_click_snd"};

// Keeps the message of any std::exception thrown while opening but gives it the command-error
// type.
Publication OpenPublication(const std::string& path) {
    try {
        return Publication::Open(path);
    } catch (const std::exception& error) {
        throw ECommandError(error.what());
    }
}

// Flag fields are compared with 0 so they come out as JSON true or false; the other fields go
// through whichever Field overload their type selects. block_hex adds the whole options block as
// EncodeViewerOptions packs it, two hex digits per byte.
void WriteOptionsJson(JsonWriter& json, const TViewerOptions& o) {
    json.Key("options");
    json.BeginObject();
    json.Field("sound_enabled", o.SoundEnabled != 0);
    json.Field("over_sound_on", o.OverSoundOn != 0);
    json.Field("click_sound_on", o.ClickSoundOn != 0);
    json.Field("hints_enabled", o.HintsEnabled != 0);
    json.Field("hint_transparency", o.HintTransparency);
    json.Field("hint_delay", o.HintDelay);
    json.Field("hint_duration", o.HintDuration);
    json.Field("hint_text_color", o.HintTextColor);
    json.Field("hint_shadow_color", o.HintShadowColor);
    json.Field("hint_back_color", o.HintBackColor);
    json.Field("allow_select", o.AllowSelect != 0);
    json.Field("right_click_back", o.RightClickBack != 0);
    json.Field("always_vscroll", o.AlwaysVScroll != 0);
    json.Field("link_color", o.LinkColor);
    json.Field("visited_link_color", o.VisitedLinkColor);
    json.Field("back_color", o.BackColor);
    json.Field("font_color", o.FontColor);
    json.Field("default_font", o.DefaultFont);
    json.Field("viewer_language", o.ViewerLanguage);
    json.Field("quit_on_alt_f4", o.QuitOnAltF4 != 0);
    json.Field("allow_copy", o.AllowCopy != 0);
    json.Field("confirm_external", o.ConfirmExternal != 0);
    const ViewerOptionsBytes bytes = EncodeViewerOptions(o);
    json.Field("block_hex", HexBytes(bytes.data(), bytes.size()));
    json.EndObject();
}

// Writes a single top-level object; the writer ends the outermost container with a newline, so the
// output ends with one.
void WriteListJson(const Publication& p) {
    const PackageHeader& h = p.Reader().Header();
    JsonWriter json(std::cout);
    json.BeginObject();
    json.Field("publication", p.Path());
    json.Key("header");
    json.BeginObject();
    json.Field("offset", p.Reader().HeaderOffset());
    json.Field("lumpinfo_size", h.LumpinfoSize);
    json.Field("data_start", h.DataStart);
    json.Field("package_end", h.PackageEnd);
    json.Field("entry_count", h.EntryCount);
    json.EndObject();
    json.Key("strings");
    json.BeginObject();
    // The loop counter doubles as the viewer-string index, so it must stay below
    // kViewerStringCount, which is also the size of kStringKeys.
    for (std::size_t i = 0; i < pkg::kViewerStringCount; ++i)
        json.Field(kStringKeys[i], p.String(static_cast<pkg::ViewerString>(i)));
    json.EndObject();
    WriteOptionsJson(json, p.Options());
    json.Key("entries");
    json.BeginArray();
    for (const TPakItem& item : p.Items()) {
        json.BeginObject();
        json.Field("name", item.Name);
        json.Field("offset", item.Offset);
        json.Field("packed_size", item.PackedSize);
        json.Field("size", item.Size);
        json.Field("name_sum", item.NameSum);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

int RunList(const Args& args) {
    // Exactly one positional argument, the publication, and the single flag --json.
    const ParsedArgs parsed = ParseArgs(args, {{"--json"}}, 1, 1);
    if (parsed.help) {
        std::cout << kListUsage;
        return kExitOk;
    }
    const Publication publication = OpenPublication(parsed.positional[0]);
    if (parsed.Has("--json")) {
        WriteListJson(publication);
        return kExitOk;
    }
    // Without --json the plain listing and its exit status come from ListPublication.
    return ListPublication(publication, std::cout);
}

int RunCheck(const Args& args) {
    // Exactly one positional argument and no options.
    const ParsedArgs parsed = ParseArgs(args, {}, 1, 1);
    if (parsed.help) {
        std::cout << kCheckUsage;
        return kExitOk;
    }
    // Held in an optional so that a failed open can be caught here and turned into a verdict
    // instead of reaching main as an error.
    std::optional<Publication> publication;
    try {
        publication = Publication::Open(parsed.positional[0]);
    } catch (const std::exception& error) {
        // A package whose header or directory is damaged is a verdict too.
        std::cout << "DAMAGED: " << PrintableText(error.what()) << '\n';
        // Exit 1, the same status the usage text gives for a damaged publication.
        return kExitFailure;
    }
    return CheckPublication(*publication, std::cout, std::cerr);
}

int RunExtract(const Args& args) {
    // Exactly two positional arguments: the publication, then the destination folder.
    const ParsedArgs parsed = ParseArgs(args, {}, 2, 2);
    if (parsed.help) {
        std::cout << kExtractUsage;
        return kExitOk;
    }
    const Publication publication = OpenPublication(parsed.positional[0]);
    return ExtractPublication(publication, parsed.positional[1], std::cout, std::cerr);
}
