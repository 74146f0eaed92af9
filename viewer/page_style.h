// How the publication's options block dresses the page view: colours,
// font, scroll bar, selection and copying, right-click history.
#pragma once

#include "model/viewer_options.h"
#include "viewer/page_meta.h"

#include <QColor>
#include <QFont>

class PageBrowser;
struct HintStyle;

// A stored colour is 0x00BBGGRR, red in the low byte.
QColor ColourOf(std::uint32_t stored);
QFont DefaultFontOf(std::uint8_t defaultFont);
HintStyle HintStyleOf(const TViewerOptions& options);

// The project's text, link and visited-link colours, the defaults every
// page starts from.
PageColours ProjectColours(const TViewerOptions& options);

// Colours and font apply where a page sets none: they go into the view's
// palette (each page's default style sheet comes from ProjectColours), which
// a page's own body attributes and style sheets override.
void ApplyPageStyle(PageBrowser& browser, const TViewerOptions& options);
