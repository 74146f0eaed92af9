/*
 * Keeps the visited places in a list with an index to the current one, plus a set of every entry
 * visited.
 */
#include "viewer/navigation_history.h"

void NavigationHistory::Visit(const HistoryPlace& place) {
    if (!places_.empty()) {
        // Places after the current one are dropped first, so the check below compares against the
        // current place. A place equal to it in entry and fragment, whatever its scroll, is not
        // added again.
        places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, places_.end());
        const HistoryPlace& last = places_.back();
        if (last.entry == place.entry && last.fragment == place.fragment)
            return;
    }
    places_.push_back(place);
    current_ = places_.size() - 1;
    visited_.insert(place.entry);
}

void NavigationHistory::SetCurrentScroll(int scroll) {
    if (!places_.empty())
        places_[current_].scroll = scroll;
}

std::optional<HistoryPlace> NavigationHistory::Back() {
    if (!CanGoBack())
        return std::nullopt;
    return places_[--current_];
}

std::optional<HistoryPlace> NavigationHistory::Forward() {
    if (!CanGoForward())
        return std::nullopt;
    return places_[++current_];
}

std::optional<HistoryPlace> NavigationHistory::Current() const {
    if (places_.empty())
        return std::nullopt;
    return places_[current_];
}
