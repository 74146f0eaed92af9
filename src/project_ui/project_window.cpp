/*
 * Builds the project window: a tree of the project's folders on the left, the selected folder's
 * files on the right in a details or icon view above a tool bar, and status panels underneath.
 * Each tree item keeps its folder's address under kFolderRole; selecting an item lists that folder
 * through ProjectFileModel, and the list selection decides which role actions are enabled and what
 * the panels show. Both list views share one model and one selection model, so switching the style
 * keeps the selection. The rebuilding_ flag mutes tree signals while the code itself changes the
 * tree.
 */
#include "project_ui/project_window.h"

#include "project_ui/project_file_model.h"
#include "project_ui/project_host.h"
#include "project_ui/project_window_texts.h"
#include "project_ui/ui_text.h"

#include "model/project_model.h"
#include "texts/message_format.h"
#include "texts/messages.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Item data role under which each tree item stores its folder's address as a quintptr.
constexpr int kFolderRole = Qt::UserRole;

TDirData* FolderOf(const QTreeWidgetItem* item) {
    // A null item, or one without that data, gives nullptr, since an empty QVariant converts to 0.
    return item ? reinterpret_cast<TDirData*>(item->data(0, kFolderRole).value<quintptr>())
                : nullptr;
}

// The 7 by 7 triangles of the sorted column's header.
QIcon Arrow(bool up) {
    QPixmap picture(7, 7);
    // The transparent fill leaves only the dark triangle; the up shape has its tip at the top
    // edge, the down shape at the bottom.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    const QPolygonF shape = up ? QPolygonF({QPointF(0, 6), QPointF(7, 6), QPointF(3.5, 0.5)})
                               : QPolygonF({QPointF(0, 1), QPointF(7, 1), QPointF(3.5, 6.5)});
    painter.drawPolygon(shape);
    return QIcon(picture);
}

QString UpperExtension(const std::string& path) {
    const QString text = QString::fromStdString(path);
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    // The dot must come after the last '/'. With neither present both searches give -1 and -1 > -1
    // fails, so the result is empty; "docs/readme.txt" gives ".TXT".
    return dot > slash ? text.mid(dot).toUpper() : QString();
}

bool IsViewable(const QString& extension) {
    // Matching is exact, so the extension must come upper-cased with its dot, as UpperExtension
    // gives it.
    static const QStringList kinds{".HTM", ".HTML", ".TXT", ".TEXT", ".INI"};
    return kinds.contains(extension);
}

} // namespace

ProjectWindow::ProjectWindow(ProjectHost& host, QWidget* parent)
    : QWidget(parent), host_(host), project_(host.Project()) {
    setObjectName(QStringLiteral("projectWindow"));
    // CreateActions must run first: CreateViews calls SetViewStyle, which checks the style
    // actions, and Relabel below names every action.
    CreateActions();
    CreateViews();
    CreateStatusBar();
    auto* split = new QSplitter(this);
    split->addWidget(tree_);
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(views_, 1);
    rightLayout->addWidget(toolBar_);
    split->addWidget(right);
    split->setStretchFactor(1, 3);
    auto* status = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->setContentsMargins(2, 1, 2, 1);
    for (QLabel* panel : panels_)
        statusLayout->addWidget(panel);
    // The second panel takes the spare width.
    statusLayout->setStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(split, 1);
    layout->addWidget(status);
    ShowStatus({UiText(kReady)});
    Relabel();
    // Only a new project gets a fresh empty root and its tree here.
    if (project_.IsNew)
        NewEmptyRoot();
}

ProjectWindow::~ProjectWindow() {
    // The rows point at entries the project keeps; tearing the view down
    // must leave the project, its roles included, as it is, and tell the
    // main window nothing.
    disconnect(tree_, nullptr, this, nullptr);
    disconnect(selection_, nullptr, this, nullptr);
    disconnect(files_, nullptr, this, nullptr);
    files_->Clear();
}

