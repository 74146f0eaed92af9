/*
 * Shows every file entry of a project in one flat, modal table backed by a ProjectFileTable. A
 * stacked widget holds the management page at index 0 and the pick page at index 1, and EnterMode
 * switches between them. Each showing relabels the window and then Fill rebuilds the rows from the
 * project tree. Header clicks go through the shared static sort state into the table. The rule
 * buttons turn the current selection into a row-flag vector, let ApplySelectionRule change it and
 * write it back. Removal asks through the notifier, drops the rows and then the entries. In pick
 * mode the pick button is enabled only while SinglePick finds an entry in the selection.
 */
#include "project_ui/project_file_list.h"

#include "model/notifier.h"
#include "project_edit/entry_roles.h"
#include "project_ui/project_file_table.h"
#include "project_ui/ui_text.h"
#include "texts/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr BiText kManagementCaption{"Soubory v projektu", "Files in project"};
constexpr BiText kPickCaption{"Vyberte požadovaný soubor", "Select requested file"};
constexpr BiText kSpecial{"Proveď speciální výběr", "Make special selection"};
constexpr BiText kMissing{"Vyber všechny nenalezené soubory", "Select all founded files"};
constexpr BiText kInvert{"Invertovat výběr", "Invert selection"};
constexpr BiText kZero{"Vyber soubory s nulovou velikostí", "Select files with no size"};
constexpr BiText kClear{"Zrušit výběr", "Deselect"};
constexpr BiText kRemove{"Odstranit vybrané soubory z projektu",
                         "Remove selected files from project"};
constexpr BiText kClose{"Zavři okno", "Close window"};
constexpr BiText kStatistics{" Statistika ", " Statistic "};
constexpr BiText kStartsWith{"Názvy souborů začínající na text", "Filenames starting with text"};
constexpr BiText kEndsWith{"Názvy souborů končící na text", "Filenames ending with text"};
constexpr BiText kContains{"Názvy souborů obsahující text", "Filenames containing text"};
constexpr BiText kExtension{"Vyber soubory se shodnou příponou (nepište tečku)",
                            "Files with matching extension (without dot)"};
constexpr BiText kFormats{" Soubory, které umí Vellumo zobrazit ",
                          " Files, that Vellumo can view "};
constexpr BiText kColumns[kFileListColumns] = {
    {"Jméno", "Name"},
    {"Velikost", "Size"},
    {"Typ", "Type"},
    {"Datum vložení do projektu", "Inserted into project"},
    {"Změněno na disku", "Changed on disc"},
};
// The Name width of 0 is never applied: Name stretches, and the sizing loop starts at Size.
constexpr int kColumnWidths[kFileListColumns] = {0, 68, 192, 125, 125};

// The formats the viewer can show, as fixed lines (two blanks before AVI).
constexpr const char* kFormatLines[] = {
    "HTM, HTML, TXT",
    "BMP, GIF, JPG, JPEG, PNG, WMF, EMF",
    "WAV, MP3, MP2, WMA, MID, RMI, SGT, MOD,",
    "XM, IT, S3M, OXM, OGG, ASF,  AVI",
};

// With auto-default off, Enter does not press whichever button happens to have focus. EnterMode
// alone decides which button is the default.
QPushButton* PlainButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    return button;
}

// The hourglass while a long step runs, restored on every way out.
class WaitCursor {
public:
    // Override cursors nest in Qt, so each guard pushes one cursor and pops exactly that one, also
    // when its block is left by an early return.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Repainting of a widget suspended for the life of the guard.
class PaintPause {
public:
    // Turns off repainting of the widget so that the many row and selection changes inside a block
    // are drawn once when the guard ends.
    explicit PaintPause(QWidget* widget) : widget_(widget) { widget_->setUpdatesEnabled(false); }
    ~PaintPause() { widget_->setUpdatesEnabled(true); }
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    QWidget* widget_;
};

} // namespace

