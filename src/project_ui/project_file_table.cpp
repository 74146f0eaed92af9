/*
 * Presents FileListRow records as a flat table model for the file list's view. SetRows and
 * DropRows replace the records inside a model reset, and CellText builds each cell's text on
 * request, both for painting through data and for the keys SortBy compares. SortBy reorders the
 * records and remaps the view's persistent indexes so the selection stays on the same entries; the
 * mutable type cache serves type names and icons from const methods.
 */
#include "project_ui/project_file_table.h"

#include "texts/messages.h"
#include <algorithm>
#include <numeric>

ProjectFileTable::ProjectFileTable(QObject* parent) : QAbstractTableModel(parent) {}

void ProjectFileTable::SetRows(std::vector<FileListRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ProjectFileTable::DropRows(const RowSelection& selected) {
    beginResetModel();
    std::vector<FileListRow> kept;
    kept.reserve(rows_.size());
    // `selected` is read by current row position; rows past its end count as unselected and are
    // kept.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (i >= selected.size() || !selected[i])
            kept.push_back(std::move(rows_[i]));
    rows_ = std::move(kept);
    endResetModel();
}

std::string ProjectFileTable::CellText(int row, FileListColumn column) const {
    // The row must be in range and its Entry non-null; neither is checked here.
    const FileListRow& r = rows_[static_cast<std::size_t>(row)];
    const TFileData& entry = *r.Entry;
    switch (column) {
    case FileListColumn::Name:
        return r.Caption;
    case FileListColumn::Size:
        // A file missing on disk has no size; "?" reads back as -1.
        return IsMissingOnDisk(entry) ? "? KB" : SizeText(entry.Size);
    case FileListColumn::Type:
        return IsMissingOnDisk(entry) ? MsgNotFoundMark : types_.TypeOf(entry.Name).nameText;
    case FileListColumn::Added:
        return entry.Added;
    case FileListColumn::Changed:
        break;
    }
    // Changed, and any column value outside the enum, shows the disk date.
    return entry.Date;
}

void ProjectFileTable::SortBy(FileListColumn column, bool reversed) {
    // Each row's key is built once here, so the comparisons below do not rebuild cell texts.
    std::vector<ListSortKey> keys(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        keys[i] = MakeListSortKey(column, CellText(static_cast<int>(i), column));
    std::vector<std::size_t> order(rows_.size());
    // `order` ends as old row indices in their new order; stable_sort leaves rows with equal keys
    // in their present order.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CompareListKeys(column, keys[a], keys[b], reversed) < 0;
    });

    // The signal must come before the records move so views can save their state against the old
    // rows.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPlace(rows_.size());
    std::vector<FileListRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        // newPlace inverts order: with order [2, 0, 1], old row 2 goes to 0, row 0 to 1 and row 1
        // to 2.
        newPlace[order[place]] = static_cast<int>(place);
        sorted.push_back(std::move(rows_[order[place]]));
    }
    rows_ = std::move(sorted);
    // Persistent indexes still carry old row numbers, so each is mapped through newPlace before
    // layoutChanged, keeping the selection and current item on the same entries.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(index.isValid() ? this->index(newPlace[static_cast<std::size_t>(index.row())],
                                                   index.column())
                                     : QModelIndex());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ProjectFileTable::SetColumnTitles(const QStringList& titles) {
    titles_ = titles;
    // Every column's header is announced, since a title may change for any of them.
    emit headerDataChanged(Qt::Horizontal, 0, kFileListColumns - 1);
}

int ProjectFileTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProjectFileTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFileListColumns;
}

QVariant ProjectFileTable::data(const QModelIndex& index, int role) const {
    // Rows beyond the records give no data rather than indexing rows_ out of range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(
            CellText(index.row(), static_cast<FileListColumn>(index.column())));
    case Qt::DecorationRole:
        if (index.column() == static_cast<int>(FileListColumn::Name))
            return types_.TypeOf(rows_[static_cast<std::size_t>(index.row())].Entry->Name).icon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == static_cast<int>(FileListColumn::Size))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ProjectFileTable::headerData(int section, Qt::Orientation orientation, int role) const {
    // Sections without a title fall back to the base class's header.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < titles_.size())
        return titles_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
