// A build observer for tests: records what a build reports and asks to
// stop at a chosen stop point.
#pragma once

#include "builder/build_observer.h"

#include <string>
#include <vector>

class RecordingObserver : public BuildObserver {
public:
    void LogLine(const std::string& line) override { lines.push_back(line); }
    void GroupTitle(const std::string& title) override { titles.push_back(title); }
    void FileLabel(const std::string& text) override { fileLabels.push_back(text); }
    void PathLabel(const std::string& text) override { pathLabels.push_back(text); }
    void GaugeMax(int gauge, int max) override {
        gauges.push_back("max" + std::to_string(gauge) + "=" + std::to_string(max));
    }
    void GaugePosition(int gauge, int position) override {
        gauges.push_back("pos" + std::to_string(gauge) + "=" + std::to_string(position));
    }
    void FiguresChanged() override { ++figureChanges; }
    bool StopPoint() override { return stopPoints++ == stopAtPoint; }

    std::vector<std::string> lines;
    std::vector<std::string> titles;
    std::vector<std::string> fileLabels;
    std::vector<std::string> pathLabels;
    std::vector<std::string> gauges; // "maxG=N" and "posG=N", in order
    int figureChanges = 0;
    int stopPoints = 0;
    int stopAtPoint = -1; // the stop point (counted from 0) that asks to stop; -1 never
};
