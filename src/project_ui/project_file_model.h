// The rows of the project window's file list: one per file entry of the
// listed folder, with its five column texts worked out once when the
// folder is listed and kept until it is listed again. A model over the
// records instead of one widget per row, so a folder of thousands of
// entries lists in one pass.
#pragma once

#include "file_list_rules.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>

#include <array>
#include <vector>

class FileTypeCache;
struct TDirData;
struct TFileData;

class ProjectFileModel : public QAbstractTableModel {
public:
    ProjectFileModel(FileTypeCache& types, QObject* parent = nullptr);

    // Lists `folder` (none: nothing), refreshing each entry's size and
    // date from disk, sorted by the current column and direction.
    void ListFolder(TDirData* folder);
    void Clear() { ListFolder(nullptr); }
    TDirData* Folder() const { return folder_; }

    // Sorts by `column`; `reversed` negates the comparison.
    void SortBy(FileListColumn column, bool reversed);
    FileListColumn SortColumn() const { return sortColumn_; }
    bool SortReversed() const { return sortReversed_; }

    TFileData* EntryAt(int row) const;
    // The row showing `entry`, or -1.
    int RowOf(const TFileData* entry) const;
    const QString& Text(int row, FileListColumn column) const;
    void SetHeaderTexts(const std::array<QString, kFileListColumns>& texts);
    void SetArrowPictures(const QIcon& up, const QIcon& down);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        TFileData* entry = nullptr;
        std::array<QString, kFileListColumns> texts;
        const QIcon* icon = nullptr;
    };
    Row MakeRow(TFileData& entry);
    void SortRows();

    FileTypeCache& types_;
    TDirData* folder_ = nullptr;
    std::vector<Row> rows_;
    std::array<QString, kFileListColumns> headers_;
    QIcon upArrow_, downArrow_;
    FileListColumn sortColumn_ = FileListColumn::Name;
    bool sortReversed_ = true;
};
