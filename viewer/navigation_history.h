// Back and forward through the pages a reader has seen, like a browser:
// visiting a new place after going back drops the places ahead.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct HistoryPlace {
    std::string entry;    // package name of the page
    std::string fragment; // anchor scrolled to, may be empty
    int scroll = 0;       // vertical scroll position when the page was left

    bool operator==(const HistoryPlace&) const = default;
};

class NavigationHistory {
public:
    void Visit(const HistoryPlace& place);
    // Remembers the scroll position of the current place before leaving it.
    void SetCurrentScroll(int scroll);

    bool CanGoBack() const { return current_ > 0; }
    bool CanGoForward() const { return current_ + 1 < places_.size(); }
    std::optional<HistoryPlace> Back();
    std::optional<HistoryPlace> Forward();
    std::optional<HistoryPlace> Current() const;

    bool WasVisited(const std::string& entry) const { return visited_.count(entry) != 0; }

private:
    std::vector<HistoryPlace> places_;
    std::size_t current_ = 0;
    std::set<std::string> visited_;
};
