// The eleven viewer strings a publication's lumpinfo carries, taken from
// the project as the build leaves it (skin names checked or generated).
#pragma once

#include "model/project_model.h"
#include "package/package_format.h"

// First page, extending DLL, the four skin INI names (the project's own
// when OwnSkins is set, otherwise the generated INI four times) and the
// five texts, with ScrollInfo before GroupName.
ViewerStrings ViewerStringsOf(const TVLProject& project);
