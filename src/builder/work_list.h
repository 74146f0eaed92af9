// The build's work list: one item per project file that exists on disk,
// named as it will be inside the package, in packing order.
#pragma once

#include "model/project_model.h"

#include <cstdint>
#include <string>
#include <vector>

class BuildObserver;
class Notifier;

struct WorkList {
    std::vector<TSoubor> items;
    // Sum of the recorded sizes of the collected files plus the lengths of
    // the generated skin files; 64-bit so that it cannot wrap.
    std::uint64_t approxTotal = 0;
};

// The name inside the package of a file called `fileName` in a folder with
// the given walk prefix: trimmed, upper case, one leading blank, "/" or
// "\" dropped.
std::string PackageNameOf(const std::string& prefix, const std::string& fileName);

// The walk prefix of a folder named `folderName` below a folder whose
// prefix is `parentPrefix` (empty for the root's parent).
std::string FolderPrefixOf(const std::string& parentPrefix, const std::string& folderName);

// Walks the project tree from its root. A file whose disk path does not
// exist is logged and left out (with a warning and the error beep when it
// was the first-viewed file); so is anything that is not a regular file
// (a folder, FIFO or device), which is never opened.
WorkList CollectWorkList(const TVLProject& project, BuildObserver& observer, Notifier& notifier);

// The extension test of the rewriter: ".HTM" or ".HTML" after trimming and
// upper-casing the package name.
bool IsRewrittenHtmlName(const std::string& pakName);
