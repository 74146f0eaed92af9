// Small text helpers shared by the scanner and the rewriters.
#pragma once

#include <string>
#include <string_view>

// Upper case by the system's rules (ToUpperText), with a fast path for the
// plain ASCII names and links that make up nearly every page.
std::string UpperText(std::string_view text);

// True when `text`, without surrounding blanks and in upper case, is
// `upperName`; ASCII names are compared in place.
bool IsNamed(std::string_view text, std::string_view upperName);
