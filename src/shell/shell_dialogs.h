// The small windows around the main window (language question, start
// dialog, about, licence, step-by-step help, creation steps, wait window,
// program settings, build progress). The main window reaches them only
// through this interface, so the windows can be replaced one by one and
// tests can answer them.
#pragma once

#include "shell/build_window.h"

#include <memory>
#include <string>

// What the start dialog returns: one of the three start choices, or the
// request to end the program.
enum class StartChoice { OpenProject = 1, NewWithoutWizard = 2, NewWithWizard = 3, Terminate };

class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;

    // Start-up: the first-start language question sets Language (closing it
    // any other way leaves Language at 0); the start dialog in its start form.
    virtual void AskLanguage() = 0;
    virtual StartChoice ShowStartDialog() = 0;
    // The start dialog in its about form, and the licence window; both modal.
    virtual void ShowAbout() = 0;
    virtual void ShowLicence() = 0;

    // Step-by-step help window.
    virtual void ShowHelpStep(int step) = 0;
    virtual void ResetHelp() = 0;
    // Dialog topics (0 to 8), shown at once; a dialog suspends the workflow
    // steps while it shows its topics and resumes them when it closes.
    virtual void ShowHelpTopic(int) {}
    virtual void SuspendHelp() {}
    virtual void ResumeHelp() {}
    virtual bool HelpVisible() const = 0;
    virtual void SetHelpVisible(bool visible) = 0;

    // Creation-steps window, shown not modally.
    virtual void ShowCreationSteps() = 0;

    // Wait window with its two lines.
    virtual void ShowWait(const std::string& line1, const std::string& line2) = 0;
    virtual void HideWait() = 0;

    // Program settings window, modal.
    virtual void ShowProgramSettings() = 0;

    // A fresh build progress window, visible at once; it frees itself when
    // the user closes it.
    virtual BuildWindow* CreateBuildWindow() = 0;
};
