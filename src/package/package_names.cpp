/*
 * Brings a path into the package-name form the lookups use: "/" becomes "\", each step between
 * backslashes is trimmed of blanks, empty and "." steps vanish, ".." drops the step before it, and
 * the result is upper-cased, so "a/./b/../c" gives "A\C".
 */
#include "package/package_names.h"

#include "model/text_case.h"
#include "model/text_trim.h"

#include <algorithm>
#include <vector>

namespace {

// Joins steps, folding "." and "..": a ".." above the root is dropped.
std::string FoldSteps(const std::string& slashed) {
    std::vector<std::string> steps;
    std::size_t pos = 0;
    // Using <= also takes the text after the last backslash as a step; an empty path yields one
    // empty step and so an empty name.
    while (pos <= slashed.size()) {
        std::size_t end = slashed.find('\\', pos);
        if (end == std::string::npos)
            end = slashed.size();
        const std::string step = TrimBlanks(slashed.substr(pos, end - pos));
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        pos = end + 1;
    }
    std::string joined;
    for (const auto& step : steps)
        joined += (joined.empty() ? "" : "\\") + step;
    return joined;
}

} // namespace

std::string PackageNameOf(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '/', '\\');
    return ToUpperText(FoldSteps(slashed));
}
