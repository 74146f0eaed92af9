/*
 * Builds the one table of publication settings and gives typed access to the project fields it
 * points at. Each row is made by a small helper per kind, and its slot is a captureless function
 * returning a reference into a TVLProject, so the same row serves both reading and writing. The
 * table is built on the first call to SettingFields, lookups by key search it in order, and
 * Setting turns a missing key into a logic_error. NumberOf, WriteNumber and TextOf pick the slot's
 * alternative and throw when the access does not match the slot's type, and ClampToRange and
 * ResetHintProperties are built on them.
 */
#include "project_settings/setting_fields.h"

#include "project_settings/screen_choices.h"
#include "project_settings/window_size_rules.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace {

// A slot from a function giving the field; its type picks the variant.
template <class Locate> SettingSlot Slot(Locate locate) {
    using T = std::remove_reference_t<decltype(locate(std::declval<TVLProject&>()))>;
    // The unary plus turns the captureless lambda into a plain function pointer, which is what
    // FieldRef stores. T is the field's type with the reference removed, so a std::uint8_t member
    // gives FieldRef<std::uint8_t>, and a type that is no alternative of SettingSlot fails to
    // compile.
    return FieldRef<T>{+locate};
}

// The lambda returns auto&, so it yields a reference to the member rather than a copy. It captures
// nothing, which Slot needs in order to get a function pointer.
#define TB_SLOT(expr) Slot([](TVLProject& p) -> auto& { return p.expr; })

SettingField Flag(std::string_view key, SettingSlot slot, std::string_view about) {
    // Flags carry the range 0 to 1, so range checks treat them like any other number.
    return {.key = key, .kind = SettingKind::Flag, .about = about, .slot = slot, .low = 0,
            .high = 1};
}

SettingField Number(std::string_view key, SettingSlot slot, std::int32_t low, std::int32_t high,
                    std::int32_t byDefault, std::string_view about) {
    // low and high bound what ApplySetting accepts and what ClampToRange brings a value into, and
    // defaultValue is what ResetHintProperties writes back.
    return {.key = key, .kind = SettingKind::Number, .about = about, .slot = slot, .low = low,
            .high = high, .defaultValue = byDefault};
}

SettingField Colour(std::string_view key, SettingSlot slot, colour byDefault,
                    std::string_view about) {
    // The colour is kept in the int32 defaultValue, and the defaults below, up to 0xFFFFFF, fit
    // without change. Colours leave low and high at 0.
    return {.key = key, .kind = SettingKind::Colour, .about = about, .slot = slot,
            .defaultValue = static_cast<std::int32_t>(byDefault)};
}

SettingField Text(std::string_view key, SettingSlot slot, std::string_view about,
                  bool singleLine = false) {
    // With singleLine set, ApplySetting refuses a value that holds a carriage return or a line
    // feed.
    return {.key = key, .kind = SettingKind::Text, .about = about, .slot = slot,
            .singleLine = singleLine};
}

SettingField Choice(std::string_view key, SettingSlot slot, std::span<const SettingChoice> choices,
                    std::string_view about) {
    // The span points at one of the constexpr arrays below, which live for the whole program, so
    // the row never dangles.
    return {.key = key, .kind = SettingKind::Choice, .about = about, .slot = slot,
            .choices = choices};
}

SettingField Entry(std::string_view key, EntryRole role, std::string_view about) {
    // An Entry keeps std::monostate as its slot and is reached through its role, so NumberOf,
    // WriteNumber and TextOf all throw for it.
    return {.key = key, .kind = SettingKind::Entry, .about = about, .slot = {}, .role = role};
}

constexpr std::array<SettingChoice, 2> kLanguages = {{{"cs", 0}, {"en", 1}}};
constexpr std::array<SettingChoice, 4> kFonts = {{{"times-new-roman", 0},
                                                  {"courier-new", 1},
                                                  {"arial", 2},
                                                  {"ms-sans-serif", 3}}};
// The names come from kScreenModeNames, and the stored values are their positions, 0 to 4.
constexpr std::array<SettingChoice, 5> kScreenModes = {{{kScreenModeNames[0], 0},
                                                        {kScreenModeNames[1], 1},
                                                        {kScreenModeNames[2], 2},
                                                        {kScreenModeNames[3], 3},
                                                        {kScreenModeNames[4], 4}}};
// Here, unlike the other choices, the stored value is taken from kScreenBppValues rather than
// being the position in the list.
constexpr std::array<SettingChoice, 4> kScreenBpps = {
    {{"8", kScreenBppValues[0]}, {"16", kScreenBppValues[1]}, {"24", kScreenBppValues[2]},
     {"32", kScreenBppValues[3]}}};

