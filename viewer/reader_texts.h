// The viewer's texts for the reader's ways round the publication (its
// menu, the way out, entries of other kinds), Czech first, English second.
// The language is the publication's, never the authoring tool's: callers
// choose with Choose(text, options.ViewerLanguage).
#pragma once

#include "texts/bilingual.h"

namespace reader_text {

inline constexpr BiText kMenu{"Nabídka", "Menu"};
inline constexpr BiText kOpenOutside{"Otevřít soubor %1 v jiném programu?",
                                     "Open the file %1 in another program?"};
inline constexpr BiText kNotOpened{"Soubor %1 se nepodařilo otevřít v jiném programu.",
                                   "The file %1 could not be opened in another program."};
inline constexpr BiText kTextCut{"\n\n[… Text je delší; zobrazen je jen jeho začátek.]",
                                 "\n\n[… The text is longer; only its beginning is shown.]"};

inline constexpr BiText kSearchPublication{"Hledat v publikaci", "Search the publication"};
inline constexpr BiText kSearchLabel{"Hledaná slova:", "Words to find:"};
inline constexpr BiText kSearchButton{"Hledat", "Search"};
inline constexpr BiText kIndexing{"Připravuje se rejstřík publikace…",
                                  "The publication's index is being prepared…"};
inline constexpr BiText kFound{"Nalezené stránky: %1", "Pages found: %1"};
inline constexpr BiText kNothingFound{"Nic nenalezeno.", "Nothing found."};

} // namespace reader_text
