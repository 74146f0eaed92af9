/*
 * Hosts a small file browser whose folder tree drives a shared file list, with cut, copy and paste
 * of real files. The tree's current item picks the folder: `ShowTreeSelection` points the
 * `QFileSystemModel` at it and roots both list views, which share one proxy model and one
 * selection model, at it. Cut and copy only remember the selected paths, and `Paste` hands them to
 * `TransferItems` with a confirmation callback, then reports failures and reloads the tree. The
 * constructor's order matters: the toolbar actions, views and models must exist before the first
 * folder filter, button update and relabel touch them.
 */
#include "project_ui/disk_files_window.h"

#include "project_ui/disk_drag_data.h"
#include "project_ui/disk_file_transfer.h"
#include "project_ui/disk_folder_tree.h"
#include "project_ui/disk_list_model.h"
#include "project_ui/ui_text.h"

#include "model/notifier.h"
#include "texts/messages.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const BiText kCaption{"Soubory na disku", "Files on disc"};
const BiText kMapDrive{"Připojit síťovou jednotku", "Connect net drive"};
const BiText kDisconnect{"Odpojit síťovou jednotku", "Disconnect net drive"};
const BiText kNoNetworkDrives{"síťové jednotky připojuje systém",
                              "network drives are mounted by the system"};
const BiText kLevelUp{"Přejít o úroveň výše", "Go one level up"};
const BiText kRefresh{"Obnovit", "Refresh"};
const BiText kShowFolders{"Zobrazovat složky", "Show folders"};
const BiText kHideExtensions{"Skrýt přípony souborů", "Hide file's extensions"};
const BiText kCut{"Vyjmout", "Cut"};
const BiText kCopy{"Kopírovat", "Copy"};
const BiText kPaste{"Vložit", "Paste"};
const BiText kViewStyle{"Způsob zobrazení", "Select View Style|"};
const BiText kFind{"Najít soubor / složku", "Find files / folders"};
const BiText kFindPlaceholder{"Část jména souboru nebo složky", "Part of a file or folder name"};
const BiText kDrives{"Jednotky", "Drives"};
const BiText kOverwrite{"Soubor\n%s\nuž existuje. Přepsat ho?",
                        "File\n%s\nalready exists. Replace it?"};
const BiText kPasteFailed{"Tyto položky se nepodařilo vložit:", "These items could not be pasted:"};

// A hint "tip|status" shows its first part as tooltip and its second in
// the main window's status bar; a hint without a bar serves as both.
void SetHint(QAction* action, const BiText& hint, const QString& extra = {}) {
    const QString text = UiText(hint);
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QString tip = bar < 0 ? text : text.left(bar);
    action->setToolTip(extra.isEmpty() ? tip
                                       : tip + QStringLiteral(" (") + extra + QLatin1Char(')'));
    action->setStatusTip(bar < 0 ? text : text.mid(bar + 1));
}

} // namespace

