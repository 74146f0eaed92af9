/*
 * Checks the message catalogue and FormatMessage. AssignMessages copies the texts for the global
 * Language into the Msg and Fmt string variables: 1 selects English, and 0, 2 and -1 all select
 * Czech. CatalogueEntries lists each entry's name, variable and both texts, so tests can go over
 * every entry without naming them. FormatMessage fills printf-style placeholders from arguments of
 * any type and does not fail on mismatches. Language is global state, so the fixture resets it to
 * 0 after each test.
 */
#include "texts/message_format.h"
#include "texts/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class MessagesTest : public ::testing::Test {
protected:
    // Restores Czech after each test, since later tests read the same global variables.
    void TearDown() override {
        Language = 0;
        AssignMessages();
    }

    static void Switch(std::int32_t language) {
        Language = language;
        AssignMessages();
    }
};

// The printf placeholders of a text, in order.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (std::size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos)) {
        const std::size_t end = text.find_first_of("sdf", pos);
        found.push_back(text.substr(pos, end + 1 - pos));
        // The next search starts at the conversion letter, which cannot be "%", so the loop goes
        // on past it.
        pos = end;
    }
    return found;
}

// The line feeds and carriage returns of a text, in order.
std::string LineBreaks(const std::string& text) {
    std::string breaks;
    for (const char c : text)
        if (c == '\n' || c == '\r')
            breaks += c;
    return breaks;
}

TEST_F(MessagesTest, CatalogueIsCzechBeforeAnyAssignment) {
    EXPECT_EQ(MsgErrorCaption, "Chyba");
    EXPECT_EQ(MsgStatusReady, ">>> PUBLIKACE JE PŘIPRAVENA K VYTVOŘENÍ <<<");
}

struct TextCase {
    // Holds a pointer to the variable, so each comparison reads the value set by the latest
    // Switch.
    const std::string* entry;
    const char* english;
    const char* czech;
};

TEST_F(MessagesTest, SpecificTextsInBothLanguages) {
    const TextCase cases[] = {
        {&MsgErrorIntro, "Relevant error happened. Maybe you be able to continue, maybe not.\n\r",
         "Stala se následující chyba. Možná budete moci pokračovat bez problémů, možná ne.\n\r"},
        {&FmtSkinIniReplaced,
         "Skin INI file no. %d [%s] replaced (due to invalidity) by file no. %d [%s]",
         "Skin INI soubor č. %d [%s] nahrazen (kvůli neplatnosti) souborem č. %d [%s]"},
        {&MsgRemoveSelectedAsk, "Really remove selected files?", "Opravdu to chcete udělat?"},
        {&MsgRemoveAllFoldersAsk, "Do you want to remove all folders from project?",
         "Chcete odstranit všechny soubory z projektu?"},
        {&FmtHrefNotChanged, "  -> Found href to \"%s\", not changed!",
         "  -> Nalezen odkaz href na \"%s\", nezměněn!"},
        {&FmtFileTagsChanged, " File %s -> %d tags, %d changed",
         " Soubor %s -> %d tagů, %d změněno"},
        {&MsgNewLabel, "  New: ", "  Nové: "},
        {&MsgNewSkinIniManual,
         " New skin INI file - manual settings (accesible only for Vellumo): ",
         " Nový skin INI soubor - ruční nastavení (přístupné pouze pro Vellumo): "},
        {&MsgOtherVersion,
         "Project, that you are trying to open, was created by OTHER VERSION of Tomebind3.\r\nSo "
         "it is unable to open it - you can only create new project in this version.",
         "Projekt, který se pokoušíte otevřít, byl vytvořen JINOU VERZÍ programu Tomebind3.\r\n"
         "Nelze jej proto otevřít - v této verzi můžete pouze vytvořit nový projekt."},
        {&FmtGlobalAllocFailed,
         "Hunk_Realloc: globalalloc/globalrealloc FAILED.\n\rTry to use another memory "
         "setting!\r\nfor size = %d",
         "Hunk_Realloc: globalalloc/globalrealloc SELHALO.\n\rZkuste použít jiné nastavení "
         "paměti!\r\npro velikost = %d"},
        {&MsgProjectFilter, "Vellumo projects (*.VLP)|*.VLP|All files (*.*)|*.*",
         "Projekty Vellumo (*.VLP)|*.VLP|Všechny soubory (*.*)|*.*"},
        {&MsgFirstViewedMissing, "\"First viewed\" file not selected!",
         "Není vybrán první zobrazený soubor!"},
        {&MsgNotSelected, "NOT SELECTED", "NENÍ"},
    };
    Switch(1);
    for (const TextCase& c : cases)
        EXPECT_EQ(*c.entry, c.english);
    Switch(0);
    for (const TextCase& c : cases)
        EXPECT_EQ(*c.entry, c.czech);
}

TEST_F(MessagesTest, ParserErrorKeepsItsLineFeedCarriageReturnPairs) {
    // The text keeps line feed before carriage return ("\n\r"), and the test compares it exactly
    // to keep that order.
    Switch(1);
    EXPECT_EQ(
        MsgParserError,
        "Error happend in HTML parser.\n\rIt can be memory related problem. Or it can be "
        "wrong HTML file, that contained errors.\n\rYou should keep W3C norms for HTML, or you "
        "cannot use your HTMLs in Vellumo.\n\r\n\rFile was not altered. Expect errors in VL.");
}

