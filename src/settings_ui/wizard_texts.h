// The new-project wizard's own texts. Page titles are Czech in both
// languages; everything else is a Czech and English pair.
#pragma once

#include "texts/bilingual.h"

namespace wizard_texts {

// The wizard window's caption.
inline constexpr BiText kCaption{"Průvodce vytvořením elektronické publikace",
                                 "Wizard - Creating new electronical publication"};
// One title per page, in page order 0 to 3: name, look, folder, filters.
inline constexpr const char* kPageTitles[4] = {
    "Název projektu", "Nastavení ...", "Vyberte kořenovou složku se soubory",
    "Filtrování vkládaných souborů"};

// Caption of the button that goes back to the previous page.
inline constexpr BiText kBack{"Zpět", "Back"};
// The Next button's caption is quoted at the end of kSteps in both languages, so changing it means
// changing that text too.
inline constexpr BiText kNext{"Další krok", "Next step"};
// Caption of the cancel button, which Escape also triggers; it ends the wizard without its help.
inline constexpr BiText kCancel{"Storno / bez průvodce...", "Cancel / without wizard..."};

// Label above the name field on page 1.
inline constexpr BiText kNameLabel{
    "Zvolte název projektu - bude sloužit k rozlišení projektů:",
    "Choose name for project - it will be used for differentiate projects:"};
// Walks through the four workflow steps that follow the wizard. The line breaks and leading spaces
// are part of the text and give the list its indentation.
inline constexpr BiText kSteps{
    "Jak vytvořit elektronickou publikaci:\n\n"
    " 1) ZÁKLADNÍ NASTAVENÍ\n"
    "     - texty (titulky, dotazy, prohlížeč...)\n"
    "     - vzhled\n"
    " 2) SOUBORY\n"
    "     - vložte všechny důležité soubory\n"
    "     - použijte techniku chytni a pusť (drag&drop)\n"
    " 3) VYBERTE PRVNÍ ZOBRAZENÝ SOUBOR\n"
    "     - zvolte jeden HTML soubor, který bude zobrazen jako první\n"
    " 4) VYBERTE DLL KNIHOVNU\n"
    "     - pokud používáte rozšiřující DLL, vyberte ji\n\n"
    "Po všech těchto krocích můžete vytvořit EP.\n"
    "Pokračujte stiskem tlačítka \"Další krok\"!",
    "How to create elektronical publication:\n\n"
    " 1) BASIC SETTINGS\n"
    "     - texts (captions, questions, viewer...)\n"
    "     - view\n"
    " 2) FILES\n"
    "     - insert all important files\n"
    "     - use drag&drop techique\n"
    " 3) SELECT FIRST VIEWED FILE\n"
    "     - choose one HTML file, that will be viewed as first\n"
    " 4) SELECT DLL LIBRARY\n"
    "     - if you are using extending DLL, choose it\n\n"
    "After all this steps you can create EP.\n"
    "Continue with pressing \"Next step\" button!"};

// Caption of the first of page 2's two exclusive look buttons.
inline constexpr BiText kStandardLook{
    "Nechci používat skin INI soubory, stačí mi standardní nastavení",
    "I want not to use skin INI file, only standart settings suffice me"};
// Caption of the other look button, the choice passed to ChooseLook as true.
inline constexpr BiText kOwnSkins{"Chci používat vlastní skin INI soubory a vlastní skiny",
                                  "I want to use my skin INI files, want to use my skins"};
// A note under the look choices pointing to the full settings window.
inline constexpr BiText kMoreSettings{
    "Vellumo má více položek nastavení. Viz příslušný formulář.",
    "Vellumo contains more setting items. See respective formular."};
// The prompt of the minimal-size input box, Czech in both languages.
inline constexpr const char* kMinimalSizePrompt = "Hodnota v pixelech:";

// Label above the folder field and tree on page 3.
inline constexpr BiText kFolderLabel{"Vyberte kořenovou složku se soubory publikace:",
                                     "Select root folder with publication's files:"};

// One advice text split over the four advice labels of page 4, top to bottom; entries 1 to 3
// continue one sentence, so they must stay in this order. The English text ends one label earlier,
// leaving its fourth entry empty.
inline constexpr BiText kAdvice[4] = {
    {"Aby byl výsledný soubor co nejmenší, je dobré vkládat jen ty soubory, které Vellumo "
     "opravdu použije (zobrazí apod.).",
     "In order of smallest output file it would be fine to insert only so files, that will be "
     "really used {viewed or so) by Vellumo."},
    {"Není dobré vkládat soubory s příponou .BAK nebo se znakem tilda \"~\" v příponě. Takové "
     "soubory musíte",
     "It isn't good idea to insert files with .BAK extension or with tilda \"~\" char in "
     "extension. So you have to remove such files"},
    {"z projektu odstranit ručně. Můžete také použít tuto funkci, která filtruje všechny nově "
     "vkládané soubory",
     "from project (by hand}. You can also use this function, that filters all new files "
     "according to this settings."},
    {"podle tohoto nastavení.", ""},
};
// Caption of the first of the four filter boxes.
inline constexpr BiText kSkipBak{"Nevkládat soubory s příponou .BAK",
                                 "Don't insert files with .BAK extension"};
// Filters names whose first character is a tilde.
inline constexpr BiText kSkipTildeFirst{"Nevkládat soubory začínající znakem \"~\" (tilda)",
                                        "Don't insert files begining with \"~\" char (tilda)"};
// Filters names whose last character is a tilde.
inline constexpr BiText kSkipTildeLast{"Nevkládat soubory končící znakem \"~\" (tilda)",
                                       "Don't insert files ending with \"~\" char (tilda)"};
// The format it asks for, semicolon-separated extensions without dots, is the format of
// kDefaultSkipList.
inline constexpr BiText kSkipListed{
    "Nevkládat vybrané přípony: (přípony oddělte středníkem a pište je bez teček)",
    "Don't insert selected extensions: (separate extensions with semicolon and write it without "
    "dots)"};
// What the extension field offers when the project has no list yet.
inline constexpr const char* kDefaultSkipList =
    "EXE;WMV;CCD;CC2;CC1;CC3;HLP;JS;SWF;VB;VBS;CNT;SYS;TMP;CFG";

} // namespace wizard_texts
