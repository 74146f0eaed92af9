/*
 * Each function picks its text through Choose at the moment it is called and returns a copy. A
 * string kept by the caller therefore stays in whatever language was current when it was fetched.
 */
#include "texts/build_texts.h"

#include "texts/bilingual.h"

// The banner is the same in both languages, so it needs no pair.
std::string TextBanner() {
    return "Tomebind3 - e-book creator";
}

std::string TextNotRegularFile() {
    return Choose(
        {"Soubor %s není obyčejný soubor - vynechán!", "File %s is not a regular file - skipped!"});
}

// Both forms keep the three %s in the same order: the shared name, the file shown, the file never
// shown.
std::string TextNameCollision() {
    return Choose({"Název %s mají po převodu na VELKÁ písmena dva soubory - publikace zobrazí %s, "
                   "nikdy %s!",
                   "Name %s is given to two files after conversion to UPPER CASE - the publication "
                   "shows %s, never %s!"});
}

std::string TextOutputIsFolder() {
    return Choose({"Výstup %s je složka - zvolte název souboru!",
                   "Output %s is a folder - choose a file name!"});
}

std::string TextOutputIsProjectFile() {
    return Choose({"Výstup %s je jeden ze souborů projektu - byl by přepsán!",
                   "Output %s is one of the project's own files - it would be overwritten!"});
}

std::string TextOutputIsProjectItself() {
    return Choose({"Výstup %s je samotný soubor projektu - byl by přepsán!",
                   "Output %s is the project file itself - it would be overwritten!"});
}

std::string TextFileTooBig() {
    return Choose({"Soubor %s je pro publikaci příliš velký (nejvýše 4 GB)!",
                   "File %s is too big for a publication (4 GB at most)!"});
}

// Has no placeholder; the 4 GB limit is written into the text itself.
std::string TextPublicationTooBig() {
    return Choose({"Publikace by byla větší než 4 GB, což formát neumí adresovat!",
                   "The publication would be bigger than 4 GB, which the format cannot address!"});
}

std::string TextCannotWriteOutput() {
    return Choose({"Nelze zapsat výstupní soubor %s: %s", "Cannot write output file %s: %s"});
}

std::string TextBreakButton() {
    return Choose({"STORNO", "BREAK!"});
}
