#include "fallback_shell_dialogs.h"

#include "plain_build_window.h"
#include "shell/messages.h"

#include <QMessageBox>
#include <QPushButton>

// Plain message boxes standing in for the language, start and build windows. AskLanguage sets the
// global Language, and ShowStartDialog reads it to label its buttons. CreateBuildWindow returns a
// PlainBuildWindow that is already shown. Each choice comes from comparing clickedButton with the
// buttons that were added.
void FallbackShellDialogs::AskLanguage() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Choose your language / vyberte jazyk"),
                    QStringLiteral("Choose your language / vyberte jazyk"), QMessageBox::NoButton,
                    owner_);
    QPushButton* czech = box.addButton(QStringLiteral("Česky"), QMessageBox::AcceptRole);
    QPushButton* english = box.addButton(QStringLiteral("English"), QMessageBox::AcceptRole);
    box.setDefaultButton(czech);
    box.exec();
    // Any outcome but the English button, including closing the box, selects Czech.
    Language = box.clickedButton() == english ? 1 : 0;
}

StartChoice FallbackShellDialogs::ShowStartDialog() {
    const bool english = Language == 1;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vellumo"), QStringLiteral("Tomebind3"),
                    QMessageBox::NoButton, owner_);
    QPushButton* open =
        box.addButton(english ? "Open project" : "Otevřít projekt", QMessageBox::AcceptRole);
    QPushButton* wizard = box.addButton(english ? "New project wizard" : "Průvodce novým projektem",
                                        QMessageBox::AcceptRole);
    QPushButton* plain = box.addButton(
        english ? "Continue without wizard" : "Pokračovat bez průvodce", QMessageBox::AcceptRole);
    QPushButton* terminate =
        box.addButton(QString::fromStdString(MsgTerminateProgram), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    // Escape counts as Terminate.
    box.setEscapeButton(terminate);
    box.exec();
    if (box.clickedButton() == open)
        return StartChoice::OpenProject;
    if (box.clickedButton() == plain)
        return StartChoice::NewWithoutWizard;
    if (box.clickedButton() == wizard)
        return StartChoice::NewWithWizard;
    // A box closed without a matching button also ends as Terminate.
    return StartChoice::Terminate;
}

BuildWindow* FallbackShellDialogs::CreateBuildWindow() {
    // The window is shown before it is returned, so the caller can build in it straight away.
    auto* window = new PlainBuildWindow(owner_, notifier_);
    window->show();
    return window;
}
