/*
 * Runs the main window's project commands on one shared project record, keeping its open, new and
 * changed flags in step with the caption, the project commands, the readiness panel and the help
 * step. New and open both go through PrepareProject, which can ask to save, reset the record, run
 * the wizard and open the windows. Opening loads the file between two PrepareProject calls. Saving
 * goes through SaveWithDialogIfNeeded and WriteTo, which pick a path, write the file and report a
 * failure once. Every path that refuses or abandons a project ends in CloseProject, which frees
 * the tree and resets the record.
 */
#include "shell/project_controller.h"

#include "model/notifier.h"
#include "model/program_settings.h"
#include "model/project_file.h"
#include "model/project_model.h"
#include "model/text_trim.h"
#include "settings/settings_store.h"
#include "shell/help_topics.h"
#include "shell/project_dialogs.h"
#include "shell/project_readiness.h"
#include "shell/project_windows.h"
#include "shell/shell_dialogs.h"
#include "shell/shell_view.h"
#include "texts/messages.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

const std::string kTitle = "Tomebind3";

// Uses the error_code overload, so an unreadable path gives false instead of throwing; an empty
// path never counts as a file.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Literal pairs of the save outcome: the catalogue has no text for a save
// that wrote nothing.
std::string NotSavedText(const std::string& path) {
    return Choose({"Projekt nebyl uložen do souboru\n", "The project was not saved to\n"}) + path;
}

// Holds back the loader's own boxes, so that a file that cannot be opened
// gets one box saying which file and why, not one box per layer. Questions
// still reach the user.
class HeldMessages : public Notifier {
public:
    explicit HeldMessages(Notifier& user) : user_(user) {}
    // Caption and icon are dropped, and the texts are joined with newlines so RefuseProject can
    // show them all in one box.
    void Show(const std::string&, const std::string& text, MsgIcon) override {
        texts_ += texts_.empty() ? text : "\n" + text;
    }
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override {
        return user_.Ask(caption, text, icon, buttons);
    }
    void Beep() override { user_.Beep(); }
    const std::string& Texts() const { return texts_; }

private:
    Notifier& user_;
    std::string texts_;
};

} // namespace

ProjectController::ProjectController(TVLProject& project, Notifier& notifier, ShellView& view,
                                     ShellDialogs& dialogs, ProjectDialogs& fileDialogs,
                                     ProjectWindows& windows)
    : project_(project), notifier_(notifier), view_(view), dialogs_(&dialogs),
      fileDialogs_(fileDialogs), windows_(&windows) {}

// NewWithWizard uses every option. LoadProjectFile calls this twice: first with only makeNew to
// clear the record, then with only openWindows after reading the file.
bool ProjectController::PrepareProject(const PrepareOptions& o) {
    bool result = true;
    if (o.askSave) {
        result = AskSaveIfOpen();
        if (!result)
            return false;
    }
    // Cleared before makeNew's CloseProject so that call never asks about saving again, even after
    // the user answered No.
    project_.Modified = 0;

    if (o.makeNew) {
        CloseProject(); // nothing to ask: the project is not modified now
        ResetProject(project_);
        project_.Modified = 0;
        project_.IsNew = 1;
        project_.ProjName = Choose({"Projekt", "Project"});
        project_.Root = std::make_unique<TDirData>();
        view_.SetCaption(kTitle + " - " + project_.ProjName);
        // projectSeen_ is set only here, so any new or loaded project marks the run as having seen
        // one.
        projectOpen_ = true;
        projectSeen_ = true;
    }

    if (o.openWindows) {
        if (o.useWizard) {
            // Help is forced visible and reset, and pending events are processed, so these changes
            // are handled before the modal wizard runs.
            if (!dialogs_->HelpVisible())
                dialogs_->SetHelpVisible(true);
            dialogs_->ResetHelp();
            view_.ProcessPendingEvents();
            // A cancelled wizard leaves no project. The flags are cleared before CloseProject, and
            // the result stays true because the save question was already answered.
            if (!windows_->RunWizard()) {
                project_.IsNew = 0;
                projectOpen_ = false;
                CloseProject();
                return result;
            }
            // The project is named as typed in the wizard.
            view_.SetCaption(kTitle + " - " + project_.ProjName);
        }
        // A failure while opening the windows is reported but does not stop the rest of the
        // preparation.
        try {
            windows_->OpenProjectWindows();
        } catch (const std::exception&) {
            notifier_.Show(MsgErrorCaption, MsgSeriousError, MsgIcon::Error);
        }
        view_.TileHorizontally();
        // The wizard path builds its tree in FinishWizardProject instead, so the empty root and
        // the creation steps belong only to the plain new command.
        if (!o.useWizard) {
            if (o.startTree)
                windows_->NewEmptyRoot();
            if (o.showSteps)
                dialogs_->ShowCreationSteps();
        }
        view_.EnableProjectCommands(true);
        if (o.useWizard)
            FinishWizardProject();
    }

    // Reached on every path without an early return, so the status, the help toggle and the help
    // step follow the new state.
    view_.RefreshReadiness();
    view_.SyncHelpToggle();
    UpdateHelpStep();
    return result;
}