// Selecting the first top-level item (the "Drives" node) fires `currentItemChanged`, which is
// connected in `CreateViews`, so the list starts out empty. `SetShowFolders` and `UpdateButtons`
// need both the toolbar actions and the models, so they come after both Create calls.
DiskFilesWindow::DiskFilesWindow(Notifier& messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
    setObjectName(QStringLiteral("diskFilesWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    CreateToolBar();
    CreateViews();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(find_);
    auto* split = new QSplitter(this);
    split->addWidget(tree_);
    split->addWidget(views_);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    startFolder_ = QDir::homePath();
    tree_->setCurrentItem(tree_->topLevelItem(0));
    SetShowFolders(true);
    UpdateButtons();
    Relabel();
}

// The tree and the list go one after the other; neither may follow the
// other's signals meanwhile.
DiskFilesWindow::~DiskFilesWindow() {
    // Child widgets are destroyed after this body, while `this` is no longer a whole window;
    // cutting these connections first keeps their signals from reaching its slots.
    disconnect(tree_, nullptr, this, nullptr);
    disconnect(selection_, nullptr, this, nullptr);
}

void DiskFilesWindow::CreateToolBar() {
    DiskFilesActions& a = actions_;
    toolBar_ = new QToolBar(this);
    toolBar_->setIconSize(QSize(20, 20));
    const QStyle* s = style();
    auto add = [this](QStyle::StandardPixmap picture) {
        return toolBar_->addAction(style()->standardIcon(picture), QString());
    };
    // The network drive actions stay disabled; their tooltip in `Relabel` says why.
    a.mapDrive = add(QStyle::SP_DriveNetIcon);
    a.disconnect = add(QStyle::SP_DialogCloseButton);
    a.mapDrive->setEnabled(false);
    a.disconnect->setEnabled(false);
    toolBar_->addSeparator();
    a.levelUp = add(QStyle::SP_FileDialogToParent);
    a.refresh = add(QStyle::SP_BrowserReload);
    a.showFolders = add(QStyle::SP_DirIcon);
    a.showFolders->setCheckable(true);
    a.hideExtensions = add(QStyle::SP_FileIcon);
    a.hideExtensions->setCheckable(true);
    toolBar_->addSeparator();
    a.cut = toolBar_->addAction(
        QIcon::fromTheme(QStringLiteral("edit-cut"), s->standardIcon(QStyle::SP_TrashIcon)),
        QString());
    a.copy = toolBar_->addAction(
        QIcon::fromTheme(QStringLiteral("edit-copy"), s->standardIcon(QStyle::SP_FileLinkIcon)),
        QString());
    a.paste = toolBar_->addAction(QIcon::fromTheme(QStringLiteral("edit-paste"),
                                                   s->standardIcon(QStyle::SP_DialogSaveButton)),
                                  QString());
    toolBar_->addSeparator();
    a.viewStyle = add(QStyle::SP_FileDialogDetailedView);
    auto* styles = new QMenu(this);
    // The menu item at index i selects `DiskViewStyle` i + 1, because the enum starts at 1: index
    // 0 gives LargeIcons and index 3 gives Details.
    const char* styleNames[] = {"Large Icons", "Small Icons", "List", "Details"};
    for (int i = 0; i < 4; ++i) {
        a.styles[static_cast<std::size_t>(i)] =
            styles->addAction(QString::fromLatin1(styleNames[i]));
        const auto style = static_cast<DiskViewStyle>(i + 1);
        connect(a.styles[static_cast<std::size_t>(i)], &QAction::triggered, this,
                [this, style] { SetViewStyle(style); });
    }
    a.viewStyle->setMenu(styles);
    // With InstantPopup, clicking the button opens the style menu at once rather than triggering
    // the action.
    if (auto* button = qobject_cast<QToolButton*>(toolBar_->widgetForAction(a.viewStyle)))
        button->setPopupMode(QToolButton::InstantPopup);
    toolBar_->addSeparator();
    a.find = add(QStyle::SP_FileDialogContentsView);
    a.find->setCheckable(true);

    connect(a.levelUp, &QAction::triggered, this, [this] { LevelUp(); });
    connect(a.refresh, &QAction::triggered, this, [this] { Refresh(); });
    connect(a.showFolders, &QAction::toggled, this, [this](bool on) { SetShowFolders(on); });
    connect(a.hideExtensions, &QAction::toggled, this,
            [this](bool on) { list_->SetHideExtensions(on); });
    connect(a.cut, &QAction::triggered, this, [this] { CutSelection(); });
    connect(a.copy, &QAction::triggered, this, [this] { CopySelection(); });
    connect(a.paste, &QAction::triggered, this, [this] { Paste(); });
    // Hiding the find bar also clears it, and clearing fires `textChanged`, which removes the name
    // filter.
    connect(a.find, &QAction::toggled, this, [this](bool on) {
        find_->setVisible(on);
        if (on)
            find_->setFocus();
        else
            find_->clear();
    });
}

void DiskFilesWindow::CreateViews() {
    tree_ = new DiskFolderTree(this);
    // Non-matching names are hidden rather than shown greyed out, and the model keeps watching the
    // folder so the list follows changes on disk.
    files_ = new QFileSystemModel(this);
    files_->setReadOnly(true);
    files_->setNameFilterDisables(false);
    files_->setOption(QFileSystemModel::DontWatchForChanges, false);
    list_ = new DiskListModel(*files_, this);
    selection_ = new QItemSelectionModel(list_, this);
    icons_ = new QListView(this);
    details_ = new QTreeView(this);
    details_->setRootIsDecorated(false);
    details_->setItemsExpandable(false);
    details_->setSortingEnabled(false);
    // Both views share the same proxy model and selection model, so switching the view style keeps
    // the selection. Drags only go out, as copies by default, and items cannot be renamed in
    // place.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(icons_), static_cast<QAbstractItemView*>(details_)}) {
        view->setModel(list_);
        view->setSelectionModel(selection_);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setDragEnabled(true);
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setDefaultDropAction(Qt::CopyAction);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        connect(view, &QAbstractItemView::doubleClicked, this,
                [this](const QModelIndex& index) { OpenListItem(index); });
    }
    views_ = new QStackedWidget(this);
    views_->addWidget(icons_);
    views_->addWidget(details_);
    SetViewStyle(DiskViewStyle::Details);
    find_ = new QLineEdit(this);
    find_->setClearButtonEnabled(true);
    find_->hide();
    connect(find_, &QLineEdit::textChanged, this,
            [this](const QString& text) { SetNameFilter(text); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { ShowTreeSelection(); });
    connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] { UpdateButtons(); });
}

