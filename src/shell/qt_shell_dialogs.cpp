#include "shell/qt_shell_dialogs.h"

#include "shell/build_progress_window.h"
#include "shell/creation_steps_window.h"
#include "shell/help_window.h"
#include "shell/language_question.h"
#include "shell/licence_window.h"
#include "shell/program_settings_window.h"
#include "shell/shell_view.h"
#include "shell/start_dialog.h"
#include "shell/wait_window.h"

#include "model/program_settings.h"

#include <QMainWindow>
#include <QToolBar>

namespace {

// Where the help window goes: the height of the main window's bottom
// command bar down from the top of its client area, at its left edge. The
// client area begins below the menu bar, which is part of the window here;
// measured from the window's own top the help would cover the first tool
// buttons.
QPoint HelpAnchor(QWidget* owner) {
    if (!owner)
        return {};
    const auto* bar = owner->findChild<QToolBar*>(QStringLiteral("commandBar"));
    const auto* frame = qobject_cast<QMainWindow*>(owner);
    const QWidget* menu = frame ? frame->menuWidget() : nullptr;
    const int clientTop = menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
    return owner->mapToGlobal(QPoint(0, clientTop + (bar ? bar->height() : 0)));
}

} // namespace

QtShellDialogs::QtShellDialogs(QWidget* owner, Notifier& notifier, TVLProject& project,
                               TProjDef& defaults)
    : owner_(owner), notifier_(notifier) {
    help_ = new HelpWindow(
        owner, [owner] { return HelpAnchor(owner); },
        [owner] {
            // In the program the owner is the main window, which keeps its
            // help toggle in step with the window.
            if (auto* view = dynamic_cast<ShellView*>(owner))
                view->SyncHelpToggle();
        });
    licence_ = new LicenceWindow(owner);
    settings_ =
        new ProgramSettingsWindow(owner, notifier, ProgramSettings, project, defaults, help_);
    wait_ = new WaitWindow(owner);
}

QtShellDialogs::~QtShellDialogs() {
    delete creationSteps_.data();
    delete wait_.data();
    delete settings_.data();
    delete licence_.data();
    delete help_.data();
}

HelpWindow& QtShellDialogs::Help() const {
    return *help_;
}

WaitWindow& QtShellDialogs::Wait() const {
    return *wait_;
}

ProgramSettingsWindow& QtShellDialogs::Settings() const {
    return *settings_;
}

LicenceWindow& QtShellDialogs::Licence() const {
    return *licence_;
}

CreationStepsWindow* QtShellDialogs::CreationSteps() const {
    return creationSteps_;
}

// A window of its own for the first-start question, freed afterwards.
void QtShellDialogs::AskLanguage() {
    LanguageQuestion question(owner_);
    question.exec();
}

StartChoice QtShellDialogs::ShowStartDialog() {
    StartDialog dialog(owner_);
    dialog.ShowStartForm();
    if (dialog.exec() != QDialog::Accepted)
        return StartChoice::Terminate;
    return static_cast<StartChoice>(dialog.StartChoice());
}

void QtShellDialogs::ShowAbout() {
    StartDialog dialog(owner_);
    dialog.ShowAboutForm();
    dialog.exec();
}

void QtShellDialogs::ShowLicence() {
    licence_->exec();
}

void QtShellDialogs::ShowHelpStep(int step) {
    help_->ShowHelpStep(static_cast<unsigned>(step));
}

void QtShellDialogs::ShowHelpTopic(int topic) {
    help_->ShowHelpTopic(static_cast<unsigned>(topic));
}

void QtShellDialogs::SuspendHelp() {
    help_->SuspendHelp();
}

void QtShellDialogs::ResumeHelp() {
    help_->ResumeHelp();
}

void QtShellDialogs::ResetHelp() {
    help_->ResetHelp();
}

bool QtShellDialogs::HelpVisible() const {
    return help_->isVisible();
}

void QtShellDialogs::SetHelpVisible(bool visible) {
    help_->setVisible(visible);
}

// The window frees itself when closed and is made again when next needed.
void QtShellDialogs::ShowCreationSteps() {
    if (!creationSteps_)
        creationSteps_ = new CreationStepsWindow(owner_);
    creationSteps_->show();
    creationSteps_->raise();
}

void QtShellDialogs::ShowWait(const std::string& line1, const std::string& line2) {
    auto line = [](const std::string& text) {
        return text.empty() ? QStringLiteral("---") : QString::fromStdString(text);
    };
    wait_->SetLines(line(line1), line(line2));
    wait_->show();
    wait_->raise();
}

void QtShellDialogs::HideWait() {
    wait_->hide();
}

void QtShellDialogs::ShowProgramSettings() {
    settings_->exec();
}

BuildWindow* QtShellDialogs::CreateBuildWindow() {
    auto* window = new BuildProgressWindow(owner_, notifier_);
    window->show();
    return window;
}
