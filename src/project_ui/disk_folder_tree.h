// The disk files window's folder tree: a top node "Drives" over the root
// of the file system, the home folder and the mounted volumes, each
// folder read when it is first opened. A drag carries the selected folder.
#pragma once

#include <QTreeWidget>

// The selected path of the top node.
inline constexpr const char* kDrivesPath = "Drives";

class DiskFolderTree : public QTreeWidget {
public:
    explicit DiskFolderTree(QWidget* parent = nullptr);

    // "Drives" for the top node, else the folder's full path.
    QString SelectedPath() const;
    // Opens and selects `path` below the best matching top folder; false
    // when it is not an existing folder.
    bool OpenFolder(const QString& path);
    // Reads the drives and the open folders again, keeping the selection.
    void Reload();
    void SetDrivesCaption(const QString& caption);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;

private:
    void FillDrives();
    void FillChildren(QTreeWidgetItem* item);
    QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QString& caption,
                               const QString& path);

    QTreeWidgetItem* drives_ = nullptr;
};
