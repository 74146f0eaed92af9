#include "texts/build_texts.h"

#include "texts/messages.h"

namespace {

std::string Pick(const char* english, const char* czech) {
    return Language == 1 ? english : czech;
}

} // namespace

std::string TextBanner() {
    return "Tomebind3 - e-book creator";
}

std::string TextNotRegularFile() {
    return Pick("File %s is not a regular file - skipped!",
                "Soubor %s není obyčejný soubor - vynechán!");
}

std::string TextNameCollision() {
    return Pick("Name %s is given to two files after conversion to UPPER CASE - the publication "
                "shows %s, never %s!",
                "Název %s mají po převodu na VELKÁ písmena dva soubory - publikace zobrazí %s, "
                "nikdy %s!");
}

std::string TextOutputIsFolder() {
    return Pick("Output %s is a folder - choose a file name!",
                "Výstup %s je složka - zvolte název souboru!");
}

std::string TextOutputIsProjectFile() {
    return Pick("Output %s is one of the project's own files - it would be overwritten!",
                "Výstup %s je jeden ze souborů projektu - byl by přepsán!");
}

std::string TextOutputIsProjectItself() {
    return Pick("Output %s is the project file itself - it would be overwritten!",
                "Výstup %s je samotný soubor projektu - byl by přepsán!");
}

std::string TextFileTooBig() {
    return Pick("File %s is too big for a publication (4 GB at most)!",
                "Soubor %s je pro publikaci příliš velký (nejvýše 4 GB)!");
}

std::string TextPublicationTooBig() {
    return Pick("The publication would be bigger than 4 GB, which the format cannot address!",
                "Publikace by byla větší než 4 GB, což formát neumí adresovat!");
}

std::string TextCannotWriteOutput() {
    return Pick("Cannot write output file %s: %s", "Nelze zapsat výstupní soubor %s: %s");
}

std::string TextBreakButton() {
    return Pick("BREAK!", "STORNO");
}
