// The editing core's own texts beyond the message catalogue: the reasons
// given for disk entries that could not be taken, in both languages.
#pragma once

#include "texts/bilingual.h"

inline constexpr BiText kTextDanglingLink{"odkaz, který nikam nevede", "a link that leads nowhere"};
inline constexpr BiText kTextLinkLoop{"odkaz zpět na složku, která se právě vkládá",
                                      "a link back to a folder being inserted"};
inline constexpr BiText kTextCaseTwin{
    "liší se od jiného souboru téže složky jen velikostí písmen, publikace pojme jen jeden z nich",
    "differs from another file of its folder only in letter case; the publication holds one of "
    "them"};
inline constexpr BiText kTextNotRegular{"není obyčejný soubor", "not a regular file"};
inline constexpr BiText kTextFolderUnreadable{"Složku na disku nelze přečíst:",
                                              "The folder on disc cannot be read:"};
inline constexpr BiText kTextNothingChanged{"Projekt zůstal beze změny.",
                                            "The project was left unchanged."};
