// The main window's texts in Czech and English. A hint "tip|status" shows
// its first part as tooltip and its second in the status bar; a hint
// without a bar serves as both.
#include "shell/main_window.h"

#include "project_ui/ui_text.h"

#include <QAction>
#include <QMenu>

namespace {

// A caption without a form (nullptr) takes the hint's tooltip part.
struct Texts {
    BiText caption;
    BiText hint;
};

void SetHint(QAction* action, const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

void Label(QAction* action, const Texts& t) {
    const char* caption = Choose(t.caption);
    const QString hint = UiText(t.hint);
    // A tool button without a caption of its own shows its tooltip part.
    action->setText(caption ? QString::fromUtf8(caption) : hint.section('|', 0, 0));
    SetHint(action, hint);
}

void Label(QMenu* menu, const Texts& t) {
    Label(menu->menuAction(), t);
    menu->setTitle(menu->menuAction()->text());
}

} // namespace

void MainWindow::RelabelMainWindow() {
    const MainActions& a = actions_;
    Label(a.projectMenu,
          {{"&Projekt", "&Project"}, {"Práce se souborem projektu", "Work with project"}});
    Label(a.publicationSettings,
          {{"Nastavení publikace", "Publication's properties"},
           {"Nastav|Nastavení vlastností publikace", "Setup|Setup electronical publication"}});
    Label(a.projectFileList, {{"Soubory v projektu", "Files in project"},
                              {"Obsah projektu|Kompletní seznam souborů v projektu",
                               "Project contents|Complete list of files in project"}});
    Label(a.newWithWizard,
          {{"&Nový s průvodcem", "&New with wizard"},
           {"Vytvořit nový projekt s průvodcem", "Create new project with wizard"}});
    Label(a.open, {{"&Otevřít", "&Open"}, {"Otevřít existující projekt", "Open existing project"}});
    Label(a.close, {{"&Zavřít", "&Close"}, {"Zavřít okno", "Close window"}});
    Label(a.save,
          {{"&Uložit projekt", "&Save project"}, {"Uložit soubor projektu", "Save project"}});
    Label(a.saveAs, {{"Uložit projekt &jako", "Save project &as"},
                     {"Uložit pod jiným jménem", "Save with another name"}});
    Label(a.exit, {{"&Konec", "&Exit"}, {"Konec programu", "Exit program"}});

    Label(a.creationMenu,
          {{"&Tvorba", "&Creation"},
           {"Vytvoření elektronické publikace", "Create electronical publication"}});
    Label(a.build, {{"Spustitelná publikace", "Runable publication"},
                    {"EXE|Vytvoř spustitelný soubor s daty", "EXE|Create runable publication"}});
    Label(a.programSettings,
          {{"Nastavení programu", "Program settings"},
           {"Nastavení|Nastavení programu Tomebind3", "Settings|Setup Tomebind3"}});

    Label(a.windowsMenu,
          {{"&Okna", "&Windows"}, {"Upravit pozice oken", "Adjust windows postions"}});
    Label(a.cascade, {{"&Kaskáda", "&Cascade"}, {"Uspořádat kaskádově", "Tile"}});
    Label(a.tileHorizontal, {{"&Horizontální dlaždice", "&Horizontal tiles"},
                             {"Horizontální dlaždice", "Tile horizontaly"}});
    Label(a.tileVertical,
          {{"&Vertikální dlaždice", "&Vertical tiles"}, {"Vertikální dlaždice", "Tile verticaly"}});
    Label(a.minimiseAll, {{"&Minimalizovat vše", "&Minimalize all"},
                          {"Všechny zmenšit", "Minimalize all windows"}});

    Label(a.helpMenu, {{"&Nápověda", "&Help"}, {"Položky nápovědy", "Help items"}});
    Label(a.creationSteps, {{"&Tvorba", "&Creation"}, {"Nápověda", "Help"}});
    Label(a.webPage, {{"&WEB", "&WEB"},
                      {"WEB|Webové stránky s kompletními návody a příklady",
                       "WEB|Official web pages of author"}});
    Label(a.author, {{"&Autor", "&Author"}, {"Informace o autorovi", "About author"}});
    Label(a.licence, {{"Licence", "Licence"}, {"Zobrazí licenci", "View licence"}});

    Label(a.toolNewWithWizard, {{nullptr, nullptr},
                                {"Nový s průvodcem|Vytvořit nový projekt s průvodcem",
                                 "New + wizard|Use wizard to make new project"}});
    Label(a.toolNew, {{nullptr, nullptr},
                      {"Nový bez průvodce|Vytvořit nový projekt - bez průvodce",
                       "New|Make new project without wizard"}});
    Label(a.toolOpen, {{nullptr, nullptr}, {"Otevřít|Otevřít projekt", "Open|Open project"}});
    Label(a.toolSave, {{nullptr, nullptr}, {"Uložit|Uložit projekt...", "Save|Save project..."}});
    Label(a.toolBuild, {{nullptr, nullptr},
                        {"Vytvoř!|Vytvořit datový soubor / publikaci ...",
                         "Create!|Create new publication ..."}});
    Label(
        a.toolPublicationSettings,
        {{nullptr, nullptr}, {"Nastav|Nastavení elektronické publikace", "Setup|Do settings..."}});
    Label(a.toolProjectFiles,
          {{nullptr, nullptr},
           {"Zobraz okno se soubory v elektronické publikaci", "Show window with project files"}});
    Label(a.projectWindowToFront,
          {{"Okno s projektem na popředí...", "Project window to foreground..."}, {"", ""}});
    Label(a.viewAllFiles,
          {{"Seznam všech souborů v projektu...", "View all files in project"}, {"", ""}});
    Label(a.toolDiskFiles, {{nullptr, nullptr},
                            {"Zobraz okno se soubory na disku", "Show window with files on disc"}});
    Label(a.toolProgramSettings,
          {{nullptr, nullptr},
           {"Nastavení|Nastavení programu Tomebind3", "Settings|Setup Tomebind3"}});
    Label(a.toolCascade, {{nullptr, nullptr}, {"Kaskáda", "Cascade"}});
    Label(a.toolTileHorizontal,
          {{nullptr, nullptr}, {"Horizontální dlaždice", "Horizontal tiles"}});
    Label(a.toolTileVertical, {{nullptr, nullptr}, {"Vertikální dlaždice", "Vertical tiles"}});
    Label(a.toolCommandBar, {{nullptr, nullptr},
                             {"Panel|Zobraz dolní příkazový panel pro práci s projektem",
                              "Toolbar|Show/hide second toolbar"}});
    Label(a.toolHelp,
          {{nullptr, nullptr}, {"Nápovéda|Okno s nápovědou", "Nápovéda|Okno s nápovědou"}});

    Label(a.synchronise, {{"Synchronizovat složky", "Synchronize folders"},
                          {"Synchronizovat|Sloučení obsahu složek na disku a v projektu",
                           "Synchronizovat|Sloučení obsahu složek na disku a v projektu"}});
    Label(a.removeFile, {{"Odstranit vybraný soubor", "Remove selected file"},
                         {"Odstranit|Odstranit vybraný soubor z projektu",
                          "Odstranit|Odstranit vybraný soubor z projektu"}});
    Label(a.removeFolder, {{"Odstranit vybranou složku", "Remove selected folder"},
                           {"Odstranit|Odstranit vybranou složku z projektu",
                            "Odstranit|Odstranit vybranou složku z projektu"}});
}
