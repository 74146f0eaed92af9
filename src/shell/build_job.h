// One build as the progress window runs it: the work happens on a thread
// of its own, so the window keeps repainting and its button keeps working
// while files are compressed. The program's job drives the build engine;
// tests put in scripted ones.
#pragma once

#include "builder/build_engine.h"

#include <functional>
#include <memory>
#include <string>

class BuildObserver;
class Notifier;

class BuildJob {
public:
    virtual ~BuildJob() = default;
    // Runs the whole build on the calling (worker) thread. An exception
    // that escapes is reported as a failed build.
    virtual BuildReport Run(BuildObserver& observer, Notifier& notifier) = 0;
    // The size figures so far; called on the worker thread while Run tells
    // the observer that they changed.
    virtual BuildFigures Figures() const = 0;
};

using BuildJobFactory =
    std::function<std::unique_ptr<BuildJob>(TVLProject& project, const std::string& output)>;

// The build engine with the program settings and services as they are
// when the job is made (on the window's thread).
std::unique_ptr<BuildJob> MakeEngineBuildJob(TVLProject& project, const std::string& output);
