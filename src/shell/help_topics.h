// The texts of the step-by-step help window and what it shows when: the
// dialog topics, the workflow steps, and the rule that steps only count
// while the window is active.
#pragma once

#include <string>

// The general text, shown when nothing more fitting is.
inline constexpr unsigned kHelpGeneral = 0;
// The workflow steps (topics 1..8 belong to the dialogs that show them).
inline constexpr unsigned kHelpStepMissingFiles = 100;
inline constexpr unsigned kHelpStepChooseOutput = 101;
inline constexpr unsigned kHelpStepWorking = 102;
inline constexpr unsigned kHelpStepInsertFiles = 103;
inline constexpr unsigned kHelpStepChooseFirstViewed = 104;
inline constexpr unsigned kHelpStepSettingsThenBuild = 105;
inline constexpr unsigned kHelpStepNoProject = 106;

// Topic 1..8 or step 100..106; any other number gives the general text.
// The texts are Czech in both interface languages.
std::string HelpText(unsigned number);

// Help window state without the window: topics always change the text,
// workflow steps only while active; suspending remembers the topic so
// that a dialog can show its own topics and give the step back.
class HelpState {
public:
    // A dialog topic, shown at once.
    void ShowTopic(unsigned topic);
    // A workflow step; ignored while inactive. True when it was shown.
    bool ShowStep(unsigned step);
    void Suspend();
    void Resume();
    void Reset() { ShowTopic(0); }
    // The window became visible; the first showing makes it active.
    void Shown() {
        if (!everShown_)
            active_ = everShown_ = true;
    }

    unsigned Current() const { return current_; }
    bool Active() const { return active_; }
    std::string Text() const { return HelpText(current_); }

private:
    unsigned current_ = 0;
    unsigned remembered_ = 0;
    bool active_ = false;
    bool everShown_ = false;
};
