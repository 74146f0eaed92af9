// The main window's texts in Czech and English. A hint "tip|status" shows
// its first part as tooltip and its second in the status bar; a hint
// without a bar serves as both.
#include "shell/main_window.h"

#include "texts/messages.h"

#include <QAction>
#include <QMenu>

namespace {

// Holds one action's caption and hint in both languages; a null caption makes Label take the
// button text from the hint instead.
struct Texts {
    const char* czechCaption;
    const char* czechHint;
    const char* englishCaption;
    const char* englishHint;
};

// Splits the hint at its first bar, so "EXE|Create runable publication" gives tooltip "EXE" and
// status tip "Create runable publication". Without a bar, indexOf returns -1 and the whole hint
// goes to both. Any later bars stay in the status part, and an empty hint sets both tips to empty
// strings.
void SetHint(QAction* action, const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

// A Language of 1 selects the English pair and any other value selects Czech. With a null caption,
// section('|', 0, 0) yields the text before the first bar, or the whole hint if it has no bar, so
// the English toolOpen gets the text "Open".
void Label(QAction* action, const Texts& t) {
    const bool english = Language == 1;
    const char* caption = english ? t.englishCaption : t.czechCaption;
    const QString hint = QString::fromUtf8(english ? t.englishHint : t.czechHint);
    // A tool button without a caption of its own shows its tooltip part.
    action->setText(caption ? QString::fromUtf8(caption) : hint.section('|', 0, 0));
    SetHint(action, hint);
}

// Labels the menu's own action first, then copies that action's text, mnemonic ampersand included,
// into the title that the menu bar shows.
void Label(QMenu* menu, const Texts& t) {
    Label(menu->menuAction(), t);
    menu->setTitle(menu->menuAction()->text());
}

} // namespace

// Dereferences every pointer in actions_ without a check, so it needs the menus and tool bars to
// be created first. Each call overwrites every text, so calling it again after Language changes
// relabels the whole window.
void MainWindow::RelabelMainWindow() {
    const MainActions& a = actions_;
    Label(a.projectMenu,
          {"&Projekt", "Práce se souborem projektu", "&Project", "Work with project"});
    Label(a.publicationSettings,
          {"Nastavení publikace", "Nastav|Nastavení vlastností publikace",
           "Publication's properties", "Setup|Setup electronical publication"});
    Label(a.projectFileList,
          {"Soubory v projektu", "Obsah projektu|Kompletní seznam souborů v projektu",
           "Files in project", "Project contents|Complete list of files in project"});
    Label(a.newWithWizard, {"&Nový s průvodcem", "Vytvořit nový projekt s průvodcem",
                            "&New with wizard", "Create new project with wizard"});
    Label(a.open, {"&Otevřít", "Otevřít existující projekt", "&Open", "Open existing project"});
    Label(a.close, {"&Zavřít", "Zavřít okno", "&Close", "Close window"});
    Label(a.save, {"&Uložit projekt", "Uložit soubor projektu", "&Save project", "Save project"});
    Label(a.saveAs, {"Uložit projekt &jako", "Uložit pod jiným jménem", "Save project &as",
                     "Save with another name"});
    Label(a.exit, {"&Konec", "Konec programu", "&Exit", "Exit program"});

    Label(a.creationMenu, {"&Tvorba", "Vytvoření elektronické publikace", "&Creation",
                           "Create electronical publication"});
    Label(a.build, {"Spustitelná publikace", "EXE|Vytvoř spustitelný soubor s daty",
                    "Runable publication", "EXE|Create runable publication"});
    Label(a.programSettings, {"Nastavení programu", "Nastavení|Nastavení programu Tomebind3",
                              "Program settings", "Settings|Setup Tomebind3"});

    Label(a.windowsMenu, {"&Okna", "Upravit pozice oken", "&Windows", "Adjust windows postions"});
    Label(a.cascade, {"&Kaskáda", "Uspořádat kaskádově", "&Cascade", "Tile"});
    Label(a.tileHorizontal, {"&Horizontální dlaždice", "Horizontální dlaždice", "&Horizontal tiles",
                             "Tile horizontaly"});
    Label(a.tileVertical,
          {"&Vertikální dlaždice", "Vertikální dlaždice", "&Vertical tiles", "Tile verticaly"});
    Label(a.minimiseAll,
          {"&Minimalizovat vše", "Všechny zmenšit", "&Minimalize all", "Minimalize all windows"});

    Label(a.helpMenu, {"&Nápověda", "Položky nápovědy", "&Help", "Help items"});
    Label(a.creationSteps, {"&Tvorba", "Nápověda", "&Creation", "Help"});
    Label(a.webPage, {"&WEB", "WEB|Webové stránky s kompletními návody a příklady", "&WEB",
                      "WEB|Official web pages of author"});
    Label(a.author, {"&Autor", "Informace o autorovi", "&Author", "About author"});
    Label(a.licence, {"Licence", "Zobrazí licenci", "Licence", "View licence"});

    // Tool bar buttons pass null captions, so each button shows the tooltip part of its hint, for
    // example "New + wizard" or "Nový s průvodcem".
    Label(a.toolNewWithWizard, {nullptr, "Nový s průvodcem|Vytvořit nový projekt s průvodcem",
                                nullptr, "New + wizard|Use wizard to make new project"});
    Label(a.toolNew, {nullptr, "Nový bez průvodce|Vytvořit nový projekt - bez průvodce", nullptr,
                      "New|Make new project without wizard"});
    Label(a.toolOpen, {nullptr, "Otevřít|Otevřít projekt", nullptr, "Open|Open project"});
    Label(a.toolSave, {nullptr, "Uložit|Uložit projekt...", nullptr, "Save|Save project..."});
    Label(a.toolBuild, {nullptr, "Vytvoř!|Vytvořit datový soubor / publikaci ...", nullptr,
                        "Create!|Create new publication ..."});
    Label(a.toolPublicationSettings,
          {nullptr, "Nastav|Nastavení elektronické publikace", nullptr, "Setup|Do settings..."});
    // This hint has no bar, so the button text, tooltip and status tip are all the same sentence.
    Label(a.toolProjectFiles, {nullptr, "Zobraz okno se soubory v elektronické publikaci", nullptr,
                               "Show window with project files"});
    // These two project-files menu entries have a caption but an empty hint, so SetHint sets both
    // tips to empty strings.
    Label(a.projectWindowToFront,
          {"Okno s projektem na popředí...", "", "Project window to foreground...", ""});
    Label(a.viewAllFiles,
          {"Seznam všech souborů v projektu...", "", "View all files in project", ""});
    Label(a.toolDiskFiles,
          {nullptr, "Zobraz okno se soubory na disku", nullptr, "Show window with files on disc"});
    Label(a.toolProgramSettings,
          {nullptr, "Nastavení|Nastavení programu Tomebind3", nullptr, "Settings|Setup Tomebind3"});
    Label(a.toolCascade, {nullptr, "Kaskáda", nullptr, "Cascade"});
    Label(a.toolTileHorizontal, {nullptr, "Horizontální dlaždice", nullptr, "Horizontal tiles"});
    Label(a.toolTileVertical, {nullptr, "Vertikální dlaždice", nullptr, "Vertical tiles"});
    Label(a.toolCommandBar, {nullptr, "Panel|Zobraz dolní příkazový panel pro práci s projektem",
                             nullptr, "Toolbar|Show/hide second toolbar"});
    Label(a.toolHelp, {nullptr, "Nápovéda|Okno s nápovědou", nullptr, "Nápovéda|Okno s nápovědou"});

    // The bottom command bar's actions have their own captions, and their hints split at the bar
    // like the others; SetCommandBarButtons controls whether they are enabled, not what they say.
    Label(a.synchronise,
          {"Synchronizovat složky", "Synchronizovat|Sloučení obsahu složek na disku a v projektu",
           "Synchronize folders", "Synchronizovat|Sloučení obsahu složek na disku a v projektu"});
    Label(a.removeFile,
          {"Odstranit vybraný soubor", "Odstranit|Odstranit vybraný soubor z projektu",
           "Remove selected file", "Odstranit|Odstranit vybraný soubor z projektu"});
    Label(a.removeFolder,
          {"Odstranit vybranou složku", "Odstranit|Odstranit vybranou složku z projektu",
           "Remove selected folder", "Odstranit|Odstranit vybranou složku z projektu"});
}
