/*
 * Serves one folder's file entries as a five-column table model. ListFolder rebuilds the rows,
 * refreshing each entry's size and date from disk and sorting them. Each entry's Item field points
 * back at its row, so RowOf finds a row without searching. Every step that reorders rows_ rewrites
 * those pointers. SortBy keeps persistent indexes, and so the view's selection, on the same
 * entries across a reorder. data and headerData serve texts, icons, alignment and the sort arrow.
 */
#include "project_ui/project_file_model.h"

#include "project_ui/file_type_cache.h"

#include "model/admission_filters.h"
#include "model/project_model.h"
#include "texts/messages.h"

#include <algorithm>

ProjectFileModel::ProjectFileModel(FileTypeCache& types, QObject* parent)
    : QAbstractTableModel(parent), types_(types) {}

// The entry's size and date come fresh from disk; a file that is gone
// keeps its row, with size 0, no date and the not-found mark as its type.
ProjectFileModel::Row ProjectFileModel::MakeRow(TFileData& entry) {
    const TMyFileInfo details = GetFileDetails(entry.Path);
    entry.Size = details.Size;
    entry.Date = details.Date;
    // The found flag comes from the date alone: an empty date means the file was not found.
    return {&entry, &types_.TypeOf(entry.Name), !details.Date.empty()};
}

std::string ProjectFileModel::SortText(const Row& row, FileListColumn column) const {
    switch (column) {
    case FileListColumn::Name:
        return row.entry->Name;
    case FileListColumn::Size:
        return SizeText(row.entry->Size);
    case FileListColumn::Type:
        return row.found ? row.type->nameText : MsgNotFoundMark;
    case FileListColumn::Added:
        return row.entry->Added;
    case FileListColumn::Changed:
        // Changed, and any value outside the enum, falls through to the entry's disk date.
        break;
    }
    return row.entry->Date;
}

void ProjectFileModel::ListFolder(TDirData* folder) {
    beginResetModel();
    // Clears the back pointers of the old rows before they are destroyed, so entries that are no
    // longer listed do not point into freed memory.
    for (Row& row : rows_)
        row.entry->Item = nullptr;
    rows_.clear();
    folder_ = folder;
    if (folder && folder->Files) {
        // Reserving first means push_back never reallocates, so each &rows_.back() stored in Item
        // stays valid until SortRows reorders the rows.
        rows_.reserve(folder->Files->size());
        for (const auto& entry : *folder->Files) {
            rows_.push_back(MakeRow(*entry));
            entry->Item = &rows_.back();
        }
        SortRows();
    }
    endResetModel();
}

// A stable sort: rows that compare equal keep the folder's order.
void ProjectFileModel::SortRows() {
    // Keys are built once per row rather than once per comparison.
    std::vector<ListSortKey> keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_)
        keys.push_back(MakeListSortKey(sortColumn_, SortText(row, sortColumn_)));
    std::vector<std::size_t> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts row indices rather than rows, and then moves each row once into its new place.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CompareListKeys(sortColumn_, keys[a], keys[b], sortReversed_) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
    // Moving the rows changed their addresses, so each entry's Item is pointed at its row again.
    for (Row& row : rows_)
        row.entry->Item = &row;
}

// Stores the new order first, because SortRows and headerData both read it.
void ProjectFileModel::SortBy(FileListColumn column, bool reversed) {
    sortColumn_ = column;
    sortReversed_ = reversed;
    emit layoutAboutToBeChanged();
    // Persistent indexes are recorded by entry before the sort and mapped back through RowOf
    // afterwards, so a selected entry stays selected at its new row.
    const QModelIndexList before = persistentIndexList();
    std::vector<TFileData*> entries;
    for (const QModelIndex& index : before)
        entries.push_back(EntryAt(index.row()));
    SortRows();
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(RowOf(entries[static_cast<std::size_t>(i)]), before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
    // Signals a header change so the view picks up the arrow moving to the new sort column.
    emit headerDataChanged(Qt::Horizontal, 0, kFileListColumns - 1);
}

TFileData* ProjectFileModel::EntryAt(int row) const {
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    return rows_[static_cast<std::size_t>(row)].entry;
}

// Gives -1 for a null entry, a missing back pointer, or a pointer outside rows_, such as a row of
// another model.
int ProjectFileModel::RowOf(const TFileData* entry) const {
    if (!entry || !entry->Item)
        return -1;
    const Row* row = static_cast<const Row*>(entry->Item);
    if (rows_.empty() || row < rows_.data() || row >= rows_.data() + rows_.size())
        return -1;
    return static_cast<int>(row - rows_.data());
}

QString ProjectFileModel::Text(int row, FileListColumn column) const {
    const Row& r = rows_.at(static_cast<std::size_t>(row));
    // A found file shows its type's display name, and everything else shows the same text used for
    // sorting.
    if (column == FileListColumn::Type && r.found)
        return r.type->name;
    return QString::fromStdString(SortText(r, column));
}

void ProjectFileModel::SetHeaderTexts(const std::array<QString, kFileListColumns>& texts) {
    headers_ = texts;
    emit headerDataChanged(Qt::Horizontal, 0, kFileListColumns - 1);
}

void ProjectFileModel::SetArrowPictures(const QIcon& up, const QIcon& down) {
    upArrow_ = up;
    downArrow_ = down;
}

int ProjectFileModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProjectFileModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFileListColumns;
}

QVariant ProjectFileModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size()))
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Text(index.row(), static_cast<FileListColumn>(index.column()));
    case Qt::DecorationRole:
        // Only the name column shows the type icon, and only the size column is right-aligned.
        return index.column() == 0 ? QVariant(row.type->icon) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

// The sorted column shows the "up" arrow while the order is reversed and
// the "down" arrow otherwise.
QVariant ProjectFileModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kFileListColumns)
        return {};
    if (role == Qt::DisplayRole)
        return headers_[section];
    if (role == Qt::DecorationRole && section == static_cast<int>(sortColumn_))
        return sortReversed_ ? upArrow_ : downArrow_;
    if (role == Qt::TextAlignmentRole && section == 1)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// Drops are accepted on every item and on the empty area, which reaches this with an invalid
// index.
Qt::ItemFlags ProjectFileModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
}
