// The project window: the folder tree of the open project on the left and
// the file entries of the selected folder on the right, where the author
// assembles the publication by dragging folders and files in from the disk
// files window or the desktop's file manager. The editing itself is the
// editing core's; the window shows its results and asks its questions.
#pragma once

#include "project_ui/file_list_rules.h"
#include "project_ui/file_type_cache.h"

#include <QWidget>

#include <array>
#include <vector>

class ProjectFileModel;
class ProjectHost;
class QAction;
class QItemSelectionModel;
class QLabel;
class QListView;
class QMenu;
class QMimeData;
class QStackedWidget;
class QToolBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
struct DropResult;
struct TDirData;
struct TFileData;
struct TVLProject;

enum class ListViewStyle { LargeIcons, SmallIcons, List, Details };

struct ProjectWindowActions {
    // File list pop-up menu.
    QAction *setFirstShown = nullptr, *setUserDll = nullptr, *view = nullptr,
            *removeFiles = nullptr;
    QMenu* viewStyles = nullptr;
    std::array<QAction*, 4> styles{};
    // Tree pop-up menu.
    QAction *newFolder = nullptr, *rename = nullptr, *removeFolder = nullptr;
    // Tool bar under the list.
    QAction *settingsButton = nullptr, *firstShownButton = nullptr, *userDllButton = nullptr,
            *removeButton = nullptr;
};

class ProjectWindow : public QWidget {
public:
    explicit ProjectWindow(ProjectHost& host, QWidget* parent = nullptr);
    ~ProjectWindow() override;

    // Replaces the project's content by an empty root folder.
    void NewEmptyRoot();
    // The tree again from the project's folders; the selected folder stays
    // selected when it still exists, else the root.
    void RebuildTree();
    void ExpandTree();
    // The wizard's folder: its content becomes the content of the root.
    void InsertFolderAsRoot(const std::string& name, const std::string& path);

    TDirData* SelectedFolder() const;
    void SelectFolder(const TDirData* folder);
    std::vector<TFileData*> SelectedEntries() const;
    void SelectEntries(const std::vector<TFileData*>& entries);

    // Commands (the main window's bottom buttons ask their own questions
    // before calling the removals).
    void NewFolder();
    void RenameSelectedFolder();
    void RemoveSelectedFolder();
    void RemoveSelectedFiles();
    void SetFirstShown();
    void SetUserDll();
    void ViewSelected();
    void Synchronise();
    void SetViewStyle(ListViewStyle style);
    // A click on a column header: the sorted column flips its direction,
    // another column sorts descending first.
    void ColumnClicked(int column);

    // Drops: a drag from the disk files window or the desktop.
    bool AcceptsDrag(const QMimeData& data) const;
    void DropOnTree(const QMimeData& data);
    void DropOnList(const QMimeData& data);

    void Relabel();

    const ProjectWindowActions& Actions() const { return actions_; }
    QTreeWidget* Tree() const { return tree_; }
    QTreeWidgetItem* RootNode() const { return rootNode_; }
    QTreeView* DetailsView() const { return details_; }
    QListView* IconView() const { return icons_; }
    ProjectFileModel* Files() const { return files_; }
    // The status bar's panels, left to right (one or three).
    QStringList StatusPanels() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateViews();
    void CreateStatusBar();
    QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* parent, TDirData& folder);
    void ListSelectedFolder();
    void TreeSelectionChanged();
    void ListSelectionChanged();
    void ShowStatus(const QStringList& panels);
    void UpdateSortArrows();
    bool HandleKey(QObject* watched, int key);
    void TreeCaptionEdited(QTreeWidgetItem* item);
    void Drop(const QMimeData& data, bool ontoList);
    void AfterDrop(const DropResult& result);
    void Edited();

    ProjectHost& host_;
    TVLProject& project_;
    FileTypeCache types_;
    ProjectWindowActions actions_;
    QTreeWidget* tree_ = nullptr;
    QTreeWidgetItem* rootNode_ = nullptr;
    ProjectFileModel* files_ = nullptr;
    QItemSelectionModel* selection_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QTreeView* details_ = nullptr;
    QListView* icons_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QMenu* listMenu_ = nullptr;
    QMenu* treeMenu_ = nullptr;
    bool rebuilding_ = false;
};