// The wizard's folder becomes the content of the root folder.
void ProjectController::FinishWizardProject() {
    dialogs_->ShowWait("", "");
    // Trailing slashes are removed but one character is kept. "/home/u/docs/" becomes
    // "/home/u/docs" with the root name "docs", while "/" stays "/".
    std::string folder = TrimTypedBlanks(windows_->WizardSourceFolder());
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // A wizard that gave no folder closes the new project; Modified and IsNew are cleared first so
    // closing asks nothing.
    if (folder.empty()) {
        project_.Modified = 0;
        project_.IsNew = 0;
        CloseProject();
        notifier_.Show(MsgErrorCaption, MsgNoSourceFolder, MsgIcon::Error);
        dialogs_->HideWait();
        return;
    }
    const auto slash = folder.find_last_of('/');
    const std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
    windows_->InsertFolderAsRoot(name, folder);
    project_.IsNew = 1;
    // The inserted folder is work the author has not saved yet.
    project_.Modified = 1;
    dialogs_->HideWait();
    view_.RefreshReadiness();
    windows_->ExpandTree();
}

void ProjectController::NewWithWizard() {
    PrepareProject({.askSave = true,
                    .makeNew = true,
                    .startTree = true,
                    .useWizard = true,
                    .showSteps = true,
                    .openWindows = true});
}

void ProjectController::NewWithoutWizard() {
    if (PrepareProject({.askSave = true,
                        .makeNew = true,
                        .startTree = true,
                        .showSteps = true,
                        .openWindows = true}))
        project_.IsNew = 1;
}

// Declining the save dialog (NotSaved) still lets the caller go on; only a write that failed stops
// it.
bool ProjectController::AskSaveIfOpen() {
    if (!projectOpen_)
        return true;
    const MsgAnswer answer =
        notifier_.Ask(MsgQuestionCaption, project_.IsNew ? MsgSaveNewProjectAsk : MsgSaveChangesAsk,
                      MsgIcon::Question, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::Yes)
        return SaveWithDialogIfNeeded(project_.IsNew != 0) != SaveOutcome::Failed;
    return true;
}

bool ProjectController::SaveProject(const SaveOptions& o) {
    if (!projectOpen_)
        return true;
    if (o.ask) {
        const MsgAnswer answer = notifier_.Ask(
            MsgQuestionCaption, project_.IsNew ? MsgSaveNewProjectAsk : MsgSaveChangesAsk,
            MsgIcon::Question, MsgButtons::YesNoCancel);
        if (answer == MsgAnswer::Cancel && o.cancelAborts)
            return false;
        if (answer == MsgAnswer::No)
            return true;
    }
    // Reached after Yes, when no question was asked, or after Cancel when cancelAborts is not set.
    const SaveOutcome outcome = SaveWithDialogIfNeeded(o.saveAs);
    // Without cancelAborts the answer is true even when the write failed.
    return !(o.cancelAborts && outcome == SaveOutcome::Failed);
}

ProjectController::SaveOutcome ProjectController::SaveWithDialogIfNeeded(bool saveAs) {
    // A dialog is needed for save-as, for a project never saved, and when the recorded file no
    // longer exists. A new project gets no preset name.
    if (saveAs || project_.IsNew || !FileExists(project_.FileName)) {
        const auto chosen =
            fileDialogs_.ChooseProjectSavePath(project_.IsNew ? "" : NameOf(project_.FileName));
        if (!chosen)
            return SaveOutcome::NotSaved;
        if (!WriteTo(*chosen))
            return SaveOutcome::Failed;
        project_.FileName = *chosen;
        view_.SetCaption(kTitle + " - " + project_.FileName);
        view_.SetStatusText(Choose({"Uloženo ...", "Saved ..."}));
        notifier_.Beep();
        project_.Modified = 0;
        project_.IsNew = 0;
        SaveSettings(GlobalSettingsRecords(), project_, NewProjectDefaults::FromProject, notifier_);
        return SaveOutcome::Saved;
    }
    // Both branches end alike: beep, clear Modified, store the settings. Only the dialog branch
    // records the new path, clears IsNew and sets the status text.
    if (!WriteTo(project_.FileName))
        return SaveOutcome::Failed;
    notifier_.Beep();
    project_.Modified = 0;
    view_.SetCaption(kTitle + " - " + project_.FileName);
    SaveSettings(GlobalSettingsRecords(), project_, NewProjectDefaults::FromProject, notifier_);
    return SaveOutcome::Saved;
}

