/*
 * Picks a project file by running the project file list modally in pick mode; the wait window goes
 * up first and comes down once the list reports it is ready.
 */
#include "settings_ui/project_file_picker.h"

#include "project_ui/project_file_list.h"

ProjectFilePicker::ProjectFilePicker(TVLProject& project, QWidget* owner, FilePickHooks hooks)
    : project_(project), owner_(owner), hooks_(std::move(hooks)) {}

TFileData* ProjectFilePicker::PickFile(const std::string& extension1,
                                       const std::string& extension2) {
    hooks_.showWait();
    ProjectFileList list(project_, owner_);
    list.SetListReadyHook(hooks_.hideWait);
    list.PrepareFilePick(extension1, extension2);
    const bool picked = list.exec() == QDialog::Accepted;
    // Lowered again after the dialog closes, so the wait window is down even when the ready hook
    // never ran.
    hooks_.hideWait();
    hooks_.afterPick();
    return picked ? list.PickedEntry() : nullptr;
}
