// Letter case of UTF-8 text by the Unicode simple case mapping, so that
// accented letters compare the way authors expect.
#pragma once

#include <string>

std::string ToUpperText(const std::string& text);

