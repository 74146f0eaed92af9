// Small corrections to a page before the page view reads it.
#pragma once

#include <string>

// The page view only reads style sheets whose LINK tag says
// type="text/css"; pages usually leave the type out. Every LINK tag with
// rel=stylesheet and no type gets it added; nothing else changes.
std::string WithStyleSheetTypes(const std::string& html);
