/*
 * Builds the main window around an MDI area and sends every menu and tool-bar command to a
 * ProjectController or to four services. These are a notifier, shell dialogs, file dialogs and
 * project windows; each may be passed in or is created here. Startup follows a fixed order. The
 * constructor builds the menus without text and registers the file type. The first showEvent
 * labels everything and queues RunFirstActivation. That loads the settings, asks for the language
 * when none was stored, applies it, and then opens the project named on the command line or shows
 * the start dialog. closeEvent asks the controller before the settings are saved.
 */
#include "shell/main_window.h"

#include "shell/interface_language.h"
#include "project_ui/missing_files_window.h"
#include "settings/settings_store.h"
#include "shell/file_type_registration.h"
#include "shell/guarded_application.h"
#include "shell/maker_info.h"
#include "shell/message_box_notifier.h"
#include "shell/packed_bitmap.h"
#include "shell/project_readiness.h"
#include "shell/project_windows.h"
#include "shell/qt_project_dialogs.h"
#include "shell/qt_shell_dialogs.h"
#include "shell/readiness_panel.h"
#include "shell/shell_dialogs.h"
#include "shell/tool_pictures.h"
#include "texts/messages.h"

#include "model/project_model.h"
#include "texts/bilingual.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <exception>

namespace {

// Why a project named on the command line is not a file that can be opened.
BiText MissingProjectReason(const QString& path) {
    const QFileInfo info(path);
    // Checked from most to least specific: a folder, then something at the path that is not a
    // regular file, then nothing at all.
    if (info.isDir())
        return {"je to složka, ne soubor projektu", "it is a folder, not a project file"};
    if (info.exists())
        return {"není to obyčejný soubor", "it is not a regular file"};
    return {"takový soubor neexistuje", "there is no such file"};
}

} // namespace

MainWindow::MainWindow(TVLProject& project, const ShellServices& services, QWidget* parent)
    : QMainWindow(parent), project_(project), mdi_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Tomebind3"));
    resize(1024, 720);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) // centred when restored
        move(screen->availableGeometry().center() - rect().center());
    // Must come before the controller, which takes references to notifier_, dialogs_, fileDialogs_
    // and windows_ and needs them already set.
    CreateServices(services);
    controller_ = std::make_unique<ProjectController>(project_, *notifier_, *this, *dialogs_,
                                                      *fileDialogs_, *windows_);
    setCentralWidget(mdi_);
    LoadBackground();
    CreateMenus();
    CreateToolBars();
    CreateStatusBar();
    ConnectCommands();
    project_.SkipBak = 1;
    project_.SkipTildeFirst = 1;
    // Runs before the settings are loaded in RunFirstActivation, so new registration texts follow
    // Language as it stands at construction.
    RegisterProgramFileType();
    // The command bar waits, released and hidden, for the first showing.
    actions_.toolCommandBar->setChecked(false);
    commandBar_->hide();
    czechFlag_ = FlagPicture(Flag::Czech);
    englishFlag_ = FlagPicture(Flag::English);
    EnableProjectCommands(false);
    actions_.toolSave->setEnabled(true); // enabled at start, then with the project commands
    RefreshReadiness();
}

MainWindow::~MainWindow() = default;

// Each service is either the passed-in pointer, which is not owned, or a default created here and
// owned by its own unique_ptr. The rest of the class uses only the raw pointers. The notifier is
// settled first because the default shell dialogs take it.
void MainWindow::CreateServices(const ShellServices& services) {
    if (services.notifier) {
        notifier_ = services.notifier;
    } else {
        ownNotifier_ = std::make_unique<MessageBoxNotifier>(this);
        notifier_ = ownNotifier_.get();
    }
    if (services.dialogs) {
        dialogs_ = services.dialogs;
    } else {
        ownDialogs_ = std::make_unique<QtShellDialogs>(this, *notifier_, project_);
        dialogs_ = ownDialogs_.get();
    }
    if (services.fileDialogs) {
        fileDialogs_ = services.fileDialogs;
    } else {
        ownFileDialogs_ = std::make_unique<QtProjectDialogs>(this);
        fileDialogs_ = ownFileDialogs_.get();
    }
    if (services.windows) {
        windows_ = services.windows;
    } else {
        ownWindows_ = std::make_unique<ProjectWindows>();
        windows_ = ownWindows_.get();
    }
}

