#include "viewer/viewer_texts.h"

#include <array>
#include <utility>

namespace {

struct Pair {
    ViewerText id;
    const char* czech;
    const char* english;
};

constexpr std::array kTexts = {
    Pair{ViewerText::Question, "Dotaz", "Question"},
    Pair{ViewerText::Error, "Chyba", "Error"},
    Pair{ViewerText::Information, "Informace", "Informations"},
    Pair{ViewerText::QuitQuestion, "Opravdu ukončit --TEXT--", "Really terminate --TEXT--"},
    Pair{ViewerText::Back, "Zpět", "Back"},
    Pair{ViewerText::Forward, "Vpřed", "Forward"},
    Pair{ViewerText::FirstPage, "První stránka", "First page"},
    Pair{ViewerText::About, "O programu", "About"},
    Pair{ViewerText::Quit, "Konec", "Quit"},
    Pair{ViewerText::AboutText, "Vellumo %1\nProhlížeč elektronických publikací.",
         "Vellumo %1\nViewer of electronic publications."},
    Pair{ViewerText::ExternalConfirm, "Otevřít tuto adresu v jiném programu?\n%1",
         "Open this address in another program?\n%1"},
    Pair{ViewerText::MissingEntry, "Soubor %1 v publikaci chybí.",
         "The file %1 is missing from the publication."},
    Pair{ViewerText::NotShowable, "Soubor %1 nelze v prohlížeči zobrazit.",
         "The file %1 cannot be shown in the viewer."},
    Pair{ViewerText::TooHeavy,
         "Stránka %1 je příliš složitá na zobrazení; je ukázán jen její text.",
         "The page %1 is too complex to lay out; only its text is shown."},
    Pair{ViewerText::RefusedLink, "Tento odkaz nelze otevřít: %1",
         "This link cannot be opened: %1"},
    Pair{ViewerText::PictureTitle, "Obrázek %1", "Picture %1"},
    Pair{ViewerText::Find, "Hledat", "Find"},
    Pair{ViewerText::FindPrompt, "Hledaný text:", "Text to find:"},
    Pair{ViewerText::NotFound, "Text nebyl nalezen.", "The text was not found."},
};

} // namespace

std::string ViewerString(ViewerText id, std::uint8_t language) {
    for (const auto& pair : kTexts)
        if (pair.id == id)
            return language == 1 ? pair.english : pair.czech;
    return {};
}

std::string QuitQuestion(const std::string& exitWord, std::uint8_t language) {
    std::string text = ViewerString(ViewerText::QuitQuestion, language);
    const std::string marker = "--TEXT--";
    text.replace(text.find(marker), marker.size(), exitWord);
    return text;
}
