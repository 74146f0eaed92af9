// Turns one link value of a page into a path from the package root written
// with "/" separators, leaving absolute URLs, script links, in-page anchors
// and inline data alone.
#pragma once

#include "html/html_text.h"

#include "model/project_model.h"

#include <functional>
#include <string>
#include <string_view>

// Where the rewriter's lines go: the build log during a build. An empty
// target (outside a build) reports nothing.
using RewriteReport = std::function<void(const std::string&)>;

// `upperText` is an upper-cased link; true when, after any leading
// non-letters, it starts with one of the absolute schemes (HTTP:, FTP:...).
bool IsAbsoluteUrl(std::string_view upperText);

// Percent-decodes a link and, when it is written with "/", removes its
// file-URL prefix and turns it into a "\"-separated local path.
std::string ToLocalPath(std::string_view link);

// The reverse spelling for the package: "\" becomes "/", ":" becomes "|"
// except in the first "://".
std::string ToUrlPath(std::string_view path);

// The value to write for link `value` of the page `item` (its PakName
// gives the page's folder inside the package).
std::string RewriteLink(std::string_view value, const TSoubor& item, const RewriteReport& report);
