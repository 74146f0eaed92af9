#include "package/package_names.h"

#include "model/text_case.h"

#include <algorithm>
#include <vector>

namespace {

std::string Trimmed(const std::string& text) {
    const auto blank = [](unsigned char c) { return c <= ' '; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Joins steps, folding "." and "..": a ".." above the root is dropped.
std::string FoldSteps(const std::string& slashed) {
    std::vector<std::string> steps;
    std::size_t pos = 0;
    while (pos <= slashed.size()) {
        std::size_t end = slashed.find('\\', pos);
        if (end == std::string::npos)
            end = slashed.size();
        const std::string step = Trimmed(slashed.substr(pos, end - pos));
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