// Both this window and the controller get the same object. A default created earlier stays alive
// in ownDialogs_.
void MainWindow::AttachDialogs(ShellDialogs& dialogs) {
    dialogs_ = &dialogs;
    controller_->AttachDialogs(dialogs);
}

void MainWindow::AttachProjectWindows(ProjectWindows& windows) {
    windows_ = &windows;
    controller_->AttachProjectWindows(windows);
}

// The MDI area is tiled with the packed picture; without it the plain
// work-space colour stays.
void MainWindow::LoadBackground() {
    try {
        const QImage tile = LoadPackedBitmap("BACKX_BMP");
        // A null image, like a thrown exception, leaves the area's background as it was.
        if (!tile.isNull()) {
            mdi_->setBackground(QBrush(QPixmap::fromImage(tile)));
            hasBackgroundTile_ = true;
        }
    } catch (const std::exception&) {
        hasBackgroundTile_ = false;
    }
}

void MainWindow::RegisterProgramFileType() {
    try {
        RegisterFileType(UserDataHome(), QCoreApplication::applicationFilePath().toStdString(),
                         Language);
    } catch (const std::exception& error) {
        // A failed registration is reported in the same box as unhandled errors, and construction
        // goes on.
        ShowUnhandledError(*notifier_, error);
    }
}

void MainWindow::CreateMenus() {
    MainActions& a = actions_;
    // Every item is created with empty text; RelabelMainWindow fills in the texts, which first
    // happens at the first showing.
    a.projectMenu = menuBar()->addMenu(QString());
    a.publicationSettings = a.projectMenu->addAction(QString());
    a.projectFileList = a.projectMenu->addAction(QString());
    a.projectMenu->addSeparator();
    a.newWithWizard = a.projectMenu->addAction(QString());
    a.newWithWizard->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    a.projectMenu->setDefaultAction(a.newWithWizard);
    a.open = a.projectMenu->addAction(QString());
    a.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    a.close = a.projectMenu->addAction(QString());
    a.save = a.projectMenu->addAction(QString());
    a.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    a.saveAs = a.projectMenu->addAction(QString());
    a.projectMenu->addSeparator();
    a.exit = a.projectMenu->addAction(QString());

    a.creationMenu = menuBar()->addMenu(QString());
    a.build = a.creationMenu->addAction(ToolIcon(ToolPicture::Build), QString());
    a.creationMenu->setDefaultAction(a.build);
    a.creationMenu->addSeparator();
    a.programSettings =
        a.creationMenu->addAction(ToolIcon(ToolPicture::ProgramSettings), QString());

    a.windowsMenu = menuBar()->addMenu(QString());
    a.cascade = a.windowsMenu->addAction(ToolIcon(ToolPicture::Cascade), QString());
    a.tileHorizontal = a.windowsMenu->addAction(ToolIcon(ToolPicture::TileHorizontal), QString());
    a.tileVertical = a.windowsMenu->addAction(ToolIcon(ToolPicture::TileVertical), QString());
    a.minimiseAll = a.windowsMenu->addAction(QString());
    // Marks where the window list begins; ListWindowsInMenu rebuilds everything after it each time
    // the menu opens.
    a.windowListSeparator = a.windowsMenu->addSeparator();
    connect(a.windowsMenu, &QMenu::aboutToShow, this, [this] { ListWindowsInMenu(); });

    a.helpMenu = menuBar()->addMenu(QString());
    a.creationSteps = a.helpMenu->addAction(ToolIcon(ToolPicture::Help), QString());
    a.helpMenu->addSeparator();
    a.webPage = a.helpMenu->addAction(QString());
    a.helpMenu->setDefaultAction(a.webPage);
    a.author = a.helpMenu->addAction(QString());

    // An action placed straight on the menu bar, so clicking the bar entry runs it without opening
    // a menu.
    a.licence = menuBar()->addAction(QString());

    a.publicationSettings->setIcon(ToolIcon(ToolPicture::PublicationSettings));
    a.projectFileList->setIcon(ToolIcon(ToolPicture::ProjectFiles));
    a.newWithWizard->setIcon(ToolIcon(ToolPicture::NewWithWizard));
    a.open->setIcon(ToolIcon(ToolPicture::Open));
    a.save->setIcon(ToolIcon(ToolPicture::Save));
}