// Builds the list menu, the tree menu and the tool bar; a menu item and a button for the same
// command share one slot, and every action that depends on a selection starts disabled.
void ProjectWindow::CreateActions() {
    ProjectWindowActions& a = actions_;
    listMenu_ = new QMenu(this);
    a.setFirstShown = listMenu_->addAction(QString());
    listMenu_->setDefaultAction(a.setFirstShown);
    a.setUserDll = listMenu_->addAction(QString());
    listMenu_->addSeparator();
    a.view = listMenu_->addAction(QString::fromUtf8(Choose(kViewCaption)));
    listMenu_->addSeparator();
    a.removeFiles = listMenu_->addAction(QString());
    listMenu_->addSeparator();
    a.viewStyles = listMenu_->addMenu(QString());
    for (std::size_t i = 0; i < a.styles.size(); ++i) {
        a.styles[i] = a.viewStyles->addAction(QString());
        a.styles[i]->setCheckable(true);
        // Action i stands for the ListViewStyle with value i, so the styles array follows the
        // enum's order.
        const auto style = static_cast<ListViewStyle>(i);
        connect(a.styles[i], &QAction::triggered, this, [this, style] { SetViewStyle(style); });
    }
    // ListSelectionChanged enables these once files are selected.
    for (QAction* action : {a.setFirstShown, a.setUserDll, a.view, a.removeFiles})
        action->setEnabled(false);

    treeMenu_ = new QMenu(this);
    a.newFolder = treeMenu_->addAction(QString());
    treeMenu_->setDefaultAction(a.newFolder);
    a.rename = treeMenu_->addAction(QString());
    a.removeFolder = treeMenu_->addAction(QString());
    // TreeSelectionChanged enables these once a folder is selected.
    a.rename->setEnabled(false);
    a.removeFolder->setEnabled(false);

    toolBar_ = new QToolBar(this);
    toolBar_->setIconSize(QSize(20, 20));
    const QStyle* s = style();
    a.settingsButton =
        toolBar_->addAction(s->standardIcon(QStyle::SP_FileDialogInfoView), QString());
    a.firstShownButton =
        toolBar_->addAction(s->standardIcon(QStyle::SP_DialogYesButton), QString());
    a.userDllButton = toolBar_->addAction(s->standardIcon(QStyle::SP_DriveFDIcon), QString());
    a.removeButton = toolBar_->addAction(s->standardIcon(QStyle::SP_TrashIcon), QString());
    for (QAction* action : {a.firstShownButton, a.userDllButton, a.removeButton})
        action->setEnabled(false);

    connect(a.setFirstShown, &QAction::triggered, this, [this] { SetFirstShown(); });
    connect(a.firstShownButton, &QAction::triggered, this, [this] { SetFirstShown(); });
    connect(a.setUserDll, &QAction::triggered, this, [this] { SetUserDll(); });
    connect(a.userDllButton, &QAction::triggered, this, [this] { SetUserDll(); });
    connect(a.view, &QAction::triggered, this, [this] { ViewSelected(); });
    connect(a.removeFiles, &QAction::triggered, this, [this] { RemoveSelectedFiles(); });
    connect(a.removeButton, &QAction::triggered, this, [this] { RemoveSelectedFiles(); });
    connect(a.settingsButton, &QAction::triggered, this,
            [this] { host_.ShowPublicationSettings(); });
    connect(a.newFolder, &QAction::triggered, this, [this] { NewFolder(); });
    connect(a.rename, &QAction::triggered, this, [this] { RenameSelectedFolder(); });
    connect(a.removeFolder, &QAction::triggered, this, [this] { RemoveSelectedFolder(); });
}

// Both list views get the same model and selection model, accept drops only, never edit in place,
// and pass their own and their viewports' events to this window's filter.
void ProjectWindow::CreateViews() {
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Captions are edited only through the edit key; the committed text arrives as itemChanged.
    tree_->setEditTriggers(QAbstractItemView::EditKeyPressed);
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { treeMenu_->popup(tree_->viewport()->mapToGlobal(at)); });
    // While the code itself rebuilds or reselects the tree these signals are ignored, so the list
    // is filled once afterwards.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!rebuilding_)
            TreeSelectionChanged();
    });
    // Setting data on items already in the tree also emits itemChanged, so changes made while
    // rebuilding are not taken as caption edits.
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (!rebuilding_)
            TreeCaptionEdited(item);
    });

    files_ = new ProjectFileModel(types_, this);
    files_->SetArrowPictures(Arrow(true), Arrow(false));
    selection_ = new QItemSelectionModel(files_, this);
    details_ = new QTreeView(this);
    details_->setRootIsDecorated(false);
    details_->setItemsExpandable(false);
    details_->setUniformRowHeights(true);
    // The view's sort indicator stays off; clicks go to ColumnClicked, which sorts in the model.
    details_->header()->setSectionsClickable(true);
    details_->header()->setSortIndicatorShown(false);
    connect(details_->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ColumnClicked(column); });
    icons_ = new QListView(this);
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setUniformItemSizes(true);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(details_), static_cast<QAbstractItemView*>(icons_)}) {
        view->setModel(files_);
        view->setSelectionModel(selection_);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->setDragDropMode(QAbstractItemView::DropOnly);
        view->viewport()->setAcceptDrops(true);
        view->viewport()->installEventFilter(this);
        view->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            listMenu_->popup(view->viewport()->mapToGlobal(at));
        });
        // A double-click views only a single selected file whose extension IsViewable accepts.
        connect(view, &QAbstractItemView::doubleClicked, this, [this] {
            const std::vector<TFileData*> selected = SelectedEntries();
            if (selected.size() == 1 && IsViewable(UpperExtension(selected.front()->Path)))
                ViewSelected();
        });
    }
    connect(selection_, &QItemSelectionModel::selectionChanged, this,
            [this] { ListSelectionChanged(); });
    // A model reset also refreshes the actions and status for the emptied selection.
    connect(files_, &QAbstractItemModel::modelReset, this, [this] { ListSelectionChanged(); });
    tree_->setAcceptDrops(true);
    tree_->viewport()->setAcceptDrops(true);
    tree_->viewport()->installEventFilter(this);
    tree_->installEventFilter(this);

    // Details come first in the stack and icons second; SetViewStyle chooses between them.
    views_ = new QStackedWidget(this);
    views_->addWidget(details_);
    views_->addWidget(icons_);
    SetViewStyle(ListViewStyle::Details);
    details_->setColumnWidth(0, 200);
    details_->setColumnWidth(1, 70);
    details_->setColumnWidth(2, 140);
    details_->setColumnWidth(3, 140);
}

