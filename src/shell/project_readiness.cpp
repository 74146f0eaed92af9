#include "shell/project_readiness.h"

#include "model/project_model.h"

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
    if (!projectOpen)
        return 106;
    switch (ProjectReadiness(project, projectOpen)) {
    case Readiness::Empty:
        return 103;
    case Readiness::NoFirstViewed:
        return 104;
    case Readiness::Ready:
        break;
    }
    return 105;
}
