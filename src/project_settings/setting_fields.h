// Every publication setting an author edits, as one table: its key (the
// field's name in snake_case), what it holds, its range or rule, and where
// it lives in the project. The settings window binds its controls through
// it and `tomebind3-cli set`/`info` read and write through it, so each
// range and rule is written once.
#pragma once

#include "model/project_model.h"
#include "project_settings/chosen_entries.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

enum class SettingKind {
    Flag,      // yes or no
    Number,    // a whole number in [low, high]
    Choice,    // one of a few named values
    Colour,    // 0x00BBGGRR, written #RRGGBB
    Text,      // any text; single-line ones refuse line breaks
    StartSize, // pixels or a percentage (window_size_rules.h)
    Entry,     // a project file named by its path inside the publication
};

struct SettingChoice {
    const char* name;
    std::int32_t value;
};

// Where a value lives: a function giving the field of a project.
template <class T> struct FieldRef {
    T& (*of)(TVLProject&);
};
using SettingSlot = std::variant<std::monostate, FieldRef<std::uint8_t>, FieldRef<std::int32_t>,
                                 FieldRef<std::uint32_t>, FieldRef<std::string>>;

struct SettingField {
    std::string_view key;
    SettingKind kind;
    std::string_view about; // one line for the command line's help
    SettingSlot slot;       // every kind but Entry
    std::int32_t low = 0;   // Number
    std::int32_t high = 0;
    std::int32_t defaultValue = 0; // Number and Colour: what the default buttons write
    std::span<const SettingChoice> choices = {};
    EntryRole role = EntryRole::FirstShown; // Entry
    bool singleLine = false;                // Text
};

std::span<const SettingField> SettingFields();
// Null when no setting has that key.
const SettingField* FindSettingField(std::string_view key);
// The setting of a key the program itself names; a misspelt key is a
// programming error and throws std::logic_error.
const SettingField& Setting(std::string_view key);

// Flag, Number, Choice and Colour values as numbers.
std::int64_t NumberOf(const TVLProject& project, const SettingField& field);
void WriteNumber(TVLProject& project, const SettingField& field, std::int64_t value);
// Text and StartSize values.
const std::string& TextOf(const TVLProject& project, const SettingField& field);
std::string& TextOf(TVLProject& project, const SettingField& field);

// A Number field's value brought into its range; true when that changed it.
bool ClampToRange(TVLProject& project, const SettingField& field);
// Hint colours, transparency, waiting and visibility time to their
// defaults; whether hints are shown stays.
void ResetHintProperties(TVLProject& project);