// Each panel is a sunken label; the third, which holds a single file's role, has a fixed width.
void ProjectWindow::CreateStatusBar() {
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    panels_[2]->setFixedWidth(60);
}

// Checks only the chosen style's action, then either shows the details view or sets up the icon
// view for that style before showing it.
void ProjectWindow::SetViewStyle(ListViewStyle style) {
    for (std::size_t i = 0; i < actions_.styles.size(); ++i)
        actions_.styles[i]->setChecked(static_cast<ListViewStyle>(i) == style);
    switch (style) {
    case ListViewStyle::Details:
        views_->setCurrentWidget(details_);
        return;
    case ListViewStyle::LargeIcons:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(32, 32));
        icons_->setGridSize(QSize(110, 70));
        icons_->setWordWrap(true);
        break;
    case ListViewStyle::SmallIcons:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(16, 16));
        icons_->setGridSize(QSize(160, 22));
        icons_->setWordWrap(false);
        break;
    case ListViewStyle::List:
        icons_->setViewMode(QListView::ListMode);
        icons_->setFlow(QListView::TopToBottom);
        icons_->setWrapping(true);
        icons_->setIconSize(QSize(16, 16));
        // An empty grid size lets list mode size items by their content.
        icons_->setGridSize(QSize());
        break;
    }
    // Re-applied after setViewMode, which can change these settings, so every icon style stays
    // static and drop-only.
    icons_->setMovement(QListView::Static);
    icons_->setDragDropMode(QAbstractItemView::DropOnly);
    views_->setCurrentWidget(icons_);
}

// The root node shows the project name with " [ROOT]" and a drive icon and is not editable; every
// other node is an editable folder. Subfolders are added depth first under the new node.
QTreeWidgetItem* ProjectWindow::AddFolderNode(QTreeWidgetItem* parent, TDirData& folder) {
    QTreeWidgetItem* item = nullptr;
    if (parent) {
        item = new QTreeWidgetItem(parent, {QString::fromStdString(folder.Name)});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setIcon(0, types_.FolderIcon());
    } else {
        item = new QTreeWidgetItem(
            tree_, {QString::fromStdString(project_.ProjName) + QStringLiteral(" [ROOT]")});
        item->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
        rootNode_ = item;
    }
    // This address is what FolderOf and SelectFolder use to find the item again.
    item->setData(0, kFolderRole, QVariant::fromValue(reinterpret_cast<quintptr>(&folder)));
    if (folder.Dirs)
        for (const auto& child : *folder.Dirs)
            AddFolderNode(item, *child);
    return item;
}

void ProjectWindow::NewEmptyRoot() {
    // The list is emptied before the old tree is freed, since its rows point at entries of that
    // tree.
    files_->Clear();
    FreeDirTree(project_.Root);
    project_.Root = std::make_unique<TDirData>();
    RebuildTree();
}

void ProjectWindow::RebuildTree() {
    // The selection is remembered by address before the tree is cleared and is only compared
    // against the new items.
    const TDirData* selected = SelectedFolder();
    rebuilding_ = true;
    files_->Clear();
    tree_->clear();
    // Reset so a project without a root leaves no pointer to a deleted item.
    rootNode_ = nullptr;
    if (project_.Root)
        AddFolderNode(nullptr, *project_.Root);
    rebuilding_ = false;
    // rebuilding_ is cleared first; SelectFolder then lists the folder once itself.
    SelectFolder(selected);
}

