// Trimming text at both ends. The formats do not agree on what a blank is,
// and the differences are kept on purpose (each changes which names and
// paths compare equal), so each meaning has one function named for it.
#pragma once

#include <string>
#include <string_view>

// Only ' ': folder names joined into a pack-name prefix keep any other
// character the user gave them.
std::string TrimSpaces(const std::string& text);

// Every byte up to ' ' (controls and space): names, paths, INI lines and
// link values, as the classic Trim of the system did.
std::string TrimBlanks(const std::string& text);
std::string_view TrimBlanks(std::string_view text);

// Controls, space and DEL (0x7F): the build's pack names and disk paths,
// where a DEL at an edge comes from a damaged field, never from a name.
std::string TrimBlanksAndDelete(const std::string& text);

// Space, tab, CR and LF only: what an edit field or a pasted line carries at
// its ends; other control bytes are left for the checks to refuse.
std::string TrimTypedBlanks(const std::string& text);
