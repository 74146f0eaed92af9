// The file dialogs of the project commands. The main window asks through
// this interface so tests can answer without a dialog on screen.
#pragma once

#include <optional>
#include <string>

class ProjectDialogs {
public:
    virtual ~ProjectDialogs() = default;
    // Open-project dialog starting in `folder` with `fileName` preset; an
    // existing file or nothing.
    virtual std::optional<std::string> ChooseProjectToOpen(const std::string& folder,
                                                           const std::string& fileName) = 0;
    // Save-project dialog (asks before overwriting); a path or nothing.
    virtual std::optional<std::string> ChooseProjectSavePath(const std::string& fileName) = 0;
    // Publication file dialog; `folder` is empty when the dialog should keep
    // the folder it was last in.
    virtual std::optional<std::string> ChoosePublicationPath(const std::string& fileName,
                                                             const std::string& folder) = 0;
};
