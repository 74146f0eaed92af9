/*
 * Looks up the viewer's fixed interface texts by id, in the language the caller passes, from one
 * constant table of Czech and English pairs. The quit question is also built here, with the
 * publication's exit word put into its template.
 */
#include "viewer/viewer_texts.h"

#include "texts/bilingual.h"

#include <array>
#include <utility>

namespace {

struct Entry {
    ViewerText id;
    BiText text;
};

// Each id should appear once: the lookup stops at the first entry whose id matches. The first text
// of each pair is Czech and the second English; Choose picks between them by the language value.
constexpr std::array kTexts = {
    Entry{ViewerText::Question, {"Dotaz", "Question"}},
    Entry{ViewerText::Error, {"Chyba", "Error"}},
    Entry{ViewerText::Information, {"Informace", "Informations"}},
    Entry{ViewerText::QuitQuestion, {"Opravdu ukončit --TEXT--", "Really terminate --TEXT--"}},
    Entry{ViewerText::Back, {"Zpět", "Back"}},
    Entry{ViewerText::Forward, {"Vpřed", "Forward"}},
    Entry{ViewerText::FirstPage, {"První stránka", "First page"}},
    Entry{ViewerText::About, {"O programu", "About"}},
    Entry{ViewerText::Quit, {"Konec", "Quit"}},
    Entry{ViewerText::AboutText,
          {"Vellumo %1\nProhlížeč elektronických publikací.",
           "Vellumo %1\nViewer of electronic publications."}},
    Entry{
        ViewerText::ExternalConfirm,
        {"Otevřít tuto adresu v jiném programu?\n%1", "Open this address in another program?\n%1"}},
    Entry{ViewerText::MissingEntry,
          {"Soubor %1 v publikaci chybí.", "The file %1 is missing from the publication."}},
    Entry{ViewerText::NotShowable,
          {"Soubor %1 nelze v prohlížeči zobrazit.", "The file %1 cannot be shown in the viewer."}},
    Entry{ViewerText::TooHeavy,
          {"Stránka %1 je příliš složitá na zobrazení; je ukázán jen její text.",
           "The page %1 is too complex to lay out; only its text is shown."}},
    Entry{ViewerText::RefusedLink,
          {"Tento odkaz nelze otevřít: %1", "This link cannot be opened: %1"}},
    Entry{ViewerText::PictureTitle, {"Obrázek %1", "Picture %1"}},
    Entry{ViewerText::Find, {"Hledat", "Find"}},
    Entry{ViewerText::FindPrompt, {"Hledaný text:", "Text to find:"}},
    Entry{ViewerText::NotFound, {"Text nebyl nalezen.", "The text was not found."}},
};

} // namespace

// A linear scan of the table, which is small enough for this. An id with no entry in the table
// gives an empty string.
std::string ViewerString(ViewerText id, std::uint8_t language) {
    for (const auto& entry : kTexts)
        if (entry.id == id)
            return Choose(entry.text, language);
    return {};
}

std::string QuitQuestion(const std::string& exitWord, std::uint8_t language) {
    std::string text = ViewerString(ViewerText::QuitQuestion, language);
    const std::string marker = "--TEXT--";
    // Only the first "--TEXT--" in the chosen text is replaced; both language versions of the
    // template hold one.
    text.replace(text.find(marker), marker.size(), exitWord);
    return text;
}