void ProjectWindow::ExpandTree() {
    tree_->expandAll();
}

TDirData* ProjectWindow::SelectedFolder() const {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    return selected.isEmpty() ? nullptr : FolderOf(selected.first());
}

// Selects the node of `folder`, or the root when it is not in the tree.
void ProjectWindow::SelectFolder(const TDirData* folder) {
    // With a null folder the loop is skipped and the root is chosen; with an empty tree nothing is
    // selected.
    QTreeWidgetItem* found = rootNode_;
    for (QTreeWidgetItemIterator it(tree_); *it && folder; ++it)
        if (FolderOf(*it) == folder) {
            found = *it;
            break;
        }
    // One listing for the new selection, not one per selection signal.
    const bool wasRebuilding = rebuilding_;
    rebuilding_ = true;
    tree_->clearSelection();
    if (found) {
        tree_->setCurrentItem(found);
        found->setSelected(true);
    }
    // The caller's flag is restored rather than cleared, so a caller that is itself rebuilding
    // keeps its guard.
    rebuilding_ = wasRebuilding;
    // Called directly because the selection signals were muted; it runs even when the same folder
    // stays selected, so the list is read again from disk.
    TreeSelectionChanged();
}

void ProjectWindow::ListSelectedFolder() {
    // With no selected folder the list shows nothing.
    files_->ListFolder(SelectedFolder());
}

// A folder selected: rename for all but the root, removal and
// synchronisation for any; the status shows its name and the list its
// files.
void ProjectWindow::TreeSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    const bool any = !selected.isEmpty();
    actions_.rename->setEnabled(any && selected.first() != rootNode_);
    actions_.removeFolder->setEnabled(any);
    host_.EnableFolderCommands(any);
    if (any)
        ShowStatus({QString::fromStdString(FolderOf(selected.first())->Name)});
    ListSelectedFolder();
}

std::vector<TFileData*> ProjectWindow::SelectedEntries() const {
    // selectedRows counts only rows whose every column is selected, which row selection gives;
    // they come in selection order and are sorted so the entries follow the list.
    QModelIndexList rows = selection_->selectedRows();
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<TFileData*> entries;
    for (const QModelIndex& index : rows)
        if (TFileData* entry = files_->EntryAt(index.row()))
            entries.push_back(entry);
    return entries;
}

