// How a build reports its progress. The build progress window, the
// command line and tests implement it; the engine never touches a widget.
#pragma once

#include <string>

// Where log lines go: all that the parts below the engine (the hunk) write.
class LineLog {
public:
    virtual ~LineLog() = default;
    virtual void LogLine(const std::string& line) = 0;
};

class BuildObserver : public LineLog {
public:
    virtual void GroupTitle(const std::string& title) = 0;
    virtual void FileLabel(const std::string& text) = 0;
    virtual void PathLabel(const std::string& text) = 0;
    // gauge 0 is the per-step gauge, gauge 1 the whole build.
    virtual void GaugeMax(int gauge, int max) = 0;
    virtual void GaugePosition(int gauge, int position) = 0;
    // Free memory, free swap and the source/packed/ratio figures changed.
    virtual void FiguresChanged() = 0;
    // The build starts (true) and ends (false) collecting its files; a
    // window shows its wait window meanwhile. Always ended, also when the
    // collecting fails.
    virtual void CollectingFiles(bool collecting) { (void)collecting; }
    // Lets the window repaint and its button work; true asks the build to stop.
    virtual bool StopPoint() = 0;
};
