// Keeps the program settings and the new-project defaults in the user's
// settings store (QSettings, native format, "Orvell Software"/"Tomebind3";
// on Linux $XDG_CONFIG_HOME/Orvell Software/Tomebind3.conf). The window
// and the command line share it.
#pragma once

#include "model/program_settings.h"
#include "model/project_model.h"

#include <cstdint>

class Notifier;

inline constexpr const char* kSettingsOrganization = "Orvell Software";
inline constexpr const char* kSettingsApplication = "Tomebind3";

// What is read and written; GlobalSettingsRecords() binds the program's
// globals (ProgramSettings, Language, LanguageStored, ProjectDefaults).
struct TSettingsRecords {
    TProgramSettings& Program;
    std::int32_t& Language;
    bool& LanguageStored;
    TProjDef& Defaults;
};
TSettingsRecords GlobalSettingsRecords();

// Reads whatever the store holds into the records. It never fails: a
// missing required value or a value of an unexpected kind ends the reading
// there, and everything not read keeps its previous value.
void LoadSettings(const TSettingsRecords& into);
inline void LoadSettings() {
    LoadSettings(GlobalSettingsRecords());
}

// Where the next new project's defaults come from when saving.
enum class NewProjectDefaults {
    FromProject, // a project was created or opened in this run: take its values
    KeepStored,  // none was: leave the stored defaults as they are
};

// Writes the program values (Program, Language) and, with FromProject, the
// project's texts, viewer options, admission rules and name as the next
// project's defaults. On failure tells the user through `notifier` and
// returns false.
bool SaveSettings(const TSettingsRecords& from, const TVLProject& project,
                  NewProjectDefaults defaults, Notifier& notifier);
bool SaveSettings(NewProjectDefaults defaults, Notifier& notifier);
