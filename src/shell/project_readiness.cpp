/*
 * Sorts an open project into empty, missing first-viewed file, or ready, and maps that to the help
 * step. A project counts as ready only with a root holding a folder or file list, a first-viewed
 * package path and an existing disk file.
 */
#include "shell/project_readiness.h"

#include "model/project_model.h"
#include "shell/help_topics.h"

#include <filesystem>
#include <system_error>

namespace {

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace

Readiness ProjectReadiness(const TVLProject& project, bool projectOpen) {
    const TDirData* root = project.Root.get();
    if (!projectOpen || !root || (!root->Dirs && !root->Files))
        return Readiness::Empty;
    if (project.FirstShownPakPath.empty() || !FileExists(project.FirstShownDiskPath))
        return Readiness::NoFirstViewed;
    return Readiness::Ready;
}

int HelpStepFor(const TVLProject& project, bool projectOpen) {
    // Checked before readiness, so a closed project gets the no-project step rather than the
    // insert-files step.
    if (!projectOpen)
        return kHelpStepNoProject;
    switch (ProjectReadiness(project, projectOpen)) {
    case Readiness::Empty:
        return kHelpStepInsertFiles;
    case Readiness::NoFirstViewed:
        return kHelpStepChooseFirstViewed;
    case Readiness::Ready:
        break;
    }
    return kHelpStepSettingsThenBuild;
}
