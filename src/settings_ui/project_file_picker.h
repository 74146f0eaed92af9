// The settings window's file picker as the program has it: the project
// file list in its pick mode, shown modally with the wait window up while
// it fills, and the project window repainted afterwards (the picked entry
// carries a new mark).
#pragma once

#include "settings_ui/file_picker.h"

#include <functional>

class QWidget;
struct TVLProject;

struct FilePickHooks {
    std::function<void()> showWait = [] {};
    std::function<void()> hideWait = [] {};
    std::function<void()> afterPick = [] {};
};

class ProjectFilePicker : public FilePicker {
public:
    ProjectFilePicker(TVLProject& project, QWidget* owner, FilePickHooks hooks = {});
    TFileData* PickFile(const std::string& extension1, const std::string& extension2) override;

private:
    TVLProject& project_;
    QWidget* owner_;
    FilePickHooks hooks_;
};
