/*
 * Holds the two licence texts as string literals with explicit newlines and returns one by
 * language number.
 */
#include "shell/licence_terms.h"

namespace {

// Lines are broken by hand at under 90 characters because the licence window shows the text
// without wrapping; every line, the last included, ends in a newline.
const char* const kEnglish =
    "TOMEBIND3 AND VELLUMO - LICENCE TERMS\n"
    "\n"
    "1. Tomebind3 (the authoring program) and Vellumo (the viewer carried inside every\n"
    "publication) are made by Orvell Software. They are not sold; you may use them free of\n"
    "charge, at home, at school and at work.\n"
    "\n"
    "2. You may copy the program and give it to others, provided you give it whole and\n"
    "unchanged, with these terms, and ask nothing for it.\n"
    "\n"
    "3. The publications you make belong to you. You may spread them freely or sell them;\n"
    "the copy of Vellumo inside each of them may travel with it under the same terms.\n"
    "\n"
    "4. You alone answer for the content you put into a publication: make sure you have the\n"
    "right to publish every text, picture and sound it carries.\n"
    "\n"
    "5. You may not take the program apart in order to pass off its parts as your own work.\n"
    "\n"
    "6. The program is given as it is, without any warranty. The maker is not liable for any\n"
    "damage or loss of data caused by using it. Keep copies of your work.\n"
    "\n"
    "7. Using the program means you accept these terms. If you do not accept them, delete the\n"
    "program.\n";

// Same seven points in the same order as the English text, with its own line breaks.
const char* const kCzech =
    "TOMEBIND3 A VELLUMO - LICENČNÍ PODMÍNKY\n"
    "\n"
    "1. Tomebind3 (program pro tvorbu publikací) a Vellumo (prohlížeč, který je součástí každé\n"
    "publikace) vytváří Orvell Software. Nejsou na prodej; smíte je bezplatně používat doma,\n"
    "ve škole i v práci.\n"
    "\n"
    "2. Program smíte kopírovat a předávat dalším, pokud jej předáte celý a nezměněný, spolu\n"
    "s těmito podmínkami, a nic za něj nežádáte.\n"
    "\n"
    "3. Publikace, které vytvoříte, patří vám. Smíte je volně šířit i prodávat; kopie Vellumo\n"
    "v každé z nich se smí šířit spolu s ní za stejných podmínek.\n"
    "\n"
    "4. Za obsah, který do publikace vložíte, odpovídáte sami: ujistěte se, že máte právo\n"
    "zveřejnit každý text, obrázek a zvuk, který obsahuje.\n"
    "\n"
    "5. Program nesmíte rozebírat za účelem vydávání jeho částí za vlastní dílo.\n"
    "\n"
    "6. Program se poskytuje tak, jak je, bez jakékoli záruky. Autor neodpovídá za žádné škody\n"
    "ani ztrátu dat způsobené jeho používáním. Uchovávejte si kopie své práce.\n"
    "\n"
    "7. Používáním programu přijímáte tyto podmínky. Pokud je nepřijímáte, program smažte.\n";

} // namespace

// Any number other than 1, negative or out-of-range values included, gives the Czech text. Each
// call builds a new std::string from the literal.
std::string LicenceTerms(int language) {
    return language == 1 ? kEnglish : kCzech;
}
