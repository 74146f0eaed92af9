// What a page's head and body tag tell the viewer beyond its text: a
// timed move to another page, and the colours its body tag asks for.
#pragma once

#include <optional>
#include <string>

struct MetaRefresh {
    int seconds = 0;
    // The link to go to as written, or empty for the page itself.
    std::string url;
};

// The first <meta http-equiv="refresh" content="N; url=X"> of the page.
// Delays are clamped to a day, so a huge number cannot overflow a timer.
std::optional<MetaRefresh> FindMetaRefresh(const std::string& html);

// Colours as "#rrggbb" (or a colour name as the page wrote it); empty when
// the page sets none.
struct PageColours {
    std::string text;
    std::string link;
    std::string visited;
};

// The text, link and vlink attributes of the page's body tag.
PageColours BodyColours(const std::string& html);

// Each colour of `page` where it has one, else the one of `defaults`.
PageColours Overlaid(const PageColours& defaults, const PageColours& page);

// The page view's default style sheet for these colours: the link colour
// for anchors with an href (never name-only anchors), which the page's own
// style sheets override. (The text colour goes into the view's palette.)
std::string DefaultStyleSheet(const PageColours& colours);
