#include "project_ui/project_file_table.h"

#include "project_ui/list_sort_rules.h"
#include "texts/messages.h"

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
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (i >= selected.size() || !selected[i])
            kept.push_back(std::move(rows_[i]));
    rows_ = std::move(kept);
    endResetModel();
}

std::string ProjectFileTable::CellText(int row, int column) const {
    const FileListRow& r = rows_[static_cast<std::size_t>(row)];
    const TFileData& entry = *r.Entry;
    switch (column) {
    case kColumnName:
        return r.Caption;
    case kColumnSize:
        return SizeText(entry.Size);
    case kColumnType:
        return IsMissingOnDisk(entry) ? MsgNotFoundMark
                                      : types_.For(entry.Path).Name.toStdString();
    case kColumnAdded:
        return entry.Added;
    default:
        return entry.Date;
    }
}

void ProjectFileTable::SortBy(int column, bool reversed) {
    std::vector<std::string> texts(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        texts[i] = CellText(static_cast<int>(i), column);
    const std::vector<std::size_t> order = SortOrder(texts, column, reversed);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPlace(rows_.size());
    std::vector<FileListRow> sorted;
    sorted.reserve(rows_.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        newPlace[order[place]] = static_cast<int>(place);
        sorted.push_back(std::move(rows_[order[place]]));
    }
    rows_ = std::move(sorted);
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
    emit headerDataChanged(Qt::Horizontal, 0, kListColumns - 1);
}

int ProjectFileTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ProjectFileTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kListColumns;
}

QVariant ProjectFileTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(CellText(index.row(), index.column()));
    case Qt::DecorationRole:
        if (index.column() == kColumnName)
            return types_.For(rows_[static_cast<std::size_t>(index.row())].Entry->Path).Icon;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == kColumnSize)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant ProjectFileTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < titles_.size())
        return titles_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
