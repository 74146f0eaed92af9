// Rewrites the picture links of "background" and "background-image"
// declarations in style text: STYLE attribute values and style sheets.
#pragma once

#include "html/path_rewriting.h"

#include <string>
#include <string_view>

// A STYLE attribute value or the text after a STYLE tag. An enclosing pair
// of double quotes is kept; texts shorter than 3 bytes stay as they are.
std::string RewriteStyleText(const std::string& text, const TSoubor& item,
                             const RewriteReport& report);

// The declarations of `text` rewritten, without the quote handling of
// RewriteStyleText: for style text that is not an attribute value.
std::string RewriteStyleDeclarations(std::string_view text, const TSoubor& item,
                                     const RewriteReport& report);
