// The project commands of the main window: new, open, save, save as, close
// and build, with the one "changed since the last save" state. Free of
// widgets: it works on a project record and talks through the seams, so
// tests can drive every flow and answer every question.
#pragma once

#include <string>

class Notifier;
class ProjectDialogs;
class ProjectWindows;
class ShellDialogs;
class ShellView;
struct TVLProject;

struct PrepareOptions {
    bool askSave = false;
    bool makeNew = false;
    bool startTree = false;
    bool useWizard = false;
    bool showSteps = false;
    bool openWindows = false;
};

// How SaveProject behaves: `saveAs` always asks for a file name; `ask`
// first asks whether to save at all; `cancelAborts` makes a cancelled
// question or a failed save answer false.
struct SaveOptions {
    bool saveAs = false;
    bool ask = false;
    bool cancelAborts = false;
};

class ProjectController {
public:
    ProjectController(TVLProject& project, Notifier& notifier, ShellView& view,
                      ShellDialogs& dialogs, ProjectDialogs& fileDialogs, ProjectWindows& windows);

    // The windows that replace the seams given at construction once they
    // exist (they need the main window to be created first).
    void AttachDialogs(ShellDialogs& dialogs) { dialogs_ = &dialogs; }
    void AttachProjectWindows(ProjectWindows& windows) { windows_ = &windows; }

    bool ProjectOpen() const { return projectOpen_; }
    // A project was created or opened in this run, so its values may become
    // the next project's defaults.
    bool ProjectSeen() const { return projectSeen_; }
    // Set while the project window is being closed by the main window and
    // from the moment the program exits.
    bool ClosingProjectWindow() const { return closingProjectWindow_; }
    void SetClosingProjectWindow(bool closing) { closingProjectWindow_ = closing; }

    // The common path of new and open. False only when the save question
    // was cancelled (or the save it asked for did not write).
    bool PrepareProject(const PrepareOptions& options);
    // The three new-project commands.
    void NewWithWizard();
    void NewWithoutWizard();
    // Asks whether to save the open project before it is replaced; false
    // when the user cancelled or the save did not write.
    bool AskSaveIfOpen();
    // False when `ask` and `cancelAborts` are set and the user cancelled,
    // and, with `cancelAborts`, when the save did not write.
    bool SaveProject(const SaveOptions& options);
    // True when a project was loaded.
    bool OpenProject(bool fromArgument, const std::string& path);
    // False when the user kept the project open (cancelled the question).
    bool CloseProject();
    // The exit question: true when the program may end.
    bool ConfirmExit();
    void BuildPublication();

    // Every edit of the project calls this: the project counts as changed
    // until the next save, and the status and help follow its state.
    void ProjectEdited();
    void UpdateHelpStep();

private:
    enum class SaveOutcome { Saved, NotSaved, Failed };
    SaveOutcome SaveWithDialogIfNeeded(bool saveAs);
    bool WriteTo(const std::string& path);
    void FinishWizardProject();
    // Loads `file` as the open project; false when the loader refused it.
    // Raises what the loader or the project windows raise.
    bool LoadProjectFile(const std::string& file);
    // A file that could not be opened leaves no project open.
    void RefuseProject(const std::string& file, const std::string& problem);

    TVLProject& project_;
    Notifier& notifier_;
    ShellView& view_;
    ShellDialogs* dialogs_;
    ProjectDialogs& fileDialogs_;
    ProjectWindows* windows_;
    bool projectOpen_ = false;
    bool projectSeen_ = false;
    bool closingProjectWindow_ = false;
    bool firstBuild_ = true;
};
