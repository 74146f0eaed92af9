// The program's frame: the MDI area with its background tile, the menus,
// both tool bars, the bottom command bar and the status bar with its
// readiness panel. It owns the one open project through ProjectController
// and runs the start-up sequence at its first activation.
#pragma once

#include "shell/project_controller.h"
#include "shell/shell_view.h"

#include <QMainWindow>
#include <QPixmap>
#include <QStringList>

#include <memory>

class Notifier;
class ProjectDialogs;
class ProjectWindows;
class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class ReadinessPanel;
class ShellDialogs;
struct TVLProject;

// The seams the main window talks through; each one left empty gets the
// program's own implementation.
struct ShellServices {
    Notifier* notifier = nullptr;
    ShellDialogs* dialogs = nullptr;
    ProjectDialogs* fileDialogs = nullptr;
    ProjectWindows* windows = nullptr;
};

// Every command of the menus and tool bars.
struct MainActions {
    QMenu* projectMenu = nullptr;  // A
    QMenu* creationMenu = nullptr; // B
    QMenu* windowsMenu = nullptr;  // C
    QMenu* helpMenu = nullptr;     // D
    QAction *publicationSettings = nullptr, *projectFileList = nullptr, *newWithWizard = nullptr,
            *open = nullptr, *close = nullptr, *save = nullptr, *saveAs = nullptr, *exit = nullptr;
    QAction *build = nullptr, *programSettings = nullptr;
    QAction *cascade = nullptr, *tileHorizontal = nullptr, *tileVertical = nullptr,
            *minimiseAll = nullptr;
    QAction *creationSteps = nullptr, *webPage = nullptr, *author = nullptr;
    QAction* licence = nullptr; // E
    QAction* windowListSeparator = nullptr;

    // Top tool bar, left to right.
    QAction *toolNewWithWizard = nullptr, *toolNew = nullptr, *toolOpen = nullptr,
            *toolSave = nullptr, *toolBuild = nullptr, *toolPublicationSettings = nullptr,
            *toolProjectFiles = nullptr, *toolDiskFiles = nullptr, *toolProgramSettings = nullptr,
            *toolCascade = nullptr, *toolTileHorizontal = nullptr, *toolTileVertical = nullptr,
            *toolCommandBar = nullptr, *toolHelp = nullptr;
    QMenu* projectFilesMenu = nullptr;
    QAction *projectWindowToFront = nullptr, *viewAllFiles = nullptr;

    // Bottom command bar.
    QAction *synchronise = nullptr, *removeFile = nullptr, *removeFolder = nullptr;
};

class MainWindow : public QMainWindow, public ShellView {
public:
    explicit MainWindow(TVLProject& project, const ShellServices& services = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    ProjectController& Controller() { return *controller_; }
    Notifier& Messages() { return *notifier_; }
    ShellDialogs& Dialogs() { return *dialogs_; }

    // Puts windows made after the main window behind the seams; the seams
    // given at construction (or the program's own) are used until then.
    void AttachDialogs(ShellDialogs& dialogs);
    void AttachProjectWindows(ProjectWindows& windows);

    // The command line the start-up sequence looks at (arguments only).
    void SetStartupArguments(const QStringList& arguments) { arguments_ = arguments; }
    // The start-up sequence; runs once, at the first activation.
    void RunFirstActivation();
    // Sets every text of the menus and tool bars for the current Language.
    void RelabelMainWindow();

    // Services for the other windows.
    void UpdateHelpStep() { controller_->UpdateHelpStep(); }
    void ProjectEdited() { controller_->ProjectEdited(); }
    bool ProjectOpen() const { return controller_->ProjectOpen(); }
    bool ClosingProjectWindow() const { return controller_->ClosingProjectWindow(); }
    QMdiArea* MdiArea() const { return mdi_; }
    // The project window enables the bottom command bar's buttons.
    void SetCommandBarButtons(bool synchronise, bool removeFile, bool removeFolder);
    const QPixmap& CzechFlag() const { return czechFlag_; }
    const QPixmap& EnglishFlag() const { return englishFlag_; }

    // For tests and the other windows: what the window shows.
    const MainActions& Actions() const { return actions_; }
    QString StatusText() const;
    ReadinessPanel* Readiness() const { return readiness_; }
    QToolBar* CommandBar() const { return commandBar_; }
    bool HasBackgroundTile() const { return hasBackgroundTile_; }

    // ShellView
    void SetCaption(const std::string& caption) override;
    void SetStatusText(const std::string& text) override;
    void RefreshReadiness() override;
    void EnableProjectCommands(bool enabled) override;
    void TileHorizontally() override;
    void SyncHelpToggle() override;
    void ProcessPendingEvents() override;
    void SetBusy(bool busy) override;
    void ShowMissingFiles(const std::vector<const TFileData*>& entries) override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateServices(const ShellServices& services);
    void LoadBackground();
    void CreateMenus();
    void CreateToolBars();
    void CreateStatusBar();
    void ConnectCommands();
    void RegisterProgramFileType();
    void ListWindowsInMenu();
    // Tiles the MDI windows one above the other (Qt::Vertical) or side by
    // side (Qt::Horizontal).
    void Tile(Qt::Orientation stacking);
    void ToggleHelp(bool pressed);
    void AskAndRun(const std::string& question, void (ProjectWindows::*command)());
    void ShowProjectFileList();
    void ActOnStartChoice();

    TVLProject& project_;
    std::unique_ptr<Notifier> ownNotifier_;
    std::unique_ptr<ShellDialogs> ownDialogs_;
    std::unique_ptr<ProjectDialogs> ownFileDialogs_;
    std::unique_ptr<ProjectWindows> ownWindows_;
    Notifier* notifier_ = nullptr;
    ShellDialogs* dialogs_ = nullptr;
    ProjectDialogs* fileDialogs_ = nullptr;
    ProjectWindows* windows_ = nullptr;
    std::unique_ptr<ProjectController> controller_;

    MainActions actions_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* topBar_ = nullptr;
    QToolBar* commandBar_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    ReadinessPanel* readiness_ = nullptr;
    QString statusText_;
    QPixmap czechFlag_;
    QPixmap englishFlag_;
    QStringList arguments_;
    bool hasBackgroundTile_ = false;
    bool firstShow_ = true;
    bool firstActivation_ = true;
};
