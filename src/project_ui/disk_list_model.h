// The disk files window's list over the file system: names may hide their
// extensions, and a drag carries the selected items with their full
// names, paths and column texts in the program's own drag type.
#pragma once

#include <QSortFilterProxyModel>

class QFileSystemModel;

class DiskListModel : public QSortFilterProxyModel {
public:
    explicit DiskListModel(QFileSystemModel& files, QObject* parent = nullptr);

    void SetHideExtensions(bool hide);
    bool HideExtensions() const { return hideExtensions_; }

    QString PathAt(const QModelIndex& index) const;
    bool IsFolder(const QModelIndex& index) const;

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

protected:
    // Folders first, then names without regard to letter case.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QFileSystemModel& files_;
    bool hideExtensions_ = false;
};
