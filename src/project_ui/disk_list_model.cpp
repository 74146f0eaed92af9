/*
 * Puts folders before files in the file system model, sorted case-insensitively by name, and
 * shapes what the list views show and drag. The name column can hide file extensions, the size
 * column is formatted by `SizeText`, and items can be dragged but not edited or dropped onto.
 * `PathAt` and `IsFolder` read column 0 of any index, so callers may pass an index from any
 * column.
 */
#include "project_ui/disk_list_model.h"

#include "project_ui/disk_drag_data.h"
#include "project_ui/file_list_rules.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QSet>

DiskListModel::DiskListModel(QFileSystemModel& files, QObject* parent)
    : QSortFilterProxyModel(parent), files_(files) {
    setSourceModel(&files);
    // With dynamic sorting, rows that the file system model adds or changes are re-sorted as they
    // arrive.
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0);
}

bool DiskListModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const bool leftFolder = files_.isDir(left), rightFolder = files_.isDir(right);
    // A folder sorts before any file; for example, folder "b" comes before file "A.txt".
    if (leftFolder != rightFolder)
        return leftFolder;
    return QString::compare(files_.fileName(left), files_.fileName(right), Qt::CaseInsensitive) < 0;
}

void DiskListModel::SetHideExtensions(bool hide) {
    if (hide == hideExtensions_)
        return;
    hideExtensions_ = hide;
    // Only column 0's display text depends on this setting, so only that column is reported as
    // changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
}

QString DiskListModel::PathAt(const QModelIndex& index) const {
    return files_.filePath(mapToSource(index.siblingAtColumn(0)));
}

bool DiskListModel::IsFolder(const QModelIndex& index) const {
    return files_.isDir(mapToSource(index.siblingAtColumn(0)));
}

// Only the shown name loses its extension; paths and drags keep it.
QVariant DiskListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.column() == 0 && hideExtensions_ && !IsFolder(index))
        return QFileInfo(PathAt(index)).completeBaseName();
    if (role == Qt::DisplayRole && index.column() == 1 && !IsFolder(index))
        return QString::fromStdString(SizeText(files_.size(mapToSource(index))));
    return QSortFilterProxyModel::data(index, role);
}

Qt::ItemFlags DiskListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QSortFilterProxyModel::flags(index);
    result &= ~(Qt::ItemIsEditable | Qt::ItemIsDropEnabled);
    if (index.isValid())
        result |= Qt::ItemIsDragEnabled;
    return result;
}

QStringList DiskListModel::mimeTypes() const {
    return {QString::fromLatin1(kDiskItemsMimeType), QStringLiteral("text/uri-list")};
}

QMimeData* DiskListModel::mimeData(const QModelIndexList& indexes) const {
    DiskDrag drag;
    drag.source = DiskDragSource::FileList;
    QSet<int> rows;
    for (const QModelIndex& index : indexes) {
        // A selection of whole rows passes one index per column, so each row is added only once.
        if (rows.contains(index.row()))
            continue;
        rows.insert(index.row());
        const QString path = PathAt(index);
        const bool folder = IsFolder(index);
        // A folder's size text is a single space; a file takes the size and date texts the list
        // shows in columns 1 and 2.
        drag.items.push_back({QFileInfo(path).fileName(), path, folder,
                              folder ? QStringLiteral(" ")
                                     : data(index.siblingAtColumn(1), Qt::DisplayRole).toString(),
                              data(index.siblingAtColumn(2), Qt::DisplayRole).toString()});
    }
    return EncodeDiskDrag(drag);
}
