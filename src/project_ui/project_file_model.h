// The rows of the project window's file list: one per file entry of the
// listed folder. Listing reads each entry's details from disk once and
// finds its type by extension; the column texts are made when a view asks
// for them, so a folder of thousands of entries lists in one pass and
// only the rows on screen are ever turned into text.
#pragma once

#include "project_ui/file_list_rules.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>

#include <array>
#include <vector>

class FileTypeCache;
struct FileType;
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
    QString Text(int row, FileListColumn column) const;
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
        const FileType* type = nullptr;
        bool found = false; // the file was on disk when listed
    };
    Row MakeRow(TFileData& entry);
    std::string SortText(const Row& row, FileListColumn column) const;
    void SortRows();

    FileTypeCache& types_;
    TDirData* folder_ = nullptr;
    std::vector<Row> rows_;
    std::array<QString, kFileListColumns> headers_;
    QIcon upArrow_, downArrow_;
    FileListColumn sortColumn_ = FileListColumn::Name;
    bool sortReversed_ = true;
};
