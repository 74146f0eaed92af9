/*
 * Converts between the program settings plus the open project's admission rules and the plain
 * ProgramSettingsForm that the settings window edits. Loading reads both sources into flags.
 * Storing writes them back and rebuilds the project's skip table. The mapping from page to help
 * topic sits here with them.
 */
#include "shell/program_settings_form.h"

#include "model/admission_filters.h"
#include "model/program_settings.h"
#include "model/project_model.h"

ProgramSettingsForm LoadProgramSettingsForm(const TProgramSettings& settings,
                                            const TVLProject& project, std::int32_t language) {
    ProgramSettingsForm form;
    // One memory button is set when the type matches a known constant; any other value leaves all
    // three unchecked.
    form.useGetMem = settings.Memory_allocation_type == kAllocHeap;
    form.useGlobalAlloc = settings.Memory_allocation_type == kAllocGlobal;
    form.useVirtualAlloc = settings.Memory_allocation_type == kAllocVirtual;
    form.allowParser = settings.Allow_parser;
    form.debugSave = settings.Parser_debugsave;
    // cram is never loaded from Parser_removeln, so it starts false, and confirming such a load
    // writes false back.
    form.cram = false;
    form.doMetas = settings.Parser_dometas;
    form.infoAboutParsing = settings.Info_About_Parsing;
    form.skipBak = project.SkipBak != 0;
    form.skipTildeFirst = project.SkipTildeFirst != 0;
    form.skipTildeLast = project.SkipTildeLast != 0;
    form.skipListed = project.SkipListed != 0;
    form.skipList = project.SkipList;
    form.flatScrollBars = settings.UseFlatScrollBar;
    // Language 0 checks Czech and 1 checks English; any other value checks neither.
    form.czech = language == 0;
    form.english = language == 1;
    return form;
}

void StoreProgramSettingsForm(const ProgramSettingsForm& form, TProgramSettings& settings,
                              TVLProject& project, TProjDef& defaults) {
    // Global wins over Virtual; with neither checked, including when no button is checked at all,
    // heap is stored.
    settings.Memory_allocation_type = form.useGlobalAlloc    ? kAllocGlobal
                                      : form.useVirtualAlloc ? kAllocVirtual
                                                             : kAllocHeap;
    settings.Parser_debugsave = form.debugSave;
    settings.Allow_parser = form.allowParser;
    settings.Parser_removeln = form.cram;
    settings.Parser_dometas = form.doMetas;
    settings.UseFlatScrollBar = form.flatScrollBars;
    settings.Info_About_Parsing = form.infoAboutParsing;

    // The chained assignment writes each rule into both the new-project defaults and the project.
    project.SkipBak = defaults.SkipBak = form.skipBak;
    project.SkipTildeFirst = defaults.SkipTildeFirst = form.skipTildeFirst;
    project.SkipTildeLast = defaults.SkipTildeLast = form.skipTildeLast;
    project.SkipListed = defaults.SkipListed = form.skipListed;

    project.SkipList = defaults.SkipList = form.skipList;
    // This runs after SkipList is set, so the refused-extension table matches the stored text.
    ParseSkipList(project, form.skipList);
}

int HelpTopicOfSettingsPage(int page) {
    switch (page) {
    // Pages 0 to 3 show topics 5 to 8; any other page shows the window topic, 4.
    case 0:
        return 5;
    case 1:
        return 6;
    case 2:
        return 7;
    case 3:
        return 8;
    default:
        return kSettingsWindowTopic;
    }
}
