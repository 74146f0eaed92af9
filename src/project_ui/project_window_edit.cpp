// The project window's editing commands: drops, folders, removals, roles,
// viewing and synchronisation. Each one calls the editing core and then
// shows what changed; every change is reported to the main window, which
// marks the project changed and updates its readiness panel and help.
#include "project_ui/project_window.h"

#include "project_ui/disk_drag_data.h"
#include "project_ui/folder_insert_question.h"
#include "project_ui/project_file_model.h"
#include "project_ui/project_host.h"
#include "project_ui/project_window_texts.h"
#include "project_ui/sync_window.h"
#include "project_ui/ui_text.h"

#include "model/notifier.h"
#include "model/project_model.h"
#include "project_edit/disk_drop.h"
#include "project_edit/entry_roles.h"
#include "project_edit/folder_editing.h"
#include "project_edit/folder_insertion.h"
#include "project_edit/folder_lookup.h"
#include "texts/messages.h"

#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Each dragged item becomes the editing core's DroppedItem, in drag order, with its name, path and
// folder flag; the QString texts are turned into std::string here so the core never sees Qt types.
std::vector<DroppedItem> ToDroppedItems(const DiskDrag& drag) {
    std::vector<DroppedItem> items;
    for (const DiskDragItem& item : drag.items)
        items.push_back({item.name.toStdString(), item.path.toStdString(), item.folder});
    return items;
}

// Returns true at the first item whose path passes IsDroppableDiskPath. An empty drag, or one
// where every path fails, gives false, so AcceptsDrag refuses the whole drag even though its data
// decoded.
bool AnyDroppable(const DiskDrag& drag) {
    for (const DiskDragItem& item : drag.items)
        if (IsDroppableDiskPath(item.path.toStdString()))
            return true;
    return false;
}

} // namespace

// Every command that changed the project reports it through this one call, so the host alone marks
// the project changed; commands that changed nothing call RefreshProjectState instead.
void ProjectWindow::Edited() {
    host_.ProjectEdited();
}

// Drops from the disk files window's tree and list and from the desktop:
// anything that carries at least one folder or file other than a drive
// root or "Drives".
bool ProjectWindow::AcceptsDrag(const QMimeData& data) const {
    // Data that does not decode gives an empty optional and is refused without looking at any
    // items.
    const std::optional<DiskDrag> drag = DecodeDiskDrag(data);
    return drag && AnyDroppable(*drag);
}

void ProjectWindow::DropOnTree(const QMimeData& data) {
    Drop(data, false);
}

void ProjectWindow::DropOnList(const QMimeData& data) {
    Drop(data, true);
}

