// How the publication's options block dresses the page view: colours,
// font, scroll bar, selection and copying, right-click history.
#pragma once

#include "model/viewer_options.h"

#include <QColor>
#include <QFont>

class PageBrowser;
struct HintStyle;

// A stored colour is 0x00BBGGRR, red in the low byte.
QColor ColourOf(std::uint32_t stored);
QFont DefaultFontOf(std::uint8_t defaultFont);
HintStyle HintStyleOf(const TViewerOptions& options);

// Colours and font apply where a page sets none: they go into the view's
// palette and the document's default style, which a page's own body
// attributes and style sheets override.
void ApplyPageStyle(PageBrowser& browser, const TViewerOptions& options);