void MainWindow::CreateToolBars() {
    MainActions& a = actions_;
    topBar_ = addToolBar(QStringLiteral("Tomebind3"));
    topBar_->setObjectName(QStringLiteral("topToolBar"));
    topBar_->setMovable(false);
    topBar_->setIconSize(QSize(24, 24));
    auto add = [this](ToolPicture picture) {
        return topBar_->addAction(ToolIcon(picture), QString());
    };
    a.toolNewWithWizard = add(ToolPicture::NewWithWizard);
    a.toolNew = add(ToolPicture::NewProject);
    topBar_->addSeparator();
    a.toolOpen = add(ToolPicture::Open);
    a.toolSave = add(ToolPicture::Save);
    topBar_->addSeparator();
    a.toolBuild = add(ToolPicture::Build);
    topBar_->addSeparator();
    a.toolPublicationSettings = add(ToolPicture::PublicationSettings);
    a.toolProjectFiles = add(ToolPicture::ProjectFiles);
    a.projectFilesMenu = new QMenu(this);
    a.projectWindowToFront = a.projectFilesMenu->addAction(QString());
    a.viewAllFiles = a.projectFilesMenu->addAction(QString());
    a.projectFilesMenu->setDefaultAction(a.viewAllFiles);
    a.toolProjectFiles->setMenu(a.projectFilesMenu);
    // InstantPopup makes any click open the menu instead of triggering the action. If no tool
    // button backs the action, the cast yields null and the mode stays as it was.
    if (auto* button = qobject_cast<QToolButton*>(topBar_->widgetForAction(a.toolProjectFiles)))
        button->setPopupMode(QToolButton::InstantPopup);
    a.toolDiskFiles = add(ToolPicture::DiskFiles);
    topBar_->addSeparator();
    a.toolProgramSettings = add(ToolPicture::ProgramSettings);
    topBar_->addSeparator();
    a.toolCascade = add(ToolPicture::Cascade);
    a.toolTileHorizontal = add(ToolPicture::TileHorizontal);
    a.toolTileVertical = add(ToolPicture::TileVertical);
    topBar_->addSeparator();
    a.toolCommandBar = add(ToolPicture::CommandBarShown);
    // Its checked state drives the command bar's visibility through the toggled connection in
    // ConnectCommands.
    a.toolCommandBar->setCheckable(true);
    a.toolHelp = add(ToolPicture::Help);
    a.toolHelp->setCheckable(true);

    commandBar_ = new QToolBar(QStringLiteral("Command bar"), this);
    commandBar_->setObjectName(QStringLiteral("commandBar"));
    commandBar_->setMovable(false);
    commandBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    commandBar_->setIconSize(QSize(24, 24));
    addToolBar(Qt::BottomToolBarArea, commandBar_);
    a.synchronise = commandBar_->addAction(ToolIcon(ToolPicture::Synchronise), QString());
    a.removeFile = commandBar_->addAction(ToolIcon(ToolPicture::RemoveFile), QString());
    a.removeFolder = commandBar_->addAction(ToolIcon(ToolPicture::RemoveFolder), QString());
    // The three removal-bar commands start disabled until SetCommandBarButtons is called with
    // other values.
    SetCommandBarButtons(false, false, false);
}

void MainWindow::CreateStatusBar() {
    statusPanel_ = new QLabel(this);
    statusPanel_->setFixedWidth(300);
    statusPanel_->setFrameShape(QFrame::NoFrame);
    readiness_ = new ReadinessPanel(this);
    // Removes the frames Qt draws around status bar items.
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item { border: 0px; }"));
    statusBar()->addWidget(statusPanel_);
    // Stretch factor 1 gives the readiness panel all the width left beside the 300-pixel text
    // panel.
    statusBar()->addWidget(readiness_, 1);
    // Czech because it is set before any stored language is read.
    SetStatusText("Připraven");
}

