// The window a build runs in, as the main window's build command uses it.
#pragma once

#include <string>

struct TVLProject;

struct BuildResult {
    bool written = false; // the publication file exists and is complete
    // The author declined the manual window look in the skin check and
    // wants the publication settings instead.
    bool settingsRequested = false;
};

class BuildWindow {
public:
    virtual ~BuildWindow() = default;
    // Memory and size figures.
    virtual void RefreshFigures() = 0;
    // Builds the publication into `output`; the window shows the log and
    // gauges and stays open afterwards until the user closes it.
    virtual BuildResult Build(TVLProject& project, const std::string& output) = 0;
    // Closes and frees the window (after a build, or when the output file
    // dialog was cancelled).
    virtual void CloseWindow() = 0;
};