// Starts from ListSortState's defaults, name reversed, and keeps each later click for the rest of
// the run.
ListSortState ProjectFileList::sort_;

ProjectFileList::ProjectFileList(TVLProject& project, QWidget* parent)
    : QDialog(parent), project_(project), table_(new ProjectFileTable(this)),
      list_(new QTableView(this)), pages_(new QStackedWidget(this)) {
    setModal(true);
    resize(900, 620);
    list_->setModel(table_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(true);
    list_->setWordWrap(false);
    list_->setSortingEnabled(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same fixed height of one text line plus 6 pixels, so wrapping or content
    // never changes it.
    list_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* header = list_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    // Name takes all the width left over, and the other columns get fixed widths from
    // kColumnWidths.
    header->setSectionResizeMode(static_cast<int>(FileListColumn::Name), QHeaderView::Stretch);
    for (int column = static_cast<int>(FileListColumn::Size); column < kFileListColumns; ++column)
        header->resizeSection(column, kColumnWidths[column]);
    // Sorting runs only through SortByColumn, because the view's own sorting is disabled.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { SortByColumn(column); });
    // Each selection change updates either the count label or the pick button, depending on the
    // mode.
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionFeedback(); });

    // Must run before EnterMode, which uses the buttons these pages create. The page order gives
    // the indices that EnterMode uses: 0 for management and 1 for pick.
    pages_->addWidget(BuildManagementPage());
    pages_->addWidget(BuildPickPage());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(pages_, 0);
    EnterMode(Mode::Management);
    Relabel();
}

