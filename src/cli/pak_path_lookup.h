// Finding a project entry by the path it has inside the publication, as
// the command line's --first and --dll name it.
#pragma once

#include "model/project_model.h"

#include <string>

// The entry whose PakPathOf equals `pakPath` ("/" accepted for "\");
// compared exactly first, then ignoring letter case. Null when none.
TFileData* FindByPakPath(TDirData& root, const std::string& pakPath);
