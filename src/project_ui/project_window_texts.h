// The project window's own texts, Czech first, English second.
#pragma once

#include "texts/bilingual.h"

#include <array>

// Every BiText here is a Czech text followed by its English text. UiText picks one of them for the
// current interface language.
inline constexpr BiText kWindowCaption{"Soubory elektronické publikace",
                                       "Files in electronical publication"};
// Five captions indexed 0 to 4; a column number outside that range has no caption here.
inline constexpr std::array<BiText, 5> kColumnCaptions{{
    {"Jméno", "Name"},
    {"Velikost", "Size"},
    {"Typ", "Type"},
    {"Datum vložení do projektu", "Inserted into project"},
    {"Změněno na disku", "Changed on disc"},
}};
// The three captions of the tree's pop-up menu, in the same order as the newFolder, rename and
// removeFolder actions.
inline constexpr BiText kNewFolder{"Nová složka", "New folder"};
inline constexpr BiText kRename{"Přejmenovat", "Rename"};
inline constexpr BiText kRemoveFolder{"Odstranit složku", "Remove folder"};
// The first-shown and extending DLL captions name a single selected file, although SelectedEntries
// can hold several entries; SetRoleFromSelection decides what a larger selection means.
inline constexpr BiText kSetFirstShown{"Nastavit vybraný soubor jako první zobrazený",
                                       "Set selected file to be \"first shown\""};
inline constexpr BiText kSetUserDll{"Nastav vybraný soubor jako rozšiřující DLL",
                                    "Set selected file as \"extending DLL\""};
inline constexpr BiText kRemoveFiles{"Odstranit vybraný soubor(y) z projektu",
                                     "Remove selected files from project"};
inline constexpr BiText kShowListAs{"Zobrazit seznam jako...", "Show list as..."};
// Four captions in the order of ListViewStyle's enumerators, from LargeIcons to Details. This
// matches the four slots of actions_.styles, so a style's underlying value can index both.
inline constexpr std::array<BiText, 4> kViewStyleCaptions{{
    {"Velké ikony", "Big icons"},
    {"Malé ikony", "Small icons"},
    {"Seznam", "List"},
    {"Detailní výpis", "Detailed report"},
}};
// The tool bar's hints and the ready text, in English too, so an English
// interface shows no Czech.
inline constexpr BiText kSettingsHint{"Nastavení elektronické publikace",
                                      "Electronic publication settings"};
inline constexpr BiText kFirstShownHint{"Nastavit jako \"první zobrazený\" soubor",
                                        "Set as the \"first shown\" file"};
inline constexpr BiText kUserDllHint{"Nastavit jako rozšiřující DLL", "Set as extending DLL"};
inline constexpr BiText kRemoveFileHint{"Odstranit soubor", "Remove file"};
inline constexpr BiText kReady{"Připraven", "Ready"};
// The view command's captions follow the selected file's kind.
inline constexpr BiText kViewCaption{"Zobrazit...", "View..."};
// Unlike the plain text and INI captions, the HTML caption promises the file as the publication
// will show it, that is, after the parser has run.
inline constexpr BiText kViewHtmlCaption{"Zobrazit HTML po provedení parserování",
                                         "View HTML as the publication will show it"};
inline constexpr BiText kViewTextCaption{"Zobrazit textový soubor", "View text file"};
inline constexpr BiText kViewIniCaption{"Zobrazit INI soubor", "View INI file"};
// Problems met while inserting disk folders.
inline constexpr BiText kInsertProblems{"Některé položky na disku nebyly vloženy:",
                                        "Some items on disc were not inserted:"};