void DiskFilesWindow::SetViewStyle(DiskViewStyle style) {
    switch (style) {
    case DiskViewStyle::LargeIcons:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(32, 32));
        icons_->setGridSize(QSize(96, 64));
        break;
    case DiskViewStyle::SmallIcons:
        icons_->setViewMode(QListView::IconMode);
        icons_->setIconSize(QSize(16, 16));
        icons_->setGridSize(QSize(140, 24));
        break;
    case DiskViewStyle::List:
        icons_->setViewMode(QListView::ListMode);
        icons_->setFlow(QListView::TopToBottom);
        icons_->setWrapping(true);
        icons_->setIconSize(QSize(16, 16));
        // An empty size removes the grid left over from the icon modes.
        icons_->setGridSize(QSize());
        break;
    // Details shows a different widget, so it returns before the icon view settings below, which
    // apply only to the three icon styles.
    case DiskViewStyle::Details:
        views_->setCurrentWidget(details_);
        return;
    }
    icons_->setMovement(QListView::Static);
    icons_->setResizeMode(QListView::Adjust);
    icons_->setDragEnabled(true);
    views_->setCurrentWidget(icons_);
}

// The list follows the tree; "Drives" lists nothing of its own.
void DiskFilesWindow::ShowTreeSelection() {
    const QString path = tree_->SelectedPath();
    // `setRootPath` starts reading the folder in the background and gives its source index, which
    // is mapped into the proxy for the views. The selection is cleared because its rows belong to
    // the folder shown before.
    listFolder_ = path == QLatin1String(kDrivesPath) ? QString() : path;
    // Above "/" the file system model holds just the root folder.
    const QModelIndex root = listFolder_.isEmpty()
                                 ? QModelIndex()
                                 : list_->mapFromSource(files_->setRootPath(listFolder_));
    icons_->setRootIndex(root);
    details_->setRootIndex(root);
    selection_->clearSelection();
    UpdateButtons();
}

void DiskFilesWindow::OpenListItem(const QModelIndex& index) {
    if (index.isValid() && list_->IsFolder(index))
        OpenFolder(list_->PathAt(index));
}

