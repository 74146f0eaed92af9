// Settings as text, for the command line: a value as `info` shows it and
// `set` accepts it back, and parsing with the field's rule. A refused
// value leaves the project as it was.
#pragma once

#include "project_settings/setting_fields.h"

#include <string>
#include <string_view>

// The value as `set` accepts it back: yes/no, digits, a choice's name,
// #RRGGBB, the text itself, or the path inside the publication. A stored
// number that no choice names is shown as its digits.
std::string FormatSetting(const TVLProject& project, const SettingField& field);

// What the field accepts, for help texts and refusals ("5 to 98",
// "640x480|800x600|...").
std::string AllowedValues(const SettingField& field);

// Parses `value` by the field's rule and writes it. Empty on success;
// otherwise why the value was refused (naming the key and what it
// accepts), and the project is unchanged.
std::string ApplySetting(TVLProject& project, const SettingField& field, std::string_view value);