void MainWindow::ConnectCommands() {
    MainActions& a = actions_;
    ProjectController& c = *controller_;
    // Connections use this window as context, so they end with it. The lambdas capture the
    // controller by reference, which relies on controller_ living as long as the window.
    auto on = [this](QAction* action, auto&& run) {
        connect(action, &QAction::triggered, this, run);
    };

    // Pairs of a menu item and a tool button share one handler.
    for (QAction* action : {a.newWithWizard, a.toolNewWithWizard})
        on(action, [&c] { c.NewWithWizard(); });
    on(a.toolNew, [&c] { c.NewWithoutWizard(); });
    for (QAction* action : {a.open, a.toolOpen})
        on(action, [&c] { c.OpenProject(false, {}); });
    for (QAction* action : {a.save, a.toolSave})
        on(action, [&c] { c.SaveProject({}); });
    on(a.saveAs, [&c] { c.SaveProject({.saveAs = true}); });
    on(a.close, [&c] { c.CloseProject(); });
    on(a.exit, [this] { close(); });
    for (QAction* action : {a.build, a.toolBuild})
        on(action, [&c] { c.BuildPublication(); });
    for (QAction* action : {a.publicationSettings, a.toolPublicationSettings})
        on(action, [this] { windows_->ShowPublicationSettings(kLastShownSettingsPage); });
    for (QAction* action : {a.programSettings, a.toolProgramSettings})
        on(action, [this] {
            dialogs_->ShowProgramSettings();
            RelabelMainWindow();
            windows_->Relabel();
        });
    for (QAction* action : {a.projectFileList, a.viewAllFiles})
        on(action, [this] { ShowProjectFileList(); });
    on(a.projectWindowToFront, [this] { windows_->BringProjectWindowToFront(); });
    on(a.toolDiskFiles, [this] { windows_->ShowDiskFilesWindow(); });
    for (QAction* action : {a.cascade, a.toolCascade})
        on(action, [this] { mdi_->cascadeSubWindows(); });
    // Named from the split line: tiling horizontally stacks windows one above another (Tile with
    // Qt::Vertical), and tiling vertically puts them side by side.
    for (QAction* action : {a.tileHorizontal, a.toolTileHorizontal})
        on(action, [this] { TileHorizontally(); });
    for (QAction* action : {a.tileVertical, a.toolTileVertical})
        on(action, [this] { Tile(Qt::Horizontal); });
    on(a.minimiseAll, [this] { windows_->MinimiseProjectWindows(); });
    on(a.creationSteps, [this] { dialogs_->ShowCreationSteps(); });
    on(a.webPage, [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerWebPage))); });
    on(a.author, [this] { dialogs_->ShowAbout(); });
    on(a.licence, [this] { dialogs_->ShowLicence(); });
    // Uses toggled rather than triggered, so setChecked calls from code also show or hide the bar.
    connect(a.toolCommandBar, &QAction::toggled, commandBar_, &QWidget::setVisible);
    // triggered fires only on user clicks, so setting the check from code does not re-enter
    // ToggleHelp.
    connect(a.toolHelp, &QAction::triggered, this, [this](bool pressed) { ToggleHelp(pressed); });
    on(a.synchronise, [this] { windows_->Synchronise(); });
    // Both removals ask a Yes/No question before acting on the current selection.
    on(a.removeFile,
       [this] { AskAndRun(MsgRemoveFilesAsk, &ProjectWindows::RemoveSelectedFiles); });
    on(a.removeFolder,
       [this] { AskAndRun(MsgRemoveFolderAsk, &ProjectWindows::RemoveSelectedFolder); });
}

// Calls the member through the current windows_, so a later AttachProjectWindows changes the
// target. Any answer other than Yes, closing the box included, cancels.
void MainWindow::AskAndRun(const std::string& question, void (ProjectWindows::*command)()) {
    if (notifier_->Ask(MsgRemovingCaption, question, MsgIcon::Question, MsgButtons::YesNo) ==
        MsgAnswer::Yes)
        (windows_->*command)();
}

