/*
 * Implements the set command, which changes publication settings of a project file from KEY=VALUE
 * arguments. Every argument is turned into an Assignment, a setting field plus its raw text,
 * before the project is opened, so a malformed argument or unknown key fails as a usage error
 * without reading the file. The project is then loaded and each assignment is applied in argument
 * order through ApplySetting. Only when none is refused is the whole project written back by
 * WriteProjectFile, after which each key is echoed with its value as FormatSetting reports it.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/cli_console.h"

#include "model/project_file.h"
#include "model/project_model.h"
#include "project_settings/setting_fields.h"
#include "project_settings/setting_values.h"

#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>

namespace {

const char kIntro[] = "Usage: tomebind3-cli set PROJECT.vlp KEY=VALUE...\n"
                      "\n"
                      "Changes publication settings of a project as the publication settings\n"
                      "window does, with the same ranges and rules, and saves the project. Every\n"
                      "value is checked before anything is written: an unknown key (exit 2), a\n"
                      "value out of range or a path that names no file of the project (exit 1)\n"
                      "is refused and the project file is left untouched. The file is replaced\n"
                      "only by a complete new one. `tomebind3-cli info` shows every key's value.\n"
                      "\n"
                      "Flags take yes|no (also 1|0, true|false, on|off); colours #RRGGBB;\n"
                      "first, dll and skin_ini_N take a file as named inside the publication\n"
                      "(book\\texts\\index.htm, \"/\" works too), and an empty value forgets it.\n"
                      "\n"
                      "Keys:\n";

// The key column is padded to 27 characters and the allowed-values line is indented by 30, which
// puts it under the description: 2 leading spaces, 27 for the key and 1 separating space.
std::string Usage() {
    std::ostringstream text;
    text << kIntro;
    for (const SettingField& field : SettingFields())
        text << "  " << std::left << std::setw(27) << field.key << ' ' << field.about << "\n"
             << std::setw(30) << "" << AllowedValues(field) << '\n';
    return text.str();
}

// field is the entry FindSettingField returned and is never null here; value is the raw text after
// the first "=".
struct Assignment {
    const SettingField* field;
    std::string value;
};

// Splits at the first "=", so a value may itself contain "=": a=b=c gives key a and value b=c. An
// empty value is kept, which the usage text says forgets a file setting.
Assignment ReadAssignment(const std::string& argument) {
    const std::size_t eq = argument.find('=');
    if (eq == std::string::npos)
        throw EUsageError("expected KEY=VALUE, not \"" + argument + "\"");
    const std::string key = argument.substr(0, eq);
    const SettingField* field = FindSettingField(key);
    if (field == nullptr)
        throw EUsageError("unknown key \"" + key + "\" (see tomebind3-cli set --help)");
    return {field, argument.substr(eq + 1)};
}

} // namespace

int RunSet(const Args& args) {
    // At least the project path and one assignment, with no upper limit.
    const ParsedArgs parsed = ParseArgs(args, {}, 2, std::numeric_limits<std::size_t>::max());
    if (parsed.help) {
        std::cout << Usage();
        return kExitOk;
    }
    std::vector<Assignment> assignments;
    for (std::size_t i = 1; i < parsed.positional.size(); ++i)
        assignments.push_back(ReadAssignment(parsed.positional[i]));

    // Defaults and stored settings are loaded before the project is read and changed.
    LoadCliSettings("");
    const std::string& path = parsed.positional[0];
    TVLProject project;
    OpenProjectFile(project, path);
    // Changes are made in memory only; a refusal throws before WriteProjectFile, so assignments
    // accepted earlier never reach the disk either.
    for (const Assignment& assignment : assignments) {
        const std::string refused = ApplySetting(project, *assignment.field, assignment.value);
        if (!refused.empty())
            throw ECommandError(path + ": " + refused + "; the project was not changed");
    }

    ConsoleNotifier notifier(std::cerr, std::nullopt);
    const ProjectSaveResult saved = WriteProjectFile(project, project.FileName, notifier);
    if (!saved.Saved())
        throw ECommandError(saved.Error.empty() ? path + ": cannot write the project file"
                                               : saved.Error);
    // Values are read back from the project after saving rather than echoed from the arguments.
    for (const Assignment& assignment : assignments)
        std::cout << assignment.field->key << '=' << FormatSetting(project, *assignment.field)
                  << '\n';
    return kExitOk;
}
