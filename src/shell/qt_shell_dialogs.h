// The program's own windows around the main window, behind the seam the
// main window talks through: language question, start and about dialog,
// licence, step-by-step help, creation steps, wait window, program
// settings and the build progress window.
#pragma once

#include "shell/shell_dialogs.h"

#include "model/project_model.h"

#include <QPointer>

class CreationStepsWindow;
class HelpWindow;
class LicenceWindow;
class Notifier;
class ProgramSettingsWindow;
class QWidget;
class WaitWindow;

class QtShellDialogs : public ShellDialogs {
public:
    // `owner` is the main window (it sets its help toggle when the help
    // window shows or hides); the settings window edits `project`'s
    // admission rules and `defaults`.
    QtShellDialogs(QWidget* owner, Notifier& notifier, TVLProject& project = CurrentProject,
                   TProjDef& defaults = ProjectDefaults);
    ~QtShellDialogs() override;

    void AskLanguage() override;
    StartChoice ShowStartDialog() override;
    void ShowAbout() override;
    void ShowLicence() override;
    void ShowHelpStep(int step) override;
    void ShowHelpTopic(int topic) override;
    void SuspendHelp() override;
    void ResumeHelp() override;
    void ResetHelp() override;
    bool HelpVisible() const override;
    void SetHelpVisible(bool visible) override;
    void ShowCreationSteps() override;
    void ShowWait(const std::string& line1, const std::string& line2) override;
    void HideWait() override;
    void ShowProgramSettings() override;
    BuildWindow* CreateBuildWindow() override;

    // The windows themselves, for tests.
    HelpWindow& Help() const;
    WaitWindow& Wait() const;
    ProgramSettingsWindow& Settings() const;
    LicenceWindow& Licence() const;
    CreationStepsWindow* CreationSteps() const;

private:
    QWidget* owner_;
    Notifier& notifier_;
    // Children of the owner when there is one; freed here unless the owner
    // has freed them first.
    QPointer<HelpWindow> help_;
    QPointer<LicenceWindow> licence_;
    QPointer<ProgramSettingsWindow> settings_;
    QPointer<WaitWindow> wait_;
    QPointer<CreationStepsWindow> creationSteps_;
};