QString DiskFilesWindow::SelectedPath() const {
    return tree_->SelectedPath();
}

void DiskFilesWindow::OpenFolder(const QString& path) {
    tree_->OpenFolder(path);
}

// Level up is possible below "Drives"; cut and copy need a selection in
// the list; paste waits for a cut or copy.
void DiskFilesWindow::UpdateButtons() {
    const QTreeWidgetItem* current = tree_->currentItem();
    // Only the "Drives" node has no parent, so Level up is disabled there alone.
    actions_.levelUp->setEnabled(current && current->parent());
    const bool any = !selection_->selectedRows().isEmpty();
    actions_.cut->setEnabled(any);
    actions_.copy->setEnabled(any);
    actions_.paste->setEnabled(pastePending_);
}

void DiskFilesWindow::LevelUp() {
    QTreeWidgetItem* current = tree_->currentItem();
    // Changing the current item fires `currentItemChanged`, which shows the parent folder in the
    // list.
    if (current && current->parent())
        tree_->setCurrentItem(current->parent());
    UpdateButtons();
}

void DiskFilesWindow::Refresh() {
    tree_->Reload();
    // Checking the action while `SetShowFolders` runs would be harmless, because that function
    // blocks the action's signals while it sets the check itself.
    actions_.showFolders->setChecked(true);
    SetShowFolders(true);
    ShowTreeSelection();
}

void DiskFilesWindow::SetShowFolders(bool show) {
    // Without the blocker, `setChecked` would emit `toggled`, whose slot calls this function
    // again.
    const QSignalBlocker quiet(actions_.showFolders);
    actions_.showFolders->setChecked(show);
    // Hidden and system entries are always listed, and the dot entries never are. Folders appear
    // only when `show` is true.
    QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (show)
        filter |= QDir::AllDirs;
    files_->setFilter(filter);
}

void DiskFilesWindow::SetNameFilter(const QString& text) {
    const QString part = text.trimmed();
    // Typing "rep" filters on "*rep*", so any name containing it matches. Blank or all-space text
    // removes the filter.
    files_->setNameFilters(
        part.isEmpty() ? QStringList() : QStringList{QLatin1Char('*') + part + QLatin1Char('*')});
}

QStringList DiskFilesWindow::SelectedListPaths() const {
    QModelIndexList rows = selection_->selectedRows();
    // `selectedRows` does not necessarily come back in list order, so the rows are sorted by row
    // number.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : rows)
        paths.push_back(list_->PathAt(index));
    return paths;
}

void DiskFilesWindow::SelectListPaths(const QStringList& paths) {
    selection_->clearSelection();
    for (const QString& path : paths) {
        // A path that is not in the list, or that the name filter hides, maps to an invalid index
        // and is skipped.
        const QModelIndex index = list_->mapFromSource(files_->index(path));
        if (index.isValid())
            selection_->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QMimeData* DiskFilesWindow::ListDragData() const {
    QModelIndexList rows = selection_->selectedRows();
    // The rows are sorted as in `SelectedListPaths`, so the drag lists the items in the order the
    // list shows them.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    return list_->mimeData(rows);
}

QMimeData* DiskFilesWindow::TreeDragData() const {
    DiskDrag drag;
    drag.source = DiskDragSource::FolderTree;
    const QString path = SelectedPath();
    // The tree's selection is one folder, so the drag holds one folder item with no size or date
    // text.
    drag.items.push_back({QFileInfo(path).fileName(), path, true, {}, {}});
    return EncodeDiskDrag(drag);
}

bool DiskFilesWindow::WaitForListing(int milliseconds) const {
    const QModelIndex root = files_->index(listFolder_);
    // There is nothing to wait for when "Drives" is shown or when the folder has rows and nothing
    // left to fetch.
    if (listFolder_.isEmpty() || (files_->rowCount(root) > 0 && !files_->canFetchMore(root)))
        return true;
    // A local event loop runs until the model reports this folder as loaded, compared after
    // `cleanPath`, or until the timeout. An empty folder therefore returns false even once it has
    // been read.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    connect(files_, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& loaded) {
        if (QDir::cleanPath(loaded) == QDir::cleanPath(listFolder_))
            loop.quit();
    });
    loop.exec();
    return files_->rowCount(root) > 0;
}

