// Names inside a package: upper case, "\" between folders, no "." or
// ".." steps. The viewer and the command line look entries up by them.
#pragma once

#include <string>

// A path in package-name form: "/" becomes "\", steps are folded and the
// text is upper-cased. Empty when nothing names a file.
std::string PackageNameOf(const std::string& path);