// A save that did not write keeps the project marked as changed and its
// file name as it was, and says so unless the writer already did.
bool ProjectController::WriteTo(const std::string& path) {
    // PrepareFailed adds no box here and FolderMissing names only the path. DiskFull and
    // WriteFailed leave the switch and get a box with the path and the writer's error text.
    const ProjectSaveResult saved = WriteProjectFile(project_, path, notifier_);
    switch (saved.Status) {
    case ProjectSaveStatus::Saved:
        return true;
    case ProjectSaveStatus::PrepareFailed:
        return false;
    case ProjectSaveStatus::FolderMissing:
        notifier_.Show(MsgErrorCaption, NotSavedText(path), MsgIcon::Error);
        return false;
    case ProjectSaveStatus::DiskFull:
    case ProjectSaveStatus::WriteFailed:
        break;
    }
    notifier_.Show(MsgErrorCaption, NotSavedText(path) + "\n" + saved.Error, MsgIcon::Error);
    return false;
}

bool ProjectController::CloseProject() {
    // Only a modified project asks. A cancel, or a write that failed, leaves everything open and
    // returns false.
    if (project_.Modified && !SaveProject({.ask = true, .cancelAborts = true}))
        return false;
    // The flag is set only while the window closes, and a std::exception from the close is caught
    // so the flag is reset afterwards.
    closingProjectWindow_ = true;
    try {
        windows_->CloseProjectWindow();
    } catch (const std::exception&) {
        notifier_.Show(MsgErrorCaption, MsgSeriousError, MsgIcon::Error);
    }
    closingProjectWindow_ = false;
    view_.SetCaption(kTitle);
    // The tree is freed before ResetProject clears the record. The help then shows the no-project
    // step directly rather than through UpdateHelpStep.
    FreeDirTree(project_.Root);
    ResetProject(project_);
    view_.EnableProjectCommands(false);
    projectOpen_ = false;
    view_.RefreshReadiness();
    dialogs_->ShowHelpStep(kHelpStepNoProject);
    return true;
}

bool ProjectController::ConfirmExit() {
    if (project_.Modified && !SaveProject({.ask = true, .cancelAborts = true}))
        return false;
    // Unlike CloseProject, nothing is torn down, and the flag stays set for the rest of the run.
    closingProjectWindow_ = true;
    return true;
}

bool ProjectController::OpenProject(bool fromArgument, const std::string& path) {
    // A path from the command line skips the save question and the forced help. It is used only if
    // it names an existing file; otherwise nothing opens and false comes back without a message.
    if (!fromArgument) {
        if (!AskSaveIfOpen())
            return false;
        if (!dialogs_->HelpVisible())
            dialogs_->SetHelpVisible(true);
    }
    project_.Modified = 0;
    // The folder of the last opened project is offered even if that file is gone; its name is
    // preset only while the file still exists.
    const std::string lastFolder = FolderOf(ProgramSettings.LastProjFileName);
    const std::string lastName = FileExists(ProgramSettings.LastProjFileName)
                                     ? NameOf(ProgramSettings.LastProjFileName)
                                     : "";
    project_.IsNew = 0;

    std::string file;
    if (fromArgument) {
        if (FileExists(path))
            file = path;
    } else if (const auto chosen = fileDialogs_.ChooseProjectToOpen(lastFolder, lastName)) {
        file = *chosen;
    }

    bool result = false;
    if (!file.empty()) {
        view_.SetBusy(true);
        // An exception from loading or from opening the windows ends in RefuseProject, which
        // closes whatever was half built.
        try {
            result = LoadProjectFile(file);
        } catch (const std::exception& error) {
            RefuseProject(file, error.what());
        }
        view_.SetBusy(false);
        view_.SyncHelpToggle();
    }
    UpdateHelpStep();
    return result;
}