void DiskFilesWindow::Remember(bool copy) {
    remembered_ = SelectedListPaths();
    // With an empty selection nothing changes, and any earlier cut or copy stays ready to paste.
    if (remembered_.isEmpty())
        return;
    rememberedForCopy_ = copy;
    pastePending_ = true;
    UpdateButtons();
}

// Every failure is named; an existing file is replaced only when the user
// says so.
void DiskFilesWindow::Paste() {
    // Pasting while "Drives" is shown does nothing and keeps the remembered items for a later
    // paste into a real folder.
    if (!pastePending_ || listFolder_.isEmpty())
        return;
    std::vector<std::string> sources;
    for (const QString& path : remembered_)
        sources.push_back(path.toStdString());
    const auto confirm = [this](const std::string& target) {
        QString text = UiText(kOverwrite);
        // The `%s` in the message is replaced by the full target path.
        text.replace(QStringLiteral("%s"), QString::fromStdString(target));
        return messages_.Ask(MsgConfirmCaption, text.toStdString(), MsgIcon::Warning,
                             MsgButtons::YesNo) == MsgAnswer::Yes;
    };
    const TransferOutcome outcome =
        TransferItems(sources, listFolder_.toStdString(),
                      rememberedForCopy_ ? TransferMode::Copy : TransferMode::Move, confirm);
    // The remembered items are dropped after every paste, copy or move alike, so pasting again
    // needs a new cut or copy.
    pastePending_ = false;
    remembered_.clear();
    if (!outcome.problems.empty()) {
        std::string text = UiText(kPasteFailed).toStdString();
        // Each failure adds one line of the form "path: reason" below the heading.
        for (const TransferProblem& problem : outcome.problems)
            text += "\n" + problem.path + ": " + problem.reason;
        messages_.Show(MsgErrorCaption, text, MsgIcon::Error);
    }
    // The tree is reloaded so that pasted folders appear in it; the reload keeps the tree's
    // selection.
    tree_->Reload();
    UpdateButtons();
}

void DiskFilesWindow::Relabel() {
    setWindowTitle(UiText(kCaption));
    DiskFilesActions& a = actions_;
    const QString none = UiText(kNoNetworkDrives);
    SetHint(a.mapDrive, kMapDrive, none);
    SetHint(a.disconnect, kDisconnect, none);
    SetHint(a.levelUp, kLevelUp);
    SetHint(a.refresh, kRefresh);
    SetHint(a.showFolders, kShowFolders);
    SetHint(a.hideExtensions, kHideExtensions);
    SetHint(a.cut, kCut);
    SetHint(a.copy, kCopy);
    SetHint(a.paste, kPaste);
    SetHint(a.viewStyle, kViewStyle);
    SetHint(a.find, kFind);
    find_->setPlaceholderText(UiText(kFindPlaceholder));
    tree_->SetDrivesCaption(UiText(kDrives));
}

// Each showing relabels and opens the starting folder, unless it is the
// one opened last time (the author's own browsing is kept).
void DiskFilesWindow::showEvent(QShowEvent* event) {
    Relabel();
    QWidget::showEvent(event);
    // If the start folder cannot be opened, because it is not an existing folder or lies under no
    // top folder, the home folder is opened instead.
    if (startFolder_ != openedStart_) {
        openedStart_ = startFolder_;
        if (!tree_->OpenFolder(startFolder_))
            tree_->OpenFolder(QDir::homePath());
    }
}
