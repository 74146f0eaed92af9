/*
 * Wraps the build engine as a BuildJob. Settings and services are captured when the job is made,
 * while the engine itself is made only inside Run.
 */
#include "shell/build_job.h"

#include <optional>

namespace {

class EngineBuildJob : public BuildJob {
public:
    EngineBuildJob(TVLProject& project, std::string output)
        : project_(project), output_(std::move(output)), settings_(CurrentBuildSettings()),
          services_(DefaultBuildServices()) {}

    BuildReport Run(BuildObserver& observer, Notifier& notifier) override {
        // The engine needs this run's observer and notifier, so it is built here; a second Run
        // replaces the engine of the first.
        engine_.emplace(project_, observer, notifier, settings_, services_);
        return engine_->Run(output_);
    }

    // Before Run there is no engine, so the figures are empty.
    BuildFigures Figures() const override { return engine_ ? engine_->Figures() : BuildFigures{}; }

private:
    TVLProject& project_;
    std::string output_;
    BuildSettings settings_;
    BuildServices services_;
    std::optional<BuildEngine> engine_;
};

} // namespace

std::unique_ptr<BuildJob> MakeEngineBuildJob(TVLProject& project, const std::string& output) {
    return std::make_unique<EngineBuildJob>(project, output);
}
