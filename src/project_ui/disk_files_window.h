// The disk files window: a small file manager inside the main window's
// work space. The author browses disk folders in it and drags folders and
// files onto the project window; synchronisation takes its folder from it.
#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

class DiskFolderTree;
class DiskListModel;
class Notifier;
class QAction;
class QFileSystemModel;
class QItemSelectionModel;
class QLineEdit;
class QListView;
class QStackedWidget;
class QToolBar;
class QTreeView;

enum class DiskViewStyle { LargeIcons = 1, SmallIcons, List, Details };

struct DiskFilesActions {
    QAction *mapDrive = nullptr, *disconnect = nullptr, *levelUp = nullptr, *refresh = nullptr,
            *showFolders = nullptr, *hideExtensions = nullptr, *cut = nullptr, *copy = nullptr,
            *paste = nullptr, *viewStyle = nullptr, *find = nullptr;
    std::array<QAction*, 4> styles{};
};

class DiskFilesWindow : public QWidget {
public:
    // `startFolder` is opened when the window is first shown (the project
    // file's folder when the project was saved, else the home folder).
    DiskFilesWindow(Notifier& messages, QWidget* parent = nullptr);
    ~DiskFilesWindow() override;

    // "Drives" for the tree's top node, else the selected folder's path.
    QString SelectedPath() const;
    // The folder the list shows (empty while "Drives" is selected).
    QString ListFolder() const { return listFolder_; }
    void OpenFolder(const QString& path);
    void SetStartFolder(const QString& path) { startFolder_ = path; }
    void Relabel();

    void SetViewStyle(DiskViewStyle style);
    // Paths of the list's selected items, in list order.
    QStringList SelectedListPaths() const;
    void SelectListPaths(const QStringList& paths);
    // The drag the list or the tree would start for its selection.
    class QMimeData* ListDragData() const;
    class QMimeData* TreeDragData() const;

    void CutSelection() { Remember(false); }
    void CopySelection() { Remember(true); }
    void Paste();
    void LevelUp();
    void Refresh();

    const DiskFilesActions& Actions() const { return actions_; }
    DiskFolderTree* Tree() const { return tree_; }
    QTreeView* DetailsView() const { return details_; }
    QListView* IconView() const { return icons_; }
    // Waits until the list has read its folder (for tests and drags).
    bool WaitForListing(int milliseconds) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateToolBar();
    void CreateViews();
    void ShowTreeSelection();
    void UpdateButtons();
    void Remember(bool copy);
    void SetShowFolders(bool show);
    void SetNameFilter(const QString& text);
    void OpenListItem(const QModelIndex& index);

    Notifier& messages_;
    DiskFilesActions actions_;
    QToolBar* toolBar_ = nullptr;
    DiskFolderTree* tree_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    DiskListModel* list_ = nullptr;
    QItemSelectionModel* selection_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QListView* icons_ = nullptr;
    QTreeView* details_ = nullptr;
    QLineEdit* find_ = nullptr;
    QString listFolder_;
    QString startFolder_;
    QString openedStart_;
    QStringList remembered_;
    bool rememberedForCopy_ = true;
    bool pastePending_ = false;
};
