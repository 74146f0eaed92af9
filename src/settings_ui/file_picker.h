// How the publication settings window asks for one of the project's files:
// the project file list in its pick mode, behind an interface so the
// window does not depend on that list and tests can pick for the user.
#pragma once

#include <string>

struct TFileData;

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // Offers the project's entries whose name ends with `extension1` or
    // `extension2` (upper case with the dot; the second may be empty) and
    // gives the one the author picked, or null when nothing was picked.
    virtual TFileData* PickFile(const std::string& extension1, const std::string& extension2) = 0;
};
