/*
 * Builds a modal, always-on-top dialog that lists project entries whose files were not found, one
 * table row per entry with its path and the time it was added. The caller adds rows through
 * AddRow, which keeps them ordered by path by itself because the table's own sorting and header
 * clicks are switched off. Relabel sets every visible text for the current language, and showEvent
 * runs it again and centres the dialog over its parent each time it is shown.
 */
#include "project_ui/missing_files_window.h"

#include "texts/messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A Language of 1 gives the second (English) text; any other value gives the first.
QString Pick(const char* czech, const char* english) {
    return QString::fromUtf8(Language == 1 ? english : czech);
}

} // namespace

MissingFilesWindow::MissingFilesWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), intro_(new QLabel(this)),
      list_(new QTableWidget(0, 2, this)), note1_(new QLabel(this)), note2_(new QLabel(this)),
      closeButton_(new QPushButton(this)) {
    setModal(true);
    resize(560, 340);
    intro_->setWordWrap(true);
    list_->setShowGrid(true);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Table sorting and header clicks stay off because AddRow alone decides where each row goes.
    list_->setSortingEnabled(false);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    list_->horizontalHeader()->setSectionsClickable(false);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* notes = new QVBoxLayout;
    notes->addWidget(note1_);
    notes->addWidget(note2_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(notes, 1);
    bottom->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro_);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    Relabel();
}

void MissingFilesWindow::AddRow(const std::string& path, const std::string& added) {
    const QString text = QString::fromStdString(path);
    // A linear insertion search that steps past every row whose path compares less than or equal
    // to the new one, so an equal path lands after the rows already there. For example, with rows
    // "a" and "c", a new "b" stops at row 1.
    int row = 0;
    while (row < list_->rowCount() &&
           QString::localeAwareCompare(list_->item(row, 0)->text(), text) <= 0)
        ++row;
    list_->insertRow(row);
    list_->setItem(row, 0, new QTableWidgetItem(text));
    list_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(added)));
}

void MissingFilesWindow::Relabel() {
    setWindowTitle(Pick("Nenalezené soubory", "Not found files"));
    intro_->setText(Pick("Otevřeli jste projekt, který obsahoval mimo jiné i následující názvy "
                         "souborů, přičemž dané soubory nelze na disku nalézt.",
                         "You have opened project with these files not founded on disk."));
    note1_->setText(Pick("Tyto soubory nebudou z projektu automaticky",
                         "This files will not be automatically"));
    note2_->setText(Pick("odstraněny. To můžete, pokud chcete, provést ručně.",
                         "removed. You can do it later (by hand)"));
    closeButton_->setText(Pick("Zavři toto okno", "Close window"));
    list_->setHorizontalHeaderLabels(
        {Pick("Soubor", "File"), Pick("Datum vložení do projektu", "When inserted to project")});
}

void MissingFilesWindow::showEvent(QShowEvent* event) {
    Relabel();
    if (parentWidget()) {
        const QRect owner = parentWidget()->frameGeometry();
        // Lines up the two centres. For a parent frame centred at (500, 400) and a 560 by 340
        // dialog, whose rect centre is (279, 169), the dialog moves to (221, 231).
        move(owner.center() - rect().center());
    }
    QDialog::showEvent(event);
}
