// What the new-project wizard tells the step-by-step help window, through
// the main window's dialogs: its topics while it is open, the remembered
// topic and the general step when it closes. The project windows that run
// the wizard are given this by the main window.
#pragma once

#include "settings_ui/new_project_wizard.h"
#include "shell/shell_dialogs.h"

inline WizardHelpCalls WizardHelpThrough(ShellDialogs& dialogs) {
    return {[&dialogs] { dialogs.SuspendHelp(); }, [&dialogs] { dialogs.ResumeHelp(); },
            [&dialogs](int topic) { dialogs.ShowHelpTopic(topic); },
            [&dialogs](int step) { dialogs.ShowHelpStep(step); }};
}
