/*
 * Shows the creation-steps text in a small tool dialog with a single close button. The step text
 * is in Czech. Only the window title and the button text change with Language, and they are set
 * again each time the window is shown. The dialog deletes itself when closed and centres itself on
 * its owner when shown.
 */
#include "shell/creation_steps_window.h"

#include "texts/messages.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

QString CreationStepsText() {
    const QStringList lines{
        QStringLiteral("Vytváříte novou HTML publikaci."),
        QStringLiteral("1) Vložte do okna \"Soubory elektronické publikace\" všechny soubory a "
                       "složky, které chcete v publikaci mít. Použite postup chytni a pusť "
                       "(drag&drop)."),
        QString(),
        QStringLiteral("2) Vyberte jeden HTML soubor, který bude zobrazen \"jako první\" po "
                       "spuštení publikace uživatelem. Toto provedete tak, že označíte tento "
                       "soubor a stisknete pravé tlačítko myši. Z následně zobrazené nabídky "
                       "vyberte příslušnou volbu. Pokud se akce povedla, program vás o tom bude "
                       "informovat."),
        QString(),
        QStringLiteral("3) Popřípadě vyberte i rozšiřující DLL knihovnu."),
        QString(),
        QStringLiteral("4) Nastavte elektronickou publikaci pomocí příslušného okna."),
        QString(),
        QStringLiteral("5) Můžete změnit i nastavení programu Tomebind3."),
        QString(),
        QStringLiteral("6) Vytvořte publikaci."),
    };
    // The empty QString entries become blank lines between the steps.
    return lines.join('\n');
}

CreationStepsWindow::CreationStepsWindow(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new QPlainTextEdit(this)), close_(new QPushButton(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(507, 322);
    text_->setReadOnly(true);
    text_->setFrameStyle(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette face = text_->palette();
    // The text area is painted in the button face colour, so it reads as a panel instead of an
    // input field.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    text_->setPalette(face);
    QFont courier(QStringLiteral("Courier New"));
    // The monospace hint lets Qt pick another fixed-width font where Courier New is missing.
    courier.setStyleHint(QFont::Monospace);
    courier.setPixelSize(12);
    text_->setFont(courier);
    text_->setPlainText(CreationStepsText());
    auto* layout = new QVBoxLayout(this);
    // With no margins or spacing, the text and button fill the whole window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(text_, 1);
    // The button fills the 30-pixel panel whatever the window's size.
    close_->setFixedHeight(30);
    layout->addWidget(close_);
    // close is enough to end the window, since WA_DeleteOnClose deletes it.
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    RelabelCreationSteps();
}

void CreationStepsWindow::RelabelCreationSteps() {
    // Language 1 selects English; any other value selects Czech.
    const bool english = Language == 1;
    setWindowTitle(english ? QStringLiteral("Creating electronical publication - base workaround")
                           : QStringLiteral("Tvorba publikace"));
    close_->setText(english ? QStringLiteral("Close window") : QStringLiteral("Zavři toto okno"));
}

void CreationStepsWindow::showEvent(QShowEvent* event) {
    // The labels are set again on each show, so a language change since construction appears.
    RelabelCreationSteps();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    QDialog::showEvent(event);
}
