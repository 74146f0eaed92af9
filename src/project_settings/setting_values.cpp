/*
 * Turns settings into text and back for the command line, choosing the parser or formatter by the
 * row's kind. FormatSetting reads through NumberOf or TextOf, and AllowedValues words each kind's
 * rule. ApplySetting parses a value and checks it against that rule before any write, so a refused
 * value comes back as a reason from Refusal and the project is left untouched. Entry rows go
 * through the chosen-entry functions by role instead of a slot.
 */
#include "project_settings/setting_values.h"

#include "project_settings/window_size_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

namespace {

// Each byte goes to tolower as unsigned char, because a negative char value is outside what
// tolower accepts.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<bool> ReadFlag(std::string_view value) {
    static constexpr std::array<std::string_view, 4> kYes = {"yes", "1", "true", "on"};
    static constexpr std::array<std::string_view, 4> kNo = {"no", "0", "false", "off"};
    // The match ignores case, so "YES" and "On" read as true. Any other word, the empty one
    // included, gives none.
    const std::string lower = Lower(value);
    if (std::find(kYes.begin(), kYes.end(), lower) != kYes.end())
        return true;
    if (std::find(kNo.begin(), kNo.end(), lower) != kNo.end())
        return false;
    return std::nullopt;
}

// #RRGGBB (the "#" may be left out) as 0x00BBGGRR.
std::optional<colour> ReadColour(std::string_view value) {
    if (!value.empty() && value.front() == '#')
        value.remove_prefix(1);
    if (value.size() != 6 || !std::all_of(value.begin(), value.end(), [](unsigned char c) {
            return std::isxdigit(c) != 0;
        }))
        return std::nullopt;
    // stoul cannot fail here, since exactly six hex digits were checked above.
    const colour rgb = static_cast<colour>(std::stoul(std::string(value), nullptr, 16));
    // Red and blue swap places: "#FF8000" reads as 0xFF8000 and is returned as 0x000080FF.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

std::string FormatColour(colour value) {
    char text[8];
    // This reverses ReadColour, so 0x000080FF prints as "#FF8000". The eight chars hold "#", six
    // digits and the terminator.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                  (value >> 16) & 0xFF);
    return text;
}

std::string Refusal(const SettingField& field, std::string_view value, std::string_view why) {
    // The reason reads, for example, "hint_delay=20: expected 0 to 16".
    return std::string(field.key) + "=" + std::string(value) + ": " + std::string(why);
}

std::string ApplyEntry(TVLProject& project, const SettingField& field, std::string_view value) {
    if (value.empty()) {
        // An empty value unsets the entry for this role instead of naming a file.
        ClearEntry(project, field.role);
        return {};
    }
    // A project without a root has no files, so every name is refused.
    TFileData* entry = project.Root ? FindEntryByPakPath(*project.Root, value) : nullptr;
    if (entry == nullptr)
        return Refusal(field, value,
                       "names no file of the project (see `tomebind3-cli info` for the names, "
                       "e.g. book\\texts\\index.htm)");
    if (!FitsRole(entry->Name, field.role))
        return Refusal(field, value, "expected a file ending with " + AllowedValues(field));
    ChooseEntry(project, field.role, *entry);
    return {};
}

std::string ApplyStartSize(TVLProject& project, const SettingField& field,
                           std::string_view value) {
    const StartSizeAnswer answer = ReadStartSize(value);
    // A percentage that ReadStartSize had to clamp is refused rather than stored, so "150%" fails
    // while " 95 % " is stored as "95%".
    if (answer.status != StartSizeAnswer::Status::Ok || answer.limited)
        return Refusal(field, value, "expected " + AllowedValues(field));
    TextOf(project, field) = answer.text;
    return {};
}

} // namespace

std::string FormatSetting(const TVLProject& project, const SettingField& field) {
    switch (field.kind) {
    case SettingKind::Flag:
        return NumberOf(project, field) != 0 ? "yes" : "no";
    case SettingKind::Number:
        return std::to_string(NumberOf(project, field));
    case SettingKind::Choice: {
        const std::int64_t value = NumberOf(project, field);
        for (const SettingChoice& choice : field.choices)
            if (choice.value == value)
                return choice.name;
        // A value no choice names shows as its digits, and ApplySetting would refuse those digits
        // back.
        return std::to_string(value);
    }
    case SettingKind::Colour:
        return FormatColour(static_cast<colour>(NumberOf(project, field)));
    case SettingKind::Text:
    case SettingKind::StartSize:
        return TextOf(project, field);
    case SettingKind::Entry:
        return PathsOf(project, field.role).second;
    }
    return {};
}

std::string AllowedValues(const SettingField& field) {
    switch (field.kind) {
    case SettingKind::Flag:
        return "yes|no";
    case SettingKind::Number:
        return std::to_string(field.low) + " to " + std::to_string(field.high);
    case SettingKind::Choice: {
        std::string names;
        for (const SettingChoice& choice : field.choices)
            names += (names.empty() ? "" : "|") + std::string(choice.name);
        return names;
    }
    case SettingKind::Colour:
        return "#RRGGBB";
    case SettingKind::Text:
        return field.singleLine ? "one line of text" : "any text";
    case SettingKind::StartSize:
        return "1 to " + std::to_string(kMaxWindowPixels) + " pixels or " +
               std::to_string(kMinStartPercent) + "% to " + std::to_string(kMaxStartPercent) +
               "%";
    case SettingKind::Entry: {
        const auto [first, second] = RoleExtensions(field.role);
        // A role with only one ending gives it alone, and the result is lowercased.
        return Lower(second.empty() ? first : first + " or " + second);
    }
    }
    return {};
}

std::string ApplySetting(TVLProject& project, const SettingField& field, std::string_view value) {
    const std::string expected = "expected " + AllowedValues(field);
    switch (field.kind) {
    case SettingKind::Flag: {
        const std::optional<bool> flag = ReadFlag(value);
        if (!flag)
            return Refusal(field, value, expected);
        WriteNumber(project, field, *flag ? 1 : 0);
        return {};
    }
    case SettingKind::Number: {
        const std::optional<std::int32_t> number = ReadWholeNumber(value);
        // The range is checked before writing, so hint_delay "17" is refused outright rather than
        // clamped.
        if (!number || *number < field.low || *number > field.high)
            return Refusal(field, value, expected);
        WriteNumber(project, field, *number);
        return {};
    }
    case SettingKind::Choice: {
        // The value is lowercased before matching, so "EN" selects en.
        const std::string lower = Lower(value);
        for (const SettingChoice& choice : field.choices)
            if (lower == choice.name) {
                WriteNumber(project, field, choice.value);
                return {};
            }
        return Refusal(field, value, expected);
    }
    case SettingKind::Colour: {
        const std::optional<colour> rgb = ReadColour(value);
        if (!rgb)
            return Refusal(field, value, expected);
        WriteNumber(project, field, *rgb);
        return {};
    }
    case SettingKind::Text:
        // Only single-line rows check for line breaks; other text is stored as given.
        if (field.singleLine && value.find_first_of("\r\n") != std::string_view::npos)
            return Refusal(field, value, "expected one line of text");
        TextOf(project, field) = std::string(value);
        return {};
    case SettingKind::StartSize:
        return ApplyStartSize(project, field, value);
    case SettingKind::Entry:
        return ApplyEntry(project, field, value);
    }
    return {};
}