// HideWait comes straight after ShowProjectFileList, so the wait box covers building the list but
// not reselecting the root.
void MainWindow::ShowProjectFileList() {
    dialogs_->ShowWait(MsgCreatingFileList, MsgPleaseWait);
    windows_->ShowProjectFileList();
    dialogs_->HideWait();
    windows_->ReselectRoot();
}

// Acts only when the help visibility differs from the button's state. Showing also calls
// ResetHelp, while hiding leaves the help as it was.
void MainWindow::ToggleHelp(bool pressed) {
    if (pressed) {
        if (!dialogs_->HelpVisible()) {
            dialogs_->SetHelpVisible(true);
            dialogs_->ResetHelp();
        }
    } else if (dialogs_->HelpVisible()) {
        dialogs_->SetHelpVisible(false);
    }
}

// Runs on every aboutToShow. Old entries leave the menu at once but are freed with deleteLater
// because the menu is in use. Each new entry captures its subwindow, and rebuilding on each
// opening keeps closed windows out of the list.
void MainWindow::ListWindowsInMenu() {
    QMenu* menu = actions_.windowsMenu;
    const QList<QAction*> all = menu->actions();
    const qsizetype first = all.indexOf(actions_.windowListSeparator) + 1;
    for (qsizetype i = first; i < all.size(); ++i) {
        menu->removeAction(all[i]);
        all[i]->deleteLater();
    }
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        QAction* entry = menu->addAction(window->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(window == mdi_->activeSubWindow());
        connect(entry, &QAction::triggered, this,
                [this, window] { mdi_->setActiveSubWindow(window); });
    }
}

void MainWindow::SetCommandBarButtons(bool synchronise, bool removeFile, bool removeFolder) {
    actions_.synchronise->setEnabled(synchronise);
    actions_.removeFile->setEnabled(removeFile);
    actions_.removeFolder->setEnabled(removeFolder);
}

void MainWindow::RunFirstActivation() {
    // The queued call runs at most once; the flag is cleared only after LoadSettings returns.
    if (!firstActivation_)
        return;
    LoadSettings(GlobalSettingsRecords());
    firstActivation_ = false;
    // Asks only when the settings held no language. AssignMessages must follow the choice so the
    // message texts use it.
    if (!LanguageStored)
        dialogs_->AskLanguage();
    AssignMessages();
    ApplyInterfaceLanguage(); // relabels this window too
    RelabelMainWindow();
    RefreshReadiness();

    // Only the first argument counts, with surrounding spaces removed; for example, " book.vlp "
    // becomes "book.vlp".
    const QString argument = arguments_.isEmpty() ? QString() : arguments_.first().trimmed();
    if (!argument.isEmpty()) {
        // A path that is not a regular file never reaches the controller; the author gets the
        // reason instead.
        if (QFileInfo(argument).isFile()) {
            // A successful open ends activation without the start dialog; a failed one falls
            // through to it.
            if (controller_->OpenProject(true, argument.toStdString()))
                return;
        } else {
            // Said before the start dialog, so the author knows why it came.
            notifier_->Show(MsgErrorCaption,
                            MsgCannotOpenProject + "\n" + argument.toStdString() + ": " +
                                Choose(MissingProjectReason(argument)),
                            MsgIcon::Error);
        }
    }
    ActOnStartChoice();
}

void MainWindow::ActOnStartChoice() {
    // Lets pending events, such as painting after relabelling, be handled before the modal start
    // dialog.
    ProcessPendingEvents();
    switch (dialogs_->ShowStartDialog()) {
    // close() goes through closeEvent and ConfirmExit; returning skips the help step update.
    case StartChoice::Terminate:
        close();
        return;
    case StartChoice::OpenProject:
        controller_->OpenProject(false, {});
        break;
    case StartChoice::NewWithoutWizard:
        controller_->NewWithoutWizard();
        break;
    case StartChoice::NewWithWizard:
        controller_->NewWithWizard();
        break;
    }
    controller_->UpdateHelpStep();
}

