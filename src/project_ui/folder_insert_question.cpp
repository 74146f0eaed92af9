/*
 * Asks whether a dropped folder's content goes straight into the root or becomes a subfolder. The
 * constructor builds the labels, two radio choices and two buttons, with the first choice checked
 * and the confirm button as default. Relabel fills every text in the current language and runs
 * again at each show. Answer reads the result after exec, and Ask bundles construction, exec and
 * Answer into one call.
 */
#include "project_ui/folder_insert_question.h"

#include "project_ui/ui_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each BiText pairs a Czech and an English text, and Relabel turns each into the dialog's text
// through UiText.
const BiText kCaption{"Kam vložit vybranou složku...", "Where with selected folder..."};
const BiText kPrompt{"Vybrali jste tuto složku:", "You have choose this folder:"};
const BiText kQuestion1{
    "a chcete všechen její obsah umístit do projektu. Chcete, aby byla vložena jako",
    "and you want to put it into project. Do you want to put it's content directly"};
const BiText kQuestion2{
    "kořenová (bude vložena do [ROOT]) nebo ji chcete vložit jak podsložku ROOTu?",
    "into root folder or put it as subfolder?"};
const BiText kIntoRoot{"Vložit (přidat) její obsah přímo do kořenové složky [ROOT]",
                       "Add it's contents directly to [ROOT] folder"};
const BiText kAsSubfolder{"Vložit ji jako podsložku", "Insert as subfolder"};
const BiText kConfirm{"Vlož složku", "Insert folder"};
const BiText kCancel{"Storno - nic nevkládat", "Cancel - don't insert"};

} // namespace

FolderInsertQuestion::FolderInsertQuestion(const QString& folderPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      prompt_(new QLabel(this)), path_(new QLabel(folderPath, this)), question1_(new QLabel(this)),
      question2_(new QLabel(this)), intoRoot_(new QRadioButton(this)),
      asSubfolder_(new QRadioButton(this)), confirm_(new QPushButton(this)),
      cancel_(new QPushButton(this)) {
    setObjectName(QStringLiteral("folderInsertQuestion"));
    setModal(true);
    // The path is indented under the prompt and can be selected with the mouse, so it can be
    // copied.
    path_->setIndent(16);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = intoRoot_->font();
    bold.setBold(true);
    intoRoot_->setFont(bold);
    asSubfolder_->setFont(bold);
    // Into root starts checked. Both radio buttons have this dialog as parent, so Qt's
    // auto-exclusivity keeps exactly one of them checked.
    intoRoot_->setChecked(true);
    confirm_->setDefault(true);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(confirm_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(prompt_), static_cast<QWidget*>(path_),
                            static_cast<QWidget*>(question1_), static_cast<QWidget*>(question2_)})
        layout->addWidget(widget);
    layout->addSpacing(8);
    layout->addWidget(intoRoot_);
    layout->addWidget(asSubfolder_);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size hint. Longer texts after Relabel resize
    // it, but the user cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Confirm accepts and cancel rejects; closing the window also rejects, and Answer reads that
    // as no answer.
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    Relabel();
}

void FolderInsertQuestion::Relabel() {
    setWindowTitle(UiText(kCaption));
    prompt_->setText(UiText(kPrompt));
    question1_->setText(UiText(kQuestion1));
    question2_->setText(UiText(kQuestion2));
    intoRoot_->setText(UiText(kIntoRoot));
    asSubfolder_->setText(UiText(kAsSubfolder));
    confirm_->setText(UiText(kConfirm));
    cancel_->setText(UiText(kCancel));
}

void FolderInsertQuestion::showEvent(QShowEvent* event) {
    // Relabelling before the base show lets a language change made since construction reach the
    // texts before the dialog appears.
    Relabel();
    QDialog::showEvent(event);
    // The move follows the base showEvent so that rect() has the shown size. It centres on the
    // parent's top-level window, not on the parent widget itself.
    if (parentWidget()) // centred on the main window
        move(parentWidget()->window()->geometry().center() - rect().center());
}

std::optional<FolderPlacement> FolderInsertQuestion::Answer() const {
    if (result() != QDialog::Accepted)
        return std::nullopt;
    // Only an accepted dialog gives a placement, and the checked radio button decides which one.
    return intoRoot_->isChecked() ? FolderPlacement::IntoRoot : FolderPlacement::AsSubfolder;
}

std::optional<FolderPlacement> FolderInsertQuestion::Ask(const QString& folderPath,
                                                         QWidget* parent) {
    // A fresh dialog is built for each call, so nothing from an earlier question carries over.
    FolderInsertQuestion question(folderPath, parent);
    question.exec();
    return question.Answer();
}
