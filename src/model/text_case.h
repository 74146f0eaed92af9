// Letter case of UTF-8 text by the Unicode simple case mapping, so that
// accented letters compare the way authors expect.
#pragma once

#include <string>

std::string ToUpperText(const std::string& text);

// Removes leading and trailing spaces and control characters.
std::string TrimBlanks(const std::string& text);
