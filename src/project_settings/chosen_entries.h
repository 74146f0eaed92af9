// The project files that play a part in the publication: the first-viewed
// page, the extending DLL and the author's skin INI file of each screen
// band. Each is remembered by two paths, the disk file's and the name
// inside the publication at the moment of the choice.
#pragma once

#include "model/project_model.h"

#include <string>
#include <string_view>
#include <utility>

enum class EntryRole { FirstShown, UserDll, SkinIni1, SkinIni2, SkinIni3, SkinIni4 };

// The role of skin band `band` (0 to 3).
EntryRole SkinIniRole(int band);

struct ChosenPaths {
    std::string& disk;
    std::string& pak;
};
ChosenPaths PathsOf(TVLProject& project, EntryRole role);
std::pair<const std::string&, const std::string&> PathsOf(const TVLProject& project,
                                                          EntryRole role);

// The extensions (upper case, with the dot) a file must have to take the
// role; the second is empty when one suffices.
std::pair<std::string, std::string> RoleExtensions(EntryRole role);
// Whether `name` ends with one of the role's extensions, in any letter case.
bool FitsRole(const std::string& name, EntryRole role);

// Makes `entry` the file of `role`: both paths, and for the first-viewed
// page and the DLL the entry's mark, taken from whichever entry had it so
// that one file at most carries each mark.
void ChooseEntry(TVLProject& project, EntryRole role, TFileData& entry);
// Forgets the file of `role` (both paths and the mark).
void ClearEntry(TVLProject& project, EntryRole role);

// What a label shows for a chosen file: its name inside the publication
// when that is set and the disk file exists, else `notSelected`.
std::string ShownEntryText(const TVLProject& project, EntryRole role,
                           const std::string& notSelected);

// The entry whose PakPathOf equals `pakPath` ("/" accepted for "\", a
// leading separator ignored); compared exactly first, then ignoring
// letter case. Null when none.
TFileData* FindEntryByPakPath(TDirData& root, std::string_view pakPath);
