/*
 * Offers files with the role's two extensions; a picked entry goes to ChooseEntry for that role,
 * and null is returned untouched.
 */
#include "settings_ui/file_picker.h"

#include "project_settings/chosen_entries.h"

TFileData* PickForRole(FilePicker& picker, TVLProject& project, ChosenFile role) {
    const auto [first, second] = RoleExtensions(role);
    TFileData* entry = picker.PickFile(first, second);
    if (entry != nullptr)
        ChooseEntry(project, role, *entry);
    return entry;
}