bool ProjectController::LoadProjectFile(const std::string& file) {
    // The first call clears the record and creates a fresh root, which is freed at once so the
    // reader starts from an empty tree.
    PrepareProject({.makeNew = true});
    FreeDirTree(project_.Root);
    view_.ProcessPendingEvents();
    std::vector<TFileData*> missing;
    // The loader's boxes are held back while its questions pass through; on refusal the held texts
    // become the problem that RefuseProject reports.
    HeldMessages loaderMessages(notifier_);
    if (!ReadProjectFile(project_, missing, file, loaderMessages)) {
        RefuseProject(file, loaderMessages.Texts());
        return false;
    }
    ProgramSettings.LastProjFileName = file;
    project_.FileName = file;
    project_.Modified = 0;
    project_.IsNew = 0;
    // Opens the windows without the wizard, the empty root or the creation steps, since the tree
    // comes from the file.
    PrepareProject({.openWindows = true});
    projectOpen_ = true;
    windows_->RebuildTree();
    view_.RefreshReadiness();
    windows_->ExpandTree();
    view_.SetCaption(kTitle + " - " + file);
    // Null entries are dropped from the missing list before deciding whether to warn.
    std::erase(missing, nullptr);
    if (missing.empty())
        return true;
    // The not-found text is shown and events are processed so it appears. The status then goes
    // back to the ready text before the list of missing files opens.
    view_.SetStatusText(MsgListingNotFound);
    view_.ProcessPendingEvents();
    view_.SetStatusText(Choose({"Připraven", "Ready..."}));
    dialogs_->ShowHelpStep(kHelpStepMissingFiles);
    view_.ShowMissingFiles({missing.begin(), missing.end()});
    return true;
}

// The box names the file, then the problem when one is known (the loader's
// own texts begin with the file's path already). Nothing of the half-read
// project is worth saving, so closing it asks nothing.
void ProjectController::RefuseProject(const std::string& file, const std::string& problem) {
    std::string text = MsgCannotOpenProject + "\n";
    // For the file "/p/a.vlp", the problem "bad header" gives "/p/a.vlp: bad header" and no
    // problem gives just "/p/a.vlp". A problem that starts with "/p/a.vlp" is used as it stands.
    if (problem.starts_with(file))
        text += problem;
    else
        text += problem.empty() ? file : file + ": " + problem;
    notifier_.Show(MsgErrorCaption, text, MsgIcon::Error);
    project_.Modified = 0;
    CloseProject();
}

void ProjectController::BuildPublication() {
    // Blanks typed into the first-viewed path do not count, and the disk file behind it must
    // exist.
    if (TrimTypedBlanks(project_.FirstShownPakPath).empty() ||
        !FileExists(project_.FirstShownDiskPath)) {
        notifier_.Show(MsgProjectNotSet, MsgFirstViewedMissing, MsgIcon::Error);
        return;
    }
    dialogs_->ShowHelpStep(kHelpStepChooseOutput);
    BuildWindow* window = dialogs_->CreateBuildWindow();
    view_.ProcessPendingEvents();
    // Beside the project file when there is one; otherwise the first build
    // of a run starts where the last publication went, and later ones
    // where the dialog was last.
    std::string folder;
    // When the folder stays empty, the dialog keeps its own last folder.
    if (!project_.IsNew && FileExists(project_.FileName))
        folder = FolderOf(project_.FileName);
    else if (firstBuild_)
        folder = FolderOf(ProgramSettings.LastOutputFileName);
    // Cleared on every build, whichever branch chose the folder.
    firstBuild_ = false;
    window->RefreshFigures();
    const auto output = fileDialogs_.ChoosePublicationPath(project_.ProjName, folder);
    if (output) {
        dialogs_->ShowHelpStep(kHelpStepWorking);
        ProgramSettings.LastOutputFileName = *output;
        window->RefreshFigures();
        const BuildResult built = window->Build(project_, *output);
        // A build that asks for settings closes the build window and opens the settings on the
        // skin page.
        if (built.settingsRequested) {
            window->CloseWindow();
            windows_->ShowPublicationSettings(kSkinSettingsPage);
        }
    } else {
        // Cancelling the file dialog closes the build window without building.
        window->CloseWindow();
    }
    // Every path past the first check ends on the general help step.
    dialogs_->ShowHelpStep(kHelpGeneral);
}

void ProjectController::ProjectEdited() {
    project_.Modified = 1;
    view_.RefreshReadiness();
    UpdateHelpStep();
}

void ProjectController::UpdateHelpStep() {
    // The step comes from the record and projectOpen_, so this must run after those change.
    dialogs_->ShowHelpStep(HelpStepFor(project_, projectOpen_));
}