// Builds the rules column, the command buttons, and the statistics and formats boxes. The radio
// buttons share one parent, so they are mutually exclusive, and starts-with is checked first. The
// two count labels hold placeholder texts until Fill calls ShowTotal and SelectionFeedback.
QWidget* ProjectFileList::BuildManagementPage() {
    auto* page = new QWidget(this);
    specialButton_ = PlainButton(page);
    startsWith_ = new QRadioButton(page);
    endsWith_ = new QRadioButton(page);
    contains_ = new QRadioButton(page);
    extension_ = new QRadioButton(page);
    startsWith_->setChecked(true);
    textLabel_ = new QLabel(QStringLiteral("Text:"), page);
    QFont bold = textLabel_->font();
    bold.setBold(true);
    textLabel_->setFont(bold);
    ruleText_ = new QLineEdit(QStringLiteral("BAK"), page);
    missingButton_ = PlainButton(page);
    zeroButton_ = PlainButton(page);
    invertButton_ = PlainButton(page);
    clearButton_ = PlainButton(page);
    removeButton_ = PlainButton(page);
    // The remove command is drawn twice as tall as a normal button.
    removeButton_->setMinimumHeight(2 * removeButton_->sizeHint().height());
    closeButton_ = PlainButton(page);
    closeButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    statistics_ = new QGroupBox(page);
    total_ = new QLabel(QStringLiteral("Celkem souborů = 0"), statistics_);
    selected_ = new QLabel(QStringLiteral("Vybráno souborů = 0"), statistics_);
    formats_ = new QGroupBox(page);

    // The special-selection button runs whichever text rule's radio button is checked, using the
    // text in ruleText_.
    connect(specialButton_, &QPushButton::clicked, this, [this] { RunRule(ChosenTextRule()); });
    connect(missingButton_, &QPushButton::clicked, this,
            [this] { RunRule(SelectionRule::Missing); });
    connect(zeroButton_, &QPushButton::clicked, this, [this] { RunRule(SelectionRule::ZeroSize); });
    connect(invertButton_, &QPushButton::clicked, this, [this] { RunRule(SelectionRule::Invert); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { RunRule(SelectionRule::Clear); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* rules = new QVBoxLayout;
    rules->addWidget(specialButton_);
    for (QRadioButton* radio : {startsWith_, endsWith_, contains_, extension_})
        rules->addWidget(radio);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(textLabel_);
    textRow->addWidget(ruleText_, 1);
    rules->addLayout(textRow);
    rules->addStretch();

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {missingButton_, zeroButton_, invertButton_, clearButton_})
        buttons->addWidget(button);
    buttons->addWidget(removeButton_);
    buttons->addStretch();

    auto* statisticsLayout = new QVBoxLayout(statistics_);
    statisticsLayout->addWidget(total_);
    statisticsLayout->addWidget(selected_);
    auto* formatsLayout = new QVBoxLayout(formats_);
    for (const char* line : kFormatLines)
        formatsLayout->addWidget(new QLabel(QString::fromUtf8(line), formats_));
    auto* info = new QVBoxLayout;
    info->addWidget(statistics_);
    info->addWidget(formats_);
    info->addStretch();
    info->addWidget(closeButton_);

    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The rules, buttons and info columns share the page width in the ratio 4:3:3.
    layout->addLayout(rules, 4);
    layout->addLayout(buttons, 3);
    layout->addLayout(info, 3);
    return page;
}

// The pick button starts disabled, and SelectionFeedback enables it once the selection gives a
// single entry.
QWidget* ProjectFileList::BuildPickPage() {
    auto* page = new QWidget(this);
    pickCloseButton_ = PlainButton(page);
    pickButton_ = new QPushButton(QStringLiteral("Vyber soubor"), page);
    pickButton_->setEnabled(false);
    connect(pickCloseButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(pickButton_, &QPushButton::clicked, this, [this] { Pick(); });
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(pickCloseButton_);
    layout->addWidget(pickButton_);
    return page;
}

void ProjectFileList::EnterMode(Mode mode) {
    mode_ = mode;
    const bool picking = mode == Mode::Pick;
    pages_->setCurrentIndex(picking ? 1 : 0);
    // Enter picks in the picker and runs the special selection while the
    // rule's text is typed.
    pickButton_->setDefault(picking);
    pickButton_->setAutoDefault(picking);
    specialButton_->setDefault(!picking);
    // Only the shown page claims height; the picker's is one row of buttons.
    for (int index = 0; index < pages_->count(); ++index)
        pages_->widget(index)->setSizePolicy(QSizePolicy::Preferred, index == pages_->currentIndex()
                                                                         ? QSizePolicy::Preferred
                                                                         : QSizePolicy::Ignored);
    // A fixed vertical policy lets the list, added with stretch 1, take all the extra height.
    pages_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    pages_->updateGeometry();
    Relabel();
}

// Keeps only a pointer to the notifier. RemoveSelected does nothing until this has been called.
void ProjectFileList::ShowManagement(Notifier& notifier) {
    notifier_ = &notifier;
    EnterMode(Mode::Management);
}

// The filter only takes effect when Fill runs at the next showing, so this must come before exec.
void ProjectFileList::PrepareFilePick(const std::string& ext1, const std::string& ext2) {
    picked_ = nullptr;
    filter_ = ExtensionFilter(ext1, ext2);
    EnterMode(Mode::Pick);
}

// UiText chooses each pair's text for the current language. The window title follows the mode, so
// EnterMode calls this again.
void ProjectFileList::Relabel() {
    setWindowTitle(UiText(mode_ == Mode::Pick ? kPickCaption : kManagementCaption));
    specialButton_->setText(UiText(kSpecial));
    missingButton_->setText(UiText(kMissing));
    invertButton_->setText(UiText(kInvert));
    zeroButton_->setText(UiText(kZero));
    clearButton_->setText(UiText(kClear));
    removeButton_->setText(UiText(kRemove));
    closeButton_->setText(UiText(kClose));
    pickCloseButton_->setText(UiText(kClose));
    statistics_->setTitle(UiText(kStatistics));
    startsWith_->setText(UiText(kStartsWith));
    endsWith_->setText(UiText(kEndsWith));
    contains_->setText(UiText(kContains));
    extension_->setText(UiText(kExtension));
    formats_->setTitle(UiText(kFormats));
    QStringList titles;
    for (const BiText& title : kColumns)
        titles << UiText(title);
    table_->SetColumnTitles(titles);
}

// Runs Relabel before the base class and Fill after it, so the rows are rebuilt on every showing,
// after the window is set up.
void ProjectFileList::showEvent(QShowEvent* event) {
    Relabel();
    QDialog::showEvent(event);
    Fill();
}

void ProjectFileList::Fill() {
    {
        WaitCursor hourglass;
        PaintPause pause(list_);
        // Clears the flag so that SelectionFeedback, just below, rewrites the selected-count
        // label.
        rulesRunning_ = false;
        table_->SetRows(CollectFileListRows(project_.Root.get(),
                                            mode_ == Mode::Pick ? filter_ : ExtensionFilter()));
        // The rows stay in the tree's order until a header is clicked.
        list_->horizontalHeader()->setSortIndicatorShown(false);
        ShowTotal(table_->Rows().size());
        SelectionFeedback();
    }
    // Runs after the block closes, so the cursor has been restored and painting has resumed before
    // the hook, such as hiding a wait window, runs.
    if (listReady_)
        listReady_();
}

// Click reverses the order on the same column and starts reversed on a new one. For example, from
// Name reversed, a Name click gives Name ascending, and a later Size click gives Size reversed.
// The header arrow then shows descending exactly when the state is reversed.
void ProjectFileList::SortByColumn(int column) {
    sort_.Click(static_cast<FileListColumn>(column));
    {
        WaitCursor hourglass;
        PaintPause pause(list_);
        table_->SortBy(sort_.Column, sort_.Reversed);
    }
    QHeaderView* header = list_->horizontalHeader();
    header->setSortIndicator(static_cast<int>(sort_.Column),
                             sort_.Reversed ? Qt::DescendingOrder : Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
}

// Turns the view's selection ranges into one flag per row. Every flag starts false, and each
// range's rows from top to bottom are set to true.
RowSelection ProjectFileList::CurrentSelection() const {
    RowSelection selected(table_->Rows().size(), false);
    for (const QItemSelectionRange& range : list_->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            selected[static_cast<std::size_t>(row)] = true;
    return selected;
}

// Merges runs of set flags into ranges that span all columns. For example, the flags F,T,T,F,T
// give rows 1 to 2 and row 4 to 4. ClearAndSelect then replaces the whole previous selection in
// one call.
void ProjectFileList::Select(const RowSelection& selected) {
    QItemSelection selection;
    const int columns = table_->columnCount() - 1;
    std::size_t row = 0;
    while (row < selected.size()) {
        if (!selected[row]) {
            ++row;
            continue;
        }
        const std::size_t first = row;
        while (row < selected.size() && selected[row])
            ++row;
        selection.select(table_->index(static_cast<int>(first), 0),
                         table_->index(static_cast<int>(row - 1), columns));
    }
    list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Any rule other than ends-with, contains or extension gets the starts-with button.
QRadioButton* ProjectFileList::TextRuleButton(SelectionRule rule) const {
    switch (rule) {
    case SelectionRule::EndsWith:
        return endsWith_;
    case SelectionRule::Contains:
        return contains_;
    case SelectionRule::Extension:
        return extension_;
    default:
        return startsWith_;
    }
}

// Starts-with is the fallback, so the result is a text rule even when none of the other three is
// checked.
SelectionRule ProjectFileList::ChosenTextRule() const {
    for (SelectionRule rule :
         {SelectionRule::EndsWith, SelectionRule::Contains, SelectionRule::Extension})
        if (TextRuleButton(rule)->isChecked())
            return rule;
    return SelectionRule::StartsWith;
}

// Works only in management mode and starts from the current selection, so rules that combine with
// it see what is already chosen.
void ProjectFileList::RunRule(SelectionRule rule) {
    if (mode_ != Mode::Management)
        return;
    RowSelection selected = CurrentSelection();
    {
        WaitCursor hourglass;
        PaintPause pause(list_);
        // While the flag is set, SelectionFeedback leaves the count label alone during Select, and
        // the label is written once below.
        rulesRunning_ = true;
        const bool applied =
            ApplySelectionRule(rule, ruleText_->text().toStdString(), table_->Rows(), selected);
        if (applied)
            Select(selected);
        rulesRunning_ = false;
        // Leaving here still runs both guards' destructors, so the cursor and painting come back
        // even when the rule changed nothing.
        if (!applied)
            return;
    }
    // After clearing, the label carries one more blank before the count.
    const char* gap = rule == SelectionRule::Clear ? " " : "";
    selected_->setText(
        QString::fromStdString(MsgSelectedFiles + gap + std::to_string(CountSelected(selected))));
    list_->setFocus();
}

// Does nothing outside management mode or before ShowManagement. Otherwise it asks a yes/no
// question through the notifier and stops on any answer but yes.
void ProjectFileList::RemoveSelected() {
    if (mode_ != Mode::Management || !notifier_)
        return;
    if (notifier_->Ask(MsgRemoveFilesCaption, MsgRemoveSelectedAsk, MsgIcon::Question,
                       MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    // Only selected rows that have an entry are collected for removal.
    const RowSelection selected = CurrentSelection();
    std::vector<TFileData*> entries;
    for (std::size_t row = 0; row < selected.size(); ++row)
        if (selected[row] && table_->Rows()[row].Entry)
            entries.push_back(table_->Rows()[row].Entry);
    {
        WaitCursor hourglass;
        PaintPause pause(list_);
        // The rows go first: they must never outlive the entries they show.
        table_->DropRows(selected);
        RemoveFiles(project_, entries);
        // Runs inside the paint pause and only when entries were actually removed, so other views
        // can list again before anything is drawn.
        if (entriesRemoved_ && !entries.empty())
            entriesRemoved_();
    }
    // The total and the selection label are refreshed from the remaining rows.
    ShowTotal(table_->Rows().size());
    SelectionFeedback();
    list_->setFocus();
}

void ProjectFileList::Pick() {
    // Accepts only when SinglePick yields an entry. Otherwise the dialog stays open with picked_
    // null.
    picked_ = SinglePick(table_->Rows(), CurrentSelection());
    if (picked_)
        accept();
}

// In pick mode this only enables or disables the pick button. In management mode it rewrites the
// count label unless a rule is running.
void ProjectFileList::SelectionFeedback() {
    if (mode_ == Mode::Pick) {
        pickButton_->setEnabled(SinglePick(table_->Rows(), CurrentSelection()) != nullptr);
        return;
    }
    if (!rulesRunning_)
        selected_->setText(QString::fromStdString(
            MsgSelectedFiles + std::to_string(CountSelected(CurrentSelection()))));
}

void ProjectFileList::ShowTotal(std::size_t rows) {
    total_->setText(QString::fromStdString(MsgTotalFiles + std::to_string(rows)));
}

QString ProjectFileList::TotalText() const {
    return total_->text();
}
QString ProjectFileList::SelectedText() const {
    return selected_->text();
}

// The dialog lives on the stack for the one exec. The mode and hook are set before exec, so the
// Fill at showing uses the filter and calls the hook. Closing through reject returns null.
TFileData* PickProjectFile(QWidget* parent, TVLProject& project, const std::string& ext1,
                           const std::string& ext2, std::function<void()> listReady) {
    ProjectFileList list(project, parent);
    list.SetListReadyHook(std::move(listReady));
    list.PrepareFilePick(ext1, ext2);
    return list.exec() == QDialog::Accepted ? list.PickedEntry() : nullptr;
}

TFileData* PickProjectFile(QWidget* parent, TVLProject& project, FilePickKind kind,
                           std::function<void()> listReady) {
    // Expands the kind into its two extensions and passes them to the overload above.
    const ExtensionFilter filter = FilterFor(kind);
    return PickProjectFile(parent, project, filter.First, filter.Second, std::move(listReady));
}