// Anything that walks SettingFields sees the rows in this order, grouped as below.
std::vector<SettingField> MakeFields() {
    return {
        // Basic settings.
        Flag("sound_enabled", TB_SLOT(ViewerOptions.SoundEnabled), "the viewer plays music and sounds"),
        Flag("allow_select", TB_SLOT(ViewerOptions.AllowSelect), "text can be selected and searched"),
        Flag("allow_copy", TB_SLOT(ViewerOptions.AllowCopy), "selected text can be copied"),
        Flag("right_click_back", TB_SLOT(ViewerOptions.RightClickBack),
             "the right mouse button goes back in the history"),
        Flag("always_v_scroll", TB_SLOT(ViewerOptions.AlwaysVScroll),
             "the vertical scroll bar is always shown"),
        Flag("quit_on_alt_f4", TB_SLOT(ViewerOptions.QuitOnAltF4),
             "Alt+F4 closes the viewer without asking"),
        Flag("confirm_external", TB_SLOT(ViewerOptions.ConfirmExternal),
             "the viewer asks for OK after opening another program"),
        Entry("first", EntryRole::FirstShown, "the first-viewed page (.htm or .html)"),
        Entry("dll", EntryRole::UserDll, "the extending DLL (.dll)"),
        Choice("viewer_language", TB_SLOT(ViewerOptions.ViewerLanguage), kLanguages,
               "language of the viewer"),
        // Texts and sounds.
        Text("exit_ask", TB_SLOT(Texts.ExitAsk), "the word in the quit question"),
        Text("group_name", TB_SLOT(Texts.GroupName), "the author's or group's name"),
        Text("scroll_info", TB_SLOT(Texts.ScrollInfo),
             "the text shown before a picture opens in its own window"),
        Flag("over_sound_on", TB_SLOT(ViewerOptions.OverSoundOn), "play the link mouse-over sound"),
        Text("hotspot_over_snd", TB_SLOT(Texts.HotspotOverSnd),
             "the mouse-over sound, a path inside the publication"),
        Flag("click_sound_on", TB_SLOT(ViewerOptions.ClickSoundOn), "play the link click sound"),
        Text("hotspot_click_snd", TB_SLOT(Texts.HotspotClickSnd),
             "the click sound, a path inside the publication"),
        // Appearance.
        Flag("own_skins", TB_SLOT(OwnSkins), "use the skin_ini_N files instead of the settings below"),
        Flag("full_screen", TB_SLOT(FullScreen), "full screen viewing"),
        Flag("change_mode", TB_SLOT(ChangeMode), "change the screen resolution"),
        Choice("screen_mode", TB_SLOT(ScreenMode), kScreenModes, "the resolution to change to"),
        Choice("screen_bpp", TB_SLOT(ScreenBpp), kScreenBpps, "the colour depth to change to"),
        Flag("change_only_if_lower", TB_SLOT(ChangeOnlyIfLower),
             "change the resolution only if it is lower"),
        Flag("stay_on_top", TB_SLOT(StayOnTop), "the window stays on top"),
        Flag("thin_frame", TB_SLOT(ThinFrame), "the window has a thin frame"),
        Text("caption", TB_SLOT(Window.Caption), "the window's caption", true),
        Flag("std_skin_type", TB_SLOT(StdSkinType), "use the standard skin"),
        Flag("show_progress", TB_SLOT(ShowProgress), "show a progress bar on the skin"),
        Flag("smooth_progress", TB_SLOT(SmoothProgress), "the progress bar is smooth"),
        Flag("progress_only_when_working", TB_SLOT(ProgressOnlyWhenWorking),
             "show the progress bar only while working"),
        Flag("skin_text_to_doc_title", TB_SLOT(SkinTextToDocTitle),
             "the skin text follows the viewed document's title"),
        Number("min_width", TB_SLOT(MinWidth), 0, kMaxWindowPixels, 128,
               "minimal window width in pixels"),
        Number("min_height", TB_SLOT(MinHeight), 0, kMaxWindowPixels, 128,
               "minimal window height in pixels"),
        {.key = "start_width", .kind = SettingKind::StartSize,
         .about = "window width after start: pixels (800) or percent (95%)",
         .slot = TB_SLOT(Window.StartWidth)},
        {.key = "start_height", .kind = SettingKind::StartSize,
         .about = "window height after start: pixels (600) or percent (90%)",
         .slot = TB_SLOT(Window.StartHeight)},
        Entry("skin_ini_1", EntryRole::SkinIni1, "skin INI (.ini) for screens up to 800x600"),
        Entry("skin_ini_2", EntryRole::SkinIni2, "skin INI for 800x600 to 1024x768"),
        Entry("skin_ini_3", EntryRole::SkinIni3, "skin INI for 1024x768 to 1152x864"),
        Entry("skin_ini_4", EntryRole::SkinIni4, "skin INI for 1152x864 and bigger"),
        // Hints.
        Flag("hints_enabled", TB_SLOT(ViewerOptions.HintsEnabled), "show transparent hints"),
        Colour("hint_text_color", TB_SLOT(ViewerOptions.HintTextColor), 0x000000, "hint text"),
        Colour("hint_shadow_color", TB_SLOT(ViewerOptions.HintShadowColor), 0xFFFFFF,
               "shade of the hint text"),
        Colour("hint_back_color", TB_SLOT(ViewerOptions.HintBackColor), 0x00FFFF,
               "hint background"),
        Number("hint_transparency", TB_SLOT(ViewerOptions.HintTransparency), 5, 98, 20,
               "hint transparency in percent"),
        Number("hint_delay", TB_SLOT(ViewerOptions.HintDelay), 0, 16, 2,
               "waiting time before a hint, x 200 ms"),
        Number("hint_duration", TB_SLOT(ViewerOptions.HintDuration), 2, 255, 20,
               "time a hint stays, x 200 ms"),
        // HTML viewer.
        Choice("default_font", TB_SLOT(ViewerOptions.DefaultFont), kFonts, "the default font"),
        Colour("link_color", TB_SLOT(ViewerOptions.LinkColor), 0xFF0000, "links not yet visited"),
        Colour("visited_link_color", TB_SLOT(ViewerOptions.VisitedLinkColor), 0x800080,
               "visited links"),
        Colour("back_color", TB_SLOT(ViewerOptions.BackColor), 0xFFFFFF, "the background"),
        Colour("font_color", TB_SLOT(ViewerOptions.FontColor), 0x000000, "the text"),
    };
}

