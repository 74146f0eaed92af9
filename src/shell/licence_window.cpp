/*
 * Shows the licence in a fixed 640 by 480 dialog: a list of the two languages, a close button that
 * accepts, and a read-only, unwrapped text view. The text comes from LicenceTerms by list index.
 * showEvent picks the index from the global Language on each showing, so a switch made in the list
 * lasts only until the next showing. The close button's caption follows Language only at
 * construction and at showing.
 */
#include "shell/licence_window.h"

#include "shell/licence_terms.h"

#include "texts/messages.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

LicenceWindow::LicenceWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      choice_(new QComboBox(this)), close_(new QPushButton(this)),
      terms_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Licence"));
    setFixedSize(640, 480);
    choice_->addItem(QStringLiteral("Česká licence"));
    choice_->addItem(QStringLiteral("English licence"));
    choice_->setGeometry(4, 4, 180, 25);
    close_->setGeometry(192, 4, 444, 25);
    terms_->setGeometry(0, 33, 640, 447);
    terms_->setReadOnly(true);
    terms_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    terms_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Index 1 gives English; any other index, -1 for an emptied list included, gives Czech.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) {
        terms_->setPlainText(QString::fromStdString(LicenceTerms(index == 1 ? 1 : 0)));
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    RelabelLicenceWindow();
}

void LicenceWindow::RelabelLicenceWindow() {
    close_->setText(Language == 1 ? QStringLiteral("Close this window")
                                  : QStringLiteral("Zavřít toto okno"));
}

void LicenceWindow::showEvent(QShowEvent* event) {
    RelabelLicenceWindow();
    const int index = Language == 1 ? 1 : 0;
    // setCurrentIndex emits currentIndexChanged only when the index really changes, so the next
    // line loads the text for the case where it stays the same.
    choice_->setCurrentIndex(index);
    terms_->setPlainText(QString::fromStdString(LicenceTerms(index)));
    QDialog::showEvent(event);
}
