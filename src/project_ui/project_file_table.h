// The rows of the project file list as a table for the view: one record
// per entry, the cell texts made when a cell is painted. Sorting moves the
// records and keeps the view's selection on the same entries.
#pragma once

#include "project_ui/file_list_rules.h"
#include "project_ui/file_selection_rules.h"
#include "project_ui/file_type_cache.h"
#include "project_ui/project_file_rows.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

class ProjectFileTable : public QAbstractTableModel {
public:
    explicit ProjectFileTable(QObject* parent = nullptr);

    void SetRows(std::vector<FileListRow> rows);
    const std::vector<FileListRow>& Rows() const { return rows_; }
    // Drops the selected rows (their entries are gone from the project).
    void DropRows(const RowSelection& selected);

    // The text of a cell as shown and as the sort compares it.
    std::string CellText(int row, FileListColumn column) const;
    // Sorts by the column's texts; rows that compare equal keep their order.
    void SortBy(FileListColumn column, bool reversed);

    void SetColumnTitles(const QStringList& titles);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<FileListRow> rows_;
    QStringList titles_;
    mutable FileTypeCache types_;
};