QString MainWindow::StatusText() const {
    return statusPanel_->text();
}

void MainWindow::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

// statusText_ is kept apart from the label so that a status tip can replace the label and event()
// can put this text back.
void MainWindow::SetStatusText(const std::string& text) {
    statusText_ = QString::fromStdString(text);
    statusPanel_->setText(statusText_);
}

void MainWindow::RefreshReadiness() {
    readiness_->SetState(ProjectReadiness(project_, controller_->ProjectOpen()));
}

// toolNew, open and the window commands are not in this list, so they stay usable without a
// project.
void MainWindow::EnableProjectCommands(bool enabled) {
    const MainActions& a = actions_;
    for (QAction* action :
         {a.publicationSettings, a.projectFileList, a.save, a.saveAs, a.build, a.viewAllFiles,
          a.toolSave, a.toolBuild, a.toolPublicationSettings, a.toolProjectFiles, a.toolDiskFiles})
        action->setEnabled(enabled);
}

void MainWindow::TileHorizontally() {
    Tile(Qt::Vertical);
}

// One row or one column of equal strips, whatever the number of windows;
// minimised windows are restored to take their strip.
void MainWindow::Tile(Qt::Orientation stacking) {
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    const bool stacked = stacking == Qt::Vertical;
    // Integer division leaves any remainder unused at the far end. For example, height 500 and 3
    // windows give strips of 166 at offsets 0, 166 and 332, with 2 pixels left over.
    const int strip = (stacked ? area.height() : area.width()) / count;
    int offset = 0;
    for (QMdiSubWindow* window : windows) {
        window->showNormal();
        if (stacked)
            window->setGeometry(0, offset, area.width(), strip);
        else
            window->setGeometry(offset, 0, strip, area.height());
        offset += strip;
    }
}

void MainWindow::SyncHelpToggle() {
    // Blocks toggled while the check is set, so syncing does not show or hide the help again.
    const QSignalBlocker quiet(actions_.toolHelp);
    actions_.toolHelp->setChecked(dialogs_->HelpVisible());
}

void MainWindow::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

// Calls must pair: each true pushes a wait cursor onto Qt's override stack and each false pops
// one.
void MainWindow::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Modal: returns when the user closes the list. The entries are only read.
void MainWindow::ShowMissingFiles(const std::vector<const TFileData*>& entries) {
    MissingFilesWindow window(this);
    for (const TFileData* entry : entries)
        window.AddRow(entry->Path, entry->Added);
    window.exec();
}

// A hint's second part goes to the first status panel while the pointer
// rests on a menu item or button; the panel's own text returns after.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        statusPanel_->setText(tip.isEmpty() ? statusText_ : tip);
        // Returning true consumes the tip, so QMainWindow does not also show it as a status bar
        // message over the panels.
        return true;
    }
    return QMainWindow::event(event);
}

// A language switch in the program settings relabels the menus, tool bars
// and status bar at once, so no part of the window stays in the other
// language until the next start.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Ignored until the first showing, which relabels the window anyway.
    if (event->type() != QEvent::LanguageChange || firstShow_)
        return;
    RelabelMainWindow();
    RefreshReadiness();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShow_)
        return;
    firstShow_ = false;
    RelabelMainWindow();
    // Checking emits toggled, which shows the command bar hidden in the constructor.
    actions_.toolCommandBar->setChecked(true);
    // A zero timer defers settings, language and start dialog until the window is on screen and
    // the event loop is running.
    QTimer::singleShot(0, this, [this] { RunFirstActivation(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!controller_->ConfirmExit()) {
        // On a refusal the window stays open and nothing is saved.
        event->ignore();
        return;
    }
    // Defaults for new projects are taken from the project only if a project was seen; otherwise
    // the stored defaults are kept.
    SaveSettings(GlobalSettingsRecords(), project_,
                 controller_->ProjectSeen() ? NewProjectDefaults::FromProject
                                            : NewProjectDefaults::KeepStored,
                 *notifier_);
    event->accept();
}