#undef TB_SLOT

} // namespace

std::span<const SettingField> SettingFields() {
    // The function-local static is built on the first call only, with thread-safe initialisation,
    // and lives until exit, so the returned span stays valid.
    static const std::vector<SettingField> fields = MakeFields();
    return fields;
}

const SettingField* FindSettingField(std::string_view key) {
    const auto fields = SettingFields();
    // The search is linear in table order, so if two rows shared a key, the first one would win.
    const auto found = std::find_if(fields.begin(), fields.end(),
                                     [key](const SettingField& f) { return f.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

const SettingField& Setting(std::string_view key) {
    if (const SettingField* field = FindSettingField(key))
        return *field;
    // Keys typed by users should go through FindSettingField instead, since its null lets the
    // caller refuse the key without throwing.
    throw std::logic_error("no publication setting \"" + std::string(key) + "\"");
}

std::int64_t NumberOf(const TVLProject& project, const SettingField& field) {
    // Reading only: the slots give mutable fields so one table serves both.
    auto& p = const_cast<TVLProject&>(project);
    return std::visit(
        [&p](const auto& ref) -> std::int64_t {
            using Ref = std::decay_t<decltype(ref)>;
            // All three integer slots widen to int64 without loss, so a uint32 colour 0x000080FF
            // reads as 33023. String and monostate slots throw.
            if constexpr (std::is_same_v<Ref, FieldRef<std::uint8_t>> ||
                          std::is_same_v<Ref, FieldRef<std::int32_t>> ||
                          std::is_same_v<Ref, FieldRef<std::uint32_t>>)
                return ref.of(p);
            else
                throw std::logic_error("not a numeric setting");
        },
        field.slot);
}

void WriteNumber(TVLProject& project, const SettingField& field, std::int64_t value) {
    std::visit(
        [&project, value](const auto& ref) {
            using Ref = std::decay_t<decltype(ref)>;
            // No range check happens here. The value is converted to the slot's type, so 256
            // written to a uint8 slot stores 0. Callers check low and high first, as ApplySetting
            // and ClampToRange do.
            if constexpr (std::is_same_v<Ref, FieldRef<std::uint8_t>>)
                ref.of(project) = static_cast<std::uint8_t>(value);
            else if constexpr (std::is_same_v<Ref, FieldRef<std::int32_t>>)
                ref.of(project) = static_cast<std::int32_t>(value);
            else if constexpr (std::is_same_v<Ref, FieldRef<std::uint32_t>>)
                ref.of(project) = static_cast<std::uint32_t>(value);
            else
                throw std::logic_error("not a numeric setting");
        },
        field.slot);
}

std::string& TextOf(TVLProject& project, const SettingField& field) {
    // get_if gives null for every other alternative, so only Text and StartSize rows pass, since
    // their slots hold strings.
    const auto* ref = std::get_if<FieldRef<std::string>>(&field.slot);
    if (ref == nullptr)
        throw std::logic_error("not a text setting");
    return ref->of(project);
}

const std::string& TextOf(const TVLProject& project, const SettingField& field) {
    return TextOf(const_cast<TVLProject&>(project), field);
}

bool ClampToRange(TVLProject& project, const SettingField& field) {
    const std::int64_t value = NumberOf(project, field);
    // For example, hint_transparency at 120 with range 5 to 98 becomes 98 and the call returns
    // true. At 40, nothing is written and it returns false.
    const std::int64_t limited = std::clamp<std::int64_t>(value, field.low, field.high);
    if (limited == value)
        return false;
    WriteNumber(project, field, limited);
    return true;
}

void ResetHintProperties(TVLProject& project) {
    // hints_enabled is not in the list, so whether hints are shown is kept. Each key goes through
    // Setting, so a misspelt one throws instead of being skipped.
    for (std::string_view key : {"hint_text_color", "hint_shadow_color", "hint_back_color",
                                 "hint_transparency", "hint_delay", "hint_duration"}) {
        const SettingField& field = Setting(key);
        // The other fields get their table defaults, such as 20 for hint_transparency and 2 for
        // hint_delay.
        WriteNumber(project, field, field.kind == SettingKind::Colour
                                        ? static_cast<std::uint32_t>(field.defaultValue)
                                        : field.defaultValue);
    }
}