void ProjectWindow::SelectEntries(const std::vector<TFileData*>& entries) {
    selection_->clearSelection();
    for (const TFileData* entry : entries) {
        const int row = files_->RowOf(entry);
        // Entries no longer listed give -1 and are skipped; each select emits selectionChanged, so
        // ListSelectionChanged runs once per entry.
        if (row >= 0)
            selection_->select(files_->index(row, 0),
                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// What the selection allows, and the status panels: a summary for
// several files, the publication path, disk path and role for one.
void ProjectWindow::ListSelectionChanged() {
    ProjectWindowActions& a = actions_;
    const std::vector<TFileData*> selected = SelectedEntries();
    // The role and view actions are disabled each time, and only the extension of a single
    // selected file enables some again.
    for (QAction* action :
         {a.setFirstShown, a.firstShownButton, a.setUserDll, a.userDllButton, a.view})
        action->setEnabled(false);
    const bool any = !selected.empty();
    a.removeFiles->setEnabled(any);
    a.removeButton->setEnabled(any);
    host_.EnableFileRemoval(any);
    if (!any)
        return;
    // The view caption returns to its generic text before a single file may set a specific one.
    a.view->setText(QString::fromUtf8(Choose(kViewCaption)));
    if (selected.size() > 1) {
        // For several files the status shows their count and summed Size.
        std::int64_t total = 0;
        for (const TFileData* entry : selected)
            total += entry->Size;
        ShowStatus({QString::fromStdString(FormatMessage(
            FmtSelectionSummary, static_cast<int>(selected.size()), SizeText(total)))});
        return;
    }
    const TFileData& entry = *selected.front();
    const QString extension = UpperExtension(entry.Path);
    // HTML and text files may be first shown and viewed, with the HTML caption when the extension
    // contains "HTM"; a DLL may be the extending DLL; an INI file may only be viewed.
    if (extension == ".HTM" || extension == ".HTML" || extension == ".TXT" ||
        extension == ".TEXT") {
        for (QAction* action : {a.setFirstShown, a.firstShownButton, a.view})
            action->setEnabled(true);
        a.view->setText(QString::fromUtf8(
            Choose(extension.contains("HTM") ? kViewHtmlCaption : kViewTextCaption)));
    } else if (extension == ".DLL") {
        a.setUserDll->setEnabled(true);
        a.userDllButton->setEnabled(true);
    } else if (extension == ".INI") {
        a.view->setEnabled(true);
        a.view->setText(QString::fromUtf8(Choose(kViewIniCaption)));
    }
    const std::string pakPath = PakPathOf(&entry);
    // The role comes from comparing the entry's publication path with the project's two role
    // paths, first-shown checked first; other files leave the third panel empty.
    const QString role = pakPath == project_.FirstShownPakPath ? QStringLiteral("FIRST-SH")
                         : pakPath == project_.UserDllPakPath  ? QStringLiteral("EX-DLL")
                                                               : QString();
    ShowStatus({QString::fromStdString(pakPath + "  " + SizeText(entry.Size)),
                QString::fromStdString(entry.Path), role});
}

void ProjectWindow::ShowStatus(const QStringList& panels) {
    // Texts fill the panels in order; panels beyond the texts are hidden and emptied.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool shown = static_cast<qsizetype>(i) < panels.size();
        panels_[i]->setVisible(shown);
        panels_[i]->setText(shown ? panels[static_cast<qsizetype>(i)] : QString());
    }
    // With three texts the first panel is fixed to its text's width plus 12 pixels, so the path
    // panel gets the rest; otherwise its width limits are lifted.
    if (panels.size() == 3)
        panels_[0]->setFixedWidth(panels_[0]->fontMetrics().horizontalAdvance(panels[0]) + 12);
    else
        panels_[0]->setMinimumWidth(0), panels_[0]->setMaximumWidth(QWIDGETSIZE_MAX);
}

QStringList ProjectWindow::StatusPanels() const {
    QStringList texts;
    // isHidden looks at each panel's own flag, so the texts are read correctly even while the
    // window is not shown.
    for (const QLabel* panel : panels_)
        if (!panel->isHidden())
            texts.push_back(panel->text());
    return texts;
}

void ProjectWindow::ColumnClicked(int column) {
    const auto clicked = static_cast<FileListColumn>(column);
    // The sorted column toggles its direction and another column starts reversed; as the model
    // starts on Name reversed, the first click on Name sorts it unreversed.
    const bool reversed = clicked == files_->SortColumn() ? !files_->SortReversed() : true;
    files_->SortBy(clicked, reversed);
}

void ProjectWindow::Relabel() {
    // Every caption is read again through UiText; kColumnCaptions and kViewStyleCaptions are
    // indexed like the columns and the styles.
    setWindowTitle(UiText(kWindowCaption));
    std::array<QString, kFileListColumns> headers;
    for (int i = 0; i < kFileListColumns; ++i)
        headers[static_cast<std::size_t>(i)] = UiText(kColumnCaptions[static_cast<std::size_t>(i)]);
    files_->SetHeaderTexts(headers);
    ProjectWindowActions& a = actions_;
    a.newFolder->setText(UiText(kNewFolder));
    a.rename->setText(UiText(kRename));
    a.removeFolder->setText(UiText(kRemoveFolder));
    a.setFirstShown->setText(UiText(kSetFirstShown));
    a.setUserDll->setText(UiText(kSetUserDll));
    a.removeFiles->setText(UiText(kRemoveFiles));
    a.viewStyles->setTitle(UiText(kShowListAs));
    for (std::size_t i = 0; i < a.styles.size(); ++i)
        a.styles[i]->setText(UiText(kViewStyleCaptions[i]));
    a.settingsButton->setToolTip(UiText(kSettingsHint));
    a.firstShownButton->setToolTip(UiText(kFirstShownHint));
    a.userDllButton->setToolTip(UiText(kUserDllHint));
    a.removeButton->setToolTip(UiText(kRemoveFileHint));
    // The root node's caption is rebuilt so it follows the project name.
    if (rootNode_)
        rootNode_->setText(0,
                           QString::fromStdString(project_.ProjName) + QStringLiteral(" [ROOT]"));
}

void ProjectWindow::showEvent(QShowEvent* event) {
    // Texts are refreshed on each show, and focus goes to the tree once shown.
    Relabel();
    QWidget::showEvent(event);
    tree_->setFocus();
}

// The window's own close button only minimises it; the main window
// closes it for good when the project closes.
void ProjectWindow::closeEvent(QCloseEvent* event) {
    // Only while the host closes the window is the event accepted.
    if (host_.ClosingProjectWindow()) {
        event->accept();
        return;
    }
    event->ignore();
    // Inside an MDI area the surrounding frame is minimised rather than the widget within it.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->showMinimized();
    else
        showMinimized();
}
