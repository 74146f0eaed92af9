// Text from a file shown on a terminal: a publication or project could
// otherwise send escape sequences, carriage returns or line feeds that
// rewrite what the reader sees.
#pragma once

#include <string>
#include <string_view>

// Control characters (C0, DEL and the C1 range U+0080 to U+009F) and bytes
// that are not UTF-8 become "\xNN" (a C1 character shows as its code point,
// "\x9B"); everything else, backslashes included, stays as it is.
std::string PrintableText(std::string_view text);