// Dropped items go into the folder selected in the tree, never into the
// node under the pointer.
void ProjectWindow::Drop(const QMimeData& data, bool ontoList) {
    // The data is decoded again at drop time; if decoding now fails, the drop does nothing and
    // AfterDrop is not reached.
    const std::optional<DiskDrag> drag = DecodeDiskDrag(data);
    if (!drag)
        return;
    const std::vector<DroppedItem> items = ToDroppedItems(*drag);
    // Only FolderTree maps to DiskFolderTree. Every other drag source, including the desktop, is
    // passed to the core as DiskFileList.
    const DropSource source = drag->source == DiskDragSource::FolderTree
                                  ? DropSource::DiskFolderTree
                                  : DropSource::DiskFileList;
    InsertCallbacks callbacks;
    // Before a placement question the wait display is hidden so the modal question is not covered.
    // The question's answer is returned to the core unchanged.
    callbacks.askPlacement = [this](const std::string& path) {
        host_.HideWait();
        return FolderInsertQuestion::Ask(QString::fromStdString(path), host_.MainWidget());
    };
    // Each progress report updates the wait display and then runs pending events except user
    // input. The display repaints, but clicks and keys cannot reach the project while the
    // insertion is still changing it. Returning true lets the insertion go on.
    callbacks.progress = [this](const InsertProgress& progress) {
        host_.ShowWait(progress.path, progress.detail);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    // The target is read from the tree before the list is cleared. It may be null, and the core
    // receives it as it is.
    TDirData* selected = SelectedFolder();
    files_->Clear(); // rows must not outlive entries the drop may touch
    // ontoList only chooses the DropTarget passed to the core. The receiving folder is the tree's
    // selected folder in both cases.
    const DropResult result =
        DropDiskItems(project_, selected, items, source,
                      ontoList ? DropTarget::ProjectFileList : DropTarget::ProjectTree,
                      host_.Messages(), callbacks);
    // The wait display is hidden after the core returns, even if no progress was ever reported.
    host_.HideWait();
    AfterDrop(result);
}

void ProjectWindow::AfterDrop(const DropResult& result) {
    // Collects the problem lines of every inserted folder, keeping folder order and then each
    // folder's own line order.
    std::vector<std::string> problems;
    for (const InsertResult& folder : result.folders)
        problems.insert(problems.end(), folder.problems.begin(), folder.problems.end());
    // The tree is rebuilt and expanded whether or not the drop changed anything.
    RebuildTree();
    ExpandTree();
    if (result.Changed())
        Edited();
    else
        host_.RefreshProjectState();
    // All problems go into one warning: the heading first, then one line per problem. For example,
    // two problems give three lines of text.
    if (!problems.empty()) {
        std::string text = UiText(kInsertProblems).toStdString();
        for (const std::string& line : problems)
            text += "\n" + line;
        host_.Messages().Show(MsgBewareCaption, text, MsgIcon::Warning);
    }
}

// Only the progress callback is set, so askPlacement keeps its default. The folder goes in with a
// null parent in ContentIntoRoot mode. Its single InsertResult is wrapped in a DropResult so that
// AfterDrop rebuilds, reports and lists problems exactly as it does for a drop.
void ProjectWindow::InsertFolderAsRoot(const std::string& name, const std::string& path) {
    InsertCallbacks callbacks;
    callbacks.progress = [this](const InsertProgress& progress) {
        host_.ShowWait(progress.path, progress.detail);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    files_->Clear();
    DropResult result;
    result.folders.push_back(InsertDiskFolder(
        project_, nullptr, name, path, InsertMode::ContentIntoRoot, host_.Messages(), callbacks));
    AfterDrop(result);
}

// A new folder under the selected one (or the root), ready to be named.
void ProjectWindow::NewFolder() {
    // The core makes the folder under the selected folder, or under the root when nothing is
    // selected, and returns a reference. The reference stays valid across RebuildTree, so its node
    // can be selected. The edit is reported before the caption editor opens, so the new folder
    // counts as a change even if the naming is cancelled.
    TDirData& folder = ::NewFolder(project_, SelectedFolder());
    RebuildTree();
    ExpandTree();
    SelectFolder(&folder);
    Edited();
    RenameSelectedFolder();
}

// With nothing selected, or the root selected, the rename action is switched off and no editor
// opens, so the root's caption is never edited from here.
void ProjectWindow::RenameSelectedFolder() {
    const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
    if (selected.isEmpty() || selected.first() == rootNode_) {
        actions_.rename->setEnabled(false);
        return;
    }
    tree_->editItem(selected.first());
}

// A confirmed caption: the core gives the folder its unique name; an
// empty text brings the old caption back.
void ProjectWindow::TreeCaptionEdited(QTreeWidgetItem* item) {
    // Each node keeps its folder's address as an integer in column 0's UserRole data. A node
    // without one reads as null and is skipped, as is the root node.
    auto* folder = reinterpret_cast<TDirData*>(item->data(0, Qt::UserRole).value<quintptr>());
    if (!folder || item == rootNode_)
        return;
    const RenameResult renamed = RenameFolder(project_, *folder, item->text(0).toStdString());
    // rebuilding_ is true only while the node's text is written back.
    rebuilding_ = true;
    // An applied rename shows the caption chosen by the core, which can differ from the typed
    // text. A refused one restores the folder's unchanged Name.
    item->setText(0, QString::fromStdString(renamed.applied ? renamed.caption : folder->Name));
    rebuilding_ = false;
    if (renamed.applied)
        Edited();
    // The selection handling runs again so that the commands and status match the node as it now
    // stands.
    TreeSelectionChanged();
}

void ProjectWindow::RemoveSelectedFolder() {
    // The folder commands are switched off, in this window and in the host, before anything else.
    // They stay off when no folder is selected. A refused removal re-derives them through
    // TreeSelectionChanged.
    actions_.removeFolder->setEnabled(false);
    host_.EnableFolderCommands(false);
    TDirData* folder = SelectedFolder();
    if (!folder)
        return;
    // The list is emptied before the core removes anything, so no row points at an entry of the
    // removed folder.
    files_->Clear();
    const FolderRemoval removal = RemoveFolder(project_, *folder, host_.Messages());
    if (!removal.removed) {
        TreeSelectionChanged();
        return;
    }
    RebuildTree();
    // The folder to select next is chosen by the core, not by this window.
    SelectFolder(removal.selectAfter);
    Edited();
}

void ProjectWindow::RemoveSelectedFiles() {
    // All three file-removal controls go off first. With an empty selection the function returns
    // and leaves them off.
    actions_.removeFiles->setEnabled(false);
    actions_.removeButton->setEnabled(false);
    host_.EnableFileRemoval(false);
    const std::vector<TFileData*> selected = SelectedEntries();
    if (selected.empty())
        return;
    files_->Clear();
    // After the core removes the entries, the list is refilled from the selected folder rather
    // than patched row by row.
    RemoveFiles(project_, selected);
    ListSelectedFolder();
    Edited();
}

void ProjectWindow::SetFirstShown() {
    const std::vector<TFileData*> selected = SelectedEntries();
    // SetRoleFromSelection returns whether the project changed. On false only the project state is
    // refreshed. Either way ListSelectionChanged then re-derives the commands for the entries' new
    // roles.
    if (SetRoleFromSelection(project_, selected, EntryRole::FirstShown, host_.Messages()))
        Edited();
    else
        host_.RefreshProjectState();
    ListSelectionChanged();
}

void ProjectWindow::SetUserDll() {
    const std::vector<TFileData*> selected = SelectedEntries();
    // Same flow as SetFirstShown, with the extending DLL role.
    if (SetRoleFromSelection(project_, selected, EntryRole::UserDll, host_.Messages()))
        Edited();
    else
        host_.RefreshProjectState();
    ListSelectionChanged();
}

void ProjectWindow::ViewSelected() {
    const std::vector<TFileData*> selected = SelectedEntries();
    if (selected.empty())
        return;
    // A single selected entry opens the viewer, and two or more give an error. With none the
    // function returns before the state refresh.
    if (selected.size() == 1)
        host_.ShowFileViewer(*selected.front());
    else
        host_.Messages().Show(MsgBewareCaption, MsgOneFileToShow, MsgIcon::Error);
    host_.RefreshProjectState();
}

// The selected project folder against the folder selected in the disk
// files window.
void ProjectWindow::Synchronise() {
    // Three checks run in order, each with its own warning and no change to the project: the host
    // reports no disk folder; the disk path is not an existing directory; no project folder is
    // selected.
    const std::optional<std::string> disk = host_.DiskSelectedFolder();
    Notifier& messages = host_.Messages();
    if (!disk) {
        messages.Show(MsgBewareCaption, MsgOpenDiskWindowFirst, MsgIcon::Warning);
        return;
    }
    if (!QFileInfo(QString::fromStdString(*disk)).isDir()) {
        messages.Show(MsgBewareCaption, MsgUseDiskWindowFirst, MsgIcon::Warning);
        return;
    }
    TDirData* folder = SelectedFolder();
    if (!folder) {
        messages.Show(MsgBewareCaption, MsgSelectProjectFolderFirst, MsgIcon::Warning);
        return;
    }
    // The list is emptied while the modal window may add or remove entries of this folder, and it
    // is refilled from the folder after exec returns. exec's result is ignored; Changed decides
    // whether an edit is reported.
    files_->Clear();
    SyncWindow window(project_, messages, host_.MainWidget());
    window.Prepare(*folder, *disk);
    window.exec();
    ListSelectedFolder();
    if (window.Changed())
        Edited();
    else
        host_.RefreshProjectState();
}

// Delete asks before removing, Insert makes a folder, F2 renames, Enter
// views the selected file.
bool ProjectWindow::HandleKey(QObject* watched, int key) {
    // Keys on the tree act on folders; keys on the details or icon view act on entries. Delete is
    // always consumed, even with nothing selected or a No answer, so the view never sees it.
    // Insert and F2 work only on the tree, and Return and Enter only on the list views. Any other
    // key returns false and goes on to the view.
    Notifier& messages = host_.Messages();
    if (watched == tree_) {
        switch (key) {
        case Qt::Key_Delete:
            if (SelectedFolder() &&
                messages.Ask(MsgRemovingCaption, MsgRemoveFolderAsk2, MsgIcon::Question,
                             MsgButtons::YesNo) == MsgAnswer::Yes)
                RemoveSelectedFolder();
            return true;
        case Qt::Key_Insert:
            NewFolder();
            return true;
        case Qt::Key_F2:
            RenameSelectedFolder();
            return true;
        default:
            return false;
        }
    }
    switch (key) {
    case Qt::Key_Delete:
        if (!SelectedEntries().empty() &&
            messages.Ask(MsgRemovingCaption, MsgRemoveFilesAsk2, MsgIcon::Question,
                         MsgButtons::YesNo) == MsgAnswer::Yes)
            RemoveSelectedFiles();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ViewSelected();
        return true;
    default:
        return false;
    }
}

bool ProjectWindow::eventFilter(QObject* watched, QEvent* event) {
    // The tree's viewport counts as the tree, because drag and drop events on a scroll area arrive
    // at its viewport. Key presses, in contrast, are matched against the views themselves.
    const bool onTree = watched == tree_ || watched == tree_->viewport();
    switch (event->type()) {
    case QEvent::KeyPress:
        // Key presses from any watched object other than the tree or the two list views fall
        // through to the base filter.
        if (watched == tree_ || watched == details_ || watched == icons_)
            return HandleKey(watched, static_cast<QKeyEvent*>(event)->key());
        break;
    case QEvent::DragEnter:
    // Drag enter and move are always consumed. An acceptable drag is marked as a copy, so the
    // drag's source keeps its items; any other drag is ignored and shows no drop.
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && AcceptsDrag(*drag->mimeData())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // The drop is checked again with AcceptsDrag and accepted as a copy before the work
        // starts. Everything that is not the tree or its viewport, including both list views,
        // drops onto the list.
        if (!drop->mimeData() || !AcceptsDrag(*drop->mimeData())) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        if (onTree)
            DropOnTree(*drop->mimeData());
        else
            DropOnList(*drop->mimeData());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
