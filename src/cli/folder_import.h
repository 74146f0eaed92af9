// A project made from a disk folder on the command line: the folder's
// content becomes the content of the project's root folder, filtered by the
// project's admission rules, as the new-project wizard inserts it.
#pragma once

#include "model/project_model.h"

#include <string>

// Adds the files of `diskFolder` to `target` and each of its subfolders as
// a subfolder, recursively. Names refused by IsSkippedFile are left out.
// Entries are taken in name order so that the same folder always gives the
// same project. Links to folders are not followed (a link may lead back
// up the tree); links to files are taken like files.
void ImportDiskFolder(TVLProject& project, TDirData& target, const std::string& diskFolder);

// The entry whose PakPathOf equals `pakPath` ("/" accepted for "\");
// compared exactly first, then ignoring letter case. Null when none.
TFileData* FindByPakPath(TDirData& root, const std::string& pakPath);
