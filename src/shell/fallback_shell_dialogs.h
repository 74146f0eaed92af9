// Plain stand-ins for the small windows around the main window, enough to
// start the program, choose a language, pick a start choice and build a
// publication. The dedicated windows replace them one by one; the ones
// without a stand-in here do nothing until then.
#pragma once

#include "shell_dialogs.h"

class Notifier;
class QWidget;

class FallbackShellDialogs : public ShellDialogs {
public:
    FallbackShellDialogs(QWidget* owner, Notifier& notifier) : owner_(owner), notifier_(notifier) {}

    void AskLanguage() override;
    StartChoice ShowStartDialog() override;
    void ShowAbout() override {}
    void ShowLicence() override {}
    void ShowHelpStep(int step) override { helpStep_ = step; }
    void ResetHelp() override { helpStep_ = 0; }
    bool HelpVisible() const override { return false; }
    void SetHelpVisible(bool) override {}
    void ShowCreationSteps() override {}
    void ShowWait(const std::string&, const std::string&) override {}
    void HideWait() override {}
    void ShowProgramSettings() override {}
    BuildWindow* CreateBuildWindow() override;

private:
    QWidget* owner_;
    Notifier& notifier_;
    int helpStep_ = 0;
};
