/*
 * A modal dialog that runs the editing core's synchronisation of one project folder against one
 * disk folder and shows its outcome. The constructor builds the widgets once. Prepare must be
 * called before each exec: it names both folders, clears the changed flag and the folder's found
 * marks, empties the result list and selects the keep option. Run passes the chosen option and a
 * counter callback to RunSynchronisation, adds one row per result in locale order, and sets the
 * changed flag when files were added or removed. The texts are set by Relabel at construction and
 * again on every showing.
 */
#include "project_ui/sync_window.h"

#include "project_ui/ui_text.h"

#include "model/project_model.h"
#include "project_edit/folder_sync.h"
#include "texts/messages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const BiText kCaption{"Synchronizace obsahu složky projektu a složky na disku",
                      "Project's folder and disc's folder synchronization"};
// The explanation is spread over three labels, one text per label. Each text breaks mid-sentence,
// so the three labels read as one paragraph.
const BiText kLines[3] = {
    {"Program provede porovnání obsahu vybrané složky v projektu a vybrané složky na disku. "
     "Pokud bude na disku nějaký",
     "Program will compare content of selected folder in project and folder on disc. If on disc "
     "will be some file"},
    {"soubor navíc oproti obsahu vybrané složky v projektu, bude automaticky přidán do této "
     "složky. Pokud soubor už ve",
     "moreover against selected folder in project, it will be automaticaly added to project. But "
     "if file was before"},
    {"složce projektu je, nebude z ní odstraněn. Soubory, které jsou navíc však odstraněny být "
     "mohou (dle nastavení).",
     "in project, it will be not deleted from project (but it depends on settings)."},
};
const BiText kKeep{"Soubory ve vybrané složce projektu navíc oproti obsahu složky disku ponechej "
                   "v projektu                          (default)",
                   "Files in project moreover files on disc will stay in project (default)"};
const BiText kRemove{"Soubory ve vybrané složce projektu navíc oproti obsahu složky odstraň z "
                     "vybrané složky projektu",
                     "Remove moreover files in project"};
const BiText kRun{"Proveď", "Do it!"};
const BiText kClose{"Zavři", "Close"};
const BiText kCounter{"Soubory:", "Files:"};
const BiText kPlaceColumn{"Místo na disku / v projektu", "Position on disk / in project "};
const BiText kRelationColumn{"Vztah", "Relation"};

} // namespace

SyncWindow::SyncWindow(TVLProject& project, Notifier& messages, QWidget* parent)
    : QDialog(parent), project_(project), messages_(messages) {
    setObjectName(QStringLiteral("syncWindow"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (QLabel*& line : lines_) {
        line = new QLabel(this);
        layout->addWidget(line);
    }
    keep_ = new QRadioButton(this);
    remove_ = new QRadioButton(this);
    layout->addWidget(keep_);
    layout->addWidget(remove_);
    auto* row = new QGridLayout;
    run_ = new QPushButton(this);
    close_ = new QPushButton(this);
    // Run is the default button, so Enter anywhere in the dialog starts a run.
    run_->setDefault(true);
    folderLabel_ = new QLabel(this);
    diskLabel_ = new QLabel(this);
    QFont bold = folderLabel_->font();
    bold.setBold(true);
    folderLabel_->setFont(bold);
    diskLabel_->setFont(bold);
    row->addWidget(run_, 0, 0);
    row->addWidget(folderLabel_, 0, 1);
    row->addWidget(close_, 1, 0);
    row->addWidget(diskLabel_, 1, 1);
    row->setColumnStretch(1, 1);
    layout->addLayout(row);
    counter_ = new QLabel(this);
    layout->addWidget(counter_);
    results_ = new QTreeWidget(this);
    results_->setColumnCount(2);
    results_->setRootIsDecorated(false);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Header clicks do not sort; the row order comes only from AddRow's insertion.
    results_->header()->setSectionsClickable(false);
    results_->header()->setStretchLastSection(true);
    results_->setColumnWidth(0, 300);
    results_->setStyleSheet(
        QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(mid); }"));
    layout->addWidget(results_, 1);
    resize(760, 460);
    // Close rejects, and no path accepts. The caller learns whether anything changed only through
    // Changed, never from exec's result.
    connect(run_, &QPushButton::clicked, this, [this] { Run(); });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    // Keep is the option selected when the dialog starts; Prepare selects it again for every
    // opening.
    keep_->setChecked(true);
    Relabel();
}

void SyncWindow::Prepare(TDirData& folder, const std::string& diskPath) {
    folder_ = &folder;
    diskPath_ = diskPath;
    changed_ = false;
    // The folder's found marks are cleared at each Prepare, so marks left by an earlier opening do
    // not carry into this one.
    ClearFoundMarks(folder);
    results_->clear();
    keep_->setChecked(true);
    folderLabel_->setText(QString::fromStdString(SyncFolderLabel(folder)));
    diskLabel_->setText(QString::fromStdString(diskPath));
}

void SyncWindow::Relabel() {
    setWindowTitle(UiText(kCaption));
    for (int i = 0; i < 3; ++i)
        lines_[i]->setText(UiText(kLines[i]));
    keep_->setText(UiText(kKeep));
    remove_->setText(UiText(kRemove));
    run_->setText(UiText(kRun));
    close_->setText(UiText(kClose));
    counter_->setText(UiText(kCounter));
    results_->setHeaderLabels({UiText(kPlaceColumn), UiText(kRelationColumn)});
}

void SyncWindow::showEvent(QShowEvent* event) {
    Relabel();
    // Relabel has just set the counter to its caption. That caption is replaced here by
    // MsgSynchronizedFiles, which stays until a run's callback writes its counts.
    counter_->setText(QString::fromStdString(MsgSynchronizedFiles));
    QDialog::showEvent(event);
}

// Rows stay in the order of their first column, compared the way the
// user's locale orders text.
void SyncWindow::AddRow(const std::string& place, const std::string& relation) {
    // The new row is placed by walking back from the end past every row whose text sorts after it.
    // For example, with rows "a" and "c" and the new text "b", at starts at 2, "c" moves it to 1,
    // "a" stops it, and "b" goes in at 1. Equal texts land after the existing ones.
    const QString text = QString::fromStdString(place);
    int at = results_->topLevelItemCount();
    while (at > 0 && QString::localeAwareCompare(results_->topLevelItem(at - 1)->text(0), text) > 0)
        --at;
    results_->insertTopLevelItem(at, new QTreeWidgetItem({text, QString::fromStdString(relation)}));
}

void SyncWindow::Run() {
    // Without a prior Prepare there is no folder, and Run does nothing.
    if (!folder_)
        return;
    const SyncExtraEntries extra =
        remove_->isChecked() ? SyncExtraEntries::Remove : SyncExtraEntries::Keep;
    const SyncResult result = RunSynchronisation(
        project_, *folder_, diskPath_, extra, messages_, [this](int files, int added) {
            counter_->setText(QString::fromStdString(SyncCounterText(files, added)));
            counter_->repaint();
        });
    // Rows from this run are added to those of earlier runs in the same opening; only Prepare
    // empties the list.
    for (const SyncRow& row : result.rows)
        AddRow(row.place, row.relation);
    // changed_ is only ever set here, never cleared, so one changing run keeps Changed true until
    // the next Prepare.
    if (result.newFiles > 0 || result.removed > 0)
        changed_ = true;
}
