/*
 * Builds the folder tree lazily: the top node lists the file system root, the home folder and
 * mounted device volumes, and each folder's subfolders are read only when it is first expanded or
 * walked through. Every item stores its full path in `kPathRole` and a "children read" flag in
 * `kFilledRole`. `OpenFolder` finds the best top folder for a path and walks down level by level,
 * filling each level as it goes. `Reload` rebuilds from scratch while keeping the selection and
 * the caption of the top node.
 */
#include "project_ui/disk_folder_tree.h"

#include "project_ui/disk_drag_data.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;

QString PathOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kPathRole).toString() : QString();
}

// The root needs its own case because "/" plus "/" would be "//". The other check requires a
// separator, so "/data/a" holds "/data/a/x" but not "/data/ab".
bool IsBelow(const QString& folder, const QString& path) {
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

DiskFolderTree::DiskFolderTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { FillChildren(item); });
    FillDrives();
}

QTreeWidgetItem* DiskFolderTree::AddFolder(QTreeWidgetItem* parent, const QString& caption,
                                           const QString& path) {
    // The child indicator is shown before the folder has been read, so every folder can be
    // expanded; `FillChildren` removes it when no subfolders turn up.
    static const QIcon folderIcon = QFileIconProvider().icon(QAbstractFileIconProvider::Folder);
    auto* item = new QTreeWidgetItem(parent, {caption});
    item->setData(0, kPathRole, path);
    item->setIcon(0, folderIcon);
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// The root of the file system, the home folder and every mounted volume
// on a device of its own (pseudo file systems left out).
void DiskFolderTree::FillDrives() {
    clear();
    drives_ = new QTreeWidgetItem(this, {QString::fromLatin1(kDrivesPath)});
    drives_->setData(0, kPathRole, QString::fromLatin1(kDrivesPath));
    drives_->setData(0, kFilledRole, true);
    drives_->setIcon(0, QFileIconProvider().icon(QAbstractFileIconProvider::Computer));
    // The file system root comes first and the home folder second, before any mounted volumes.
    AddFolder(drives_, QStringLiteral("/"), QStringLiteral("/"));
    const QString home = QDir::homePath();
    AddFolder(drives_, QDir(home).dirName() + QStringLiteral(" (") + home + QLatin1Char(')'), home);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Entries are skipped when the volume is not valid or ready, when it is the root already
        // added, when its device is not under "/dev/", or when it is mounted under "/boot".
        if (!volume.isValid() || !volume.isReady() || root == QLatin1String("/") ||
            !volume.device().startsWith("/dev/") || root.startsWith(QLatin1String("/boot")))
            continue;
        const QString name = volume.displayName();
        // The caption is the root path alone when the display name equals it; otherwise it is
        // "name (root)".
        AddFolder(drives_,
                  name == root ? root : name + QStringLiteral(" (") + root + QLatin1Char(')'),
                  root);
    }
    drives_->setExpanded(true);
}

void DiskFolderTree::FillChildren(QTreeWidgetItem* item) {
    if (!item || item->data(0, kFilledRole).toBool())
        return;
    // The item is marked as read before its folders are listed, so a later expand will not add
    // them a second time.
    item->setData(0, kFilledRole, true);
    const QDir dir(PathOf(item));
    const QFileInfoList folders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& folder : folders)
        AddFolder(item, folder.fileName(), folder.absoluteFilePath());
    if (folders.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

QString DiskFolderTree::SelectedPath() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : PathOf(selected.first());
}

bool DiskFolderTree::OpenFolder(const QString& wanted) {
    const QString path = QDir::cleanPath(QFileInfo(wanted).absoluteFilePath());
    if (!QFileInfo(path).isDir())
        return false;
    // The top folder that holds the path most closely (home before "/").
    QTreeWidgetItem* item = nullptr;
    for (int i = 0; i < drives_->childCount(); ++i) {
        QTreeWidgetItem* top = drives_->child(i);
        // The longest matching top path wins. For a path under the home folder, both "/" and the
        // home folder match, and home is chosen.
        if (IsBelow(PathOf(top), path) && (!item || PathOf(top).size() > PathOf(item).size()))
            item = top;
    }
    if (!item)
        return false;
    // If no child holds the path at some level, for example a folder the listing did not return,
    // the walk stops at the deepest folder reached. That folder is selected and true is still
    // returned.
    while (PathOf(item) != path) {
        FillChildren(item);
        item->setExpanded(true);
        QTreeWidgetItem* next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (IsBelow(PathOf(item->child(i)), path))
                next = item->child(i);
        if (!next)
            break;
        item = next;
    }
    setCurrentItem(item);
    scrollToItem(item);
    return true;
}

void DiskFolderTree::Reload() {
    const QString selected = SelectedPath();
    // `FillDrives` resets the top node's caption to `kDrivesPath`, so the translated caption is
    // saved here and put back afterwards.
    const QString caption = drives_->text(0);
    FillDrives();
    drives_->setText(0, caption);
    // When the old selection cannot be opened again, such as the "Drives" node itself or a folder
    // that is gone, the top node is selected.
    if (!OpenFolder(selected))
        setCurrentItem(drives_);
}

void DiskFolderTree::SetDrivesCaption(const QString& caption) {
    drives_->setText(0, caption);
}

QStringList DiskFolderTree::mimeTypes() const {
    return {QString::fromLatin1(kDiskItemsMimeType), QStringLiteral("text/uri-list")};
}

QMimeData* DiskFolderTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    DiskDrag drag;
    drag.source = DiskDragSource::FolderTree;
    for (const QTreeWidgetItem* item : items)
        drag.items.push_back({QFileInfo(PathOf(item)).fileName(), PathOf(item), true, {}, {}});
    return EncodeDiskDrag(drag);
}