TEST_F(MessagesTest, LanguageSwitchReachesEveryEntry) {
    // Every value other than 1 must give the Czech texts for every entry.
    for (const std::int32_t czechValue : {0, 2, -1}) {
        Switch(1);
        for (const CatalogueEntry& e : CatalogueEntries())
            EXPECT_EQ(*e.Text, e.English) << e.Name;
        Switch(czechValue);
        for (const CatalogueEntry& e : CatalogueEntries())
            EXPECT_EQ(*e.Text, e.Czech) << e.Name << " with Language " << czechValue;
    }
}

TEST_F(MessagesTest, EveryEntryIsTranslatedAndDistinct) {
    std::set<std::string> names;
    std::set<const std::string*> variables;
    for (const CatalogueEntry& e : CatalogueEntries()) {
        EXPECT_NE(std::string(e.English), std::string(e.Czech)) << e.Name;
        EXPECT_FALSE(std::string(e.English).empty()) << e.Name;
        EXPECT_TRUE(names.insert(e.Name).second) << "duplicate " << e.Name;
        // Two entries that shared a variable would overwrite each other's text when the language
        // is switched.
        EXPECT_TRUE(variables.insert(e.Text).second) << "shared variable " << e.Name;
    }
}

TEST_F(MessagesTest, TranslationsKeepPlaceholdersAndLineBreaks) {
    for (const CatalogueEntry& e : CatalogueEntries()) {
        // Only names starting with "Fmt" may have placeholders, and every such entry must have at
        // least one.
        const bool isTemplate = std::string(e.Name).starts_with("Fmt");
        const auto english = Placeholders(e.English);
        EXPECT_EQ(english, Placeholders(e.Czech)) << e.Name;
        EXPECT_EQ(isTemplate, !english.empty()) << e.Name;
        EXPECT_EQ(LineBreaks(e.English), LineBreaks(e.Czech)) << e.Name;
    }
}

TEST(MessageFormatTest, FillsCatalogueTemplates) {
    // Sets Language directly because this test has no fixture; it ends on Czech, which matches the
    // fixture's reset value.
    Language = 1;
    AssignMessages();
    // "%0.2f" rounds 0.00146 to "0.00", and %s accepts both std::string and C strings.
    EXPECT_EQ(FormatMessage(FmtGotFiles, 3, 1.5, 0.00146),
              "Got 3 files. Approx. size is 1.50 KB (0.00 MB).");
    EXPECT_EQ(FormatMessage(FmtSkinIniReplaced, 1, std::string("A.INI"), 2, "B.INI"),
              "Skin INI file no. 1 [A.INI] replaced (due to invalidity) by file no. 2 [B.INI]");
    EXPECT_EQ(FormatMessage(FmtHrefNotChanged, "x.htm"),
              "  -> Found href to \"x.htm\", not changed!");
    Language = 0;
    AssignMessages();
    EXPECT_EQ(FormatMessage(FmtFileEmpty, "a.txt"), "Soubor a.txt je prázdný (velikost = 0)!");
}

struct FormatCase {
    const char* name;
    std::string result;
    std::string expected;
};

TEST(MessageFormatTest, ConversionsAndMismatches) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Unknown conversions and placeholders without an argument are copied through as written, and
    // surplus arguments are ignored. Text given for %d prints as text, numbers given for %s print
    // in short form, 2.9 for %d becomes 2, 1e20 prints all of its digits, and NaN prints "nan".
    // Length modifiers are accepted, undefined flags are dropped, and a zero byte inside a string
    // argument is kept.
    const FormatCase cases[] = {
        {"width", FormatMessage("[%5d|%-4s|%03d]", 42, "ab", 7), "[   42|ab  |007]"},
        {"precision", FormatMessage("%0.2f %.1f", 2.0 / 3.0, 10), "0.67 10.0"},
        {"negative and unsigned", FormatMessage("%d %u %x", -5, 4000000000u, 255u),
         "-5 4000000000 ff"},
        {"percent sign", FormatMessage("100%% of %s", "it"), "100% of it"},
        {"trailing percent", FormatMessage("100%"), "100%"},
        {"unknown conversion kept", FormatMessage("%q %s", "a"), "%q a"},
        {"missing argument kept", FormatMessage("a %s b %d c %0.2f", "x"), "a x b %d c %0.2f"},
        {"surplus ignored", FormatMessage("%d", 1, 2, "three"), "1"},
        {"text for number", FormatMessage("%d files", "many"), "many files"},
        {"number for text", FormatMessage("[%s] [%s]", 12, 2.5), "[12] [2.5]"},
        {"fraction for integer", FormatMessage("%d", 2.9), "2"},
        {"huge for integer", FormatMessage("%d", 1e20), "100000000000000000000"},
        {"nan for integer", FormatMessage("%d", nan), "nan"},
        {"length modifiers", FormatMessage("%ld %lld %hd", 1, 2, 3), "1 2 3"},
        {"undefined flags dropped", FormatMessage("[%#d|%+s]", 5, "t"), "[5|t]"},
        {"text with zero byte", FormatMessage("%s!", std::string("a\0b", 3)),
         std::string("a\0b!", 4)},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
}

TEST(MessageFormatTest, HugeWidthIsBounded) {
    // The widths and precisions are near the int limit. Output under 1024 characters that still
    // holds "|" shows they are capped while the format is still filled.
    const std::string out =
        FormatMessage("%999999999d|%999999999.999999999f|%99999999s", 1, 1.0, "x");
    EXPECT_LT(out.size(), 1024u);
    EXPECT_NE(out.find("|"), std::string::npos);
}

} // namespace
