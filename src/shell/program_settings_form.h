// What the program settings window shows and stores, apart from its
// widgets: loading the controls from the settings and the open project,
// storing them back on confirm, and which help topic each page shows.
#pragma once

#include <cstdint>
#include <string>

struct TProgramSettings;
struct TProjDef;
struct TVLProject;

struct ProgramSettingsForm {
    // Memory radio buttons.
    bool useGetMem = false;
    bool useGlobalAlloc = false;
    bool useVirtualAlloc = false;
    // HTML parser page.
    bool allowParser = false;
    bool debugSave = false;
    bool cram = false; // its box is always disabled and unchecked
    bool doMetas = false;
    bool infoAboutParsing = false;
    // Skip-files page: the admission rules of the open project.
    bool skipBak = false;
    bool skipTildeFirst = false;
    bool skipTildeLast = false;
    bool skipListed = false;
    std::string skipList;
    // Miscellaneous page.
    bool flatScrollBars = false;
    bool czech = false;
    bool english = false;

    bool operator==(const ProgramSettingsForm&) const = default;
};

// The controls as a showing loads them: program settings, the admission
// rules of `project` (not the defaults) and the language.
ProgramSettingsForm LoadProgramSettingsForm(const TProgramSettings& settings,
                                            const TVLProject& project, std::int32_t language);

// Confirming: the settings, then the admission rules into both the project
// and the new-project defaults, then the project's refused-extension table
// rebuilt from the list. The language is not stored here: its buttons act
// at once.
void StoreProgramSettingsForm(const ProgramSettingsForm& form, TProgramSettings& settings,
                              TVLProject& project, TProjDef& defaults);

// The help topic of a settings page (0 memory, 1 parser, 2 skip files,
// 3 miscellaneous); any other page shows the window's own topic.
int HelpTopicOfSettingsPage(int page);
inline constexpr int kSettingsWindowTopic = 4;
