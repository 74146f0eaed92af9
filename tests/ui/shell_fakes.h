// Stand-ins for the seams of the main window: every question, dialog and
// window answers from a script the test sets up, and records what it was
// asked.
#pragma once

#include "model/notifier.h"
#include "model/project_model.h"
#include "recording_notifier.h"
#include "shell/project_dialogs.h"
#include "shell/project_windows.h"
#include "shell/qt_shell_dialogs.h"
#include "texts/messages.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Answers questions from `answers` in order; a question nobody scripted
// is answered Cancel and remembered as unexpected.
class ScriptedNotifier : public RecordingNotifier {
public:
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override {
        RecordingNotifier::Ask(caption, text, icon, buttons);
        if (answers.empty()) {
            ++unexpectedQuestions;
            return MsgAnswer::Cancel;
        }
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::string> Questions() const {
        std::vector<std::string> texts;
        for (const RecordedBox& box : Asked())
            texts.push_back(box.text);
        return texts;
    }
    std::vector<RecordedBox> Boxes() const {
        std::vector<RecordedBox> messages;
        for (const RecordedBox& box : boxes)
            if (!box.question)
                messages.push_back(box);
        return messages;
    }

    std::deque<MsgAnswer> answers;
    int unexpectedQuestions = 0;
};

// The start-up dialogs answer from the script; the build runs in the
// program's build progress window.
class ScriptedShellDialogs : public QtShellDialogs {
public:
    using QtShellDialogs::QtShellDialogs;

    void AskLanguage() override {
        calls.push_back("language");
        Language = languageAnswer;
    }
    StartChoice ShowStartDialog() override {
        calls.push_back("start");
        return startAnswer;
    }
    void ShowHelpStep(int step) override { steps.push_back(step); }
    void ResetHelp() override { steps.push_back(0); }
    bool HelpVisible() const override { return helpVisible; }
    void SetHelpVisible(bool visible) override { helpVisible = visible; }
    BuildWindow* CreateBuildWindow() override {
        calls.push_back("build window");
        return QtShellDialogs::CreateBuildWindow();
    }

    int languageAnswer = 0;
    StartChoice startAnswer = StartChoice::NewWithoutWizard;
    bool helpVisible = false;
    std::vector<std::string> calls;
    std::vector<int> steps;
};

// File dialogs: each answer is taken in order; none left means Cancel.
class ScriptedProjectDialogs : public ProjectDialogs {
public:
    std::optional<std::string> ChooseProjectToOpen(const std::string& folder,
                                                   const std::string& fileName) override {
        openAsked.push_back(folder + "|" + fileName);
        return Next(openAnswers);
    }
    std::optional<std::string> ChooseProjectSavePath(const std::string& fileName) override {
        saveAsked.push_back(fileName);
        return Next(saveAnswers);
    }
    std::optional<std::string> ChoosePublicationPath(const std::string& fileName,
                                                     const std::string& folder) override {
        publicationAsked.push_back(folder + "|" + fileName);
        return Next(publicationAnswers);
    }

    std::deque<std::optional<std::string>> openAnswers, saveAnswers, publicationAnswers;
    std::vector<std::string> openAsked, saveAsked, publicationAsked;

private:
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers) {
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The project windows as far as the main window's flows need them: the
// wizard's answer and the calls made.
class RecordingProjectWindows : public ProjectWindows {
public:
    bool RunWizard() override {
        calls.push_back("wizard");
        return wizardAnswer;
    }
    std::string WizardSourceFolder() const override { return wizardFolder; }
    void OpenProjectWindows() override { calls.push_back("open windows"); }
    void CloseProjectWindow() override { calls.push_back("close window"); }
    // As the project window does: a fresh root with an empty folder list.
    void NewEmptyRoot() override {
        calls.push_back("empty root");
        CurrentProject.Root->Dirs.emplace();
    }
    void InsertFolderAsRoot(const std::string& name, const std::string& path) override {
        calls.push_back("insert " + name + " " + path);
    }

    bool wizardAnswer = false;
    std::string wizardFolder;
    std::vector<std::string> calls;
};
