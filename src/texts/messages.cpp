#include "texts/messages.h"

std::int32_t Language = 0;

std::string MsgErrorIntro;
std::string MsgSeriousError;
std::string MsgErrorCaption;
std::string MsgQuestionCaption;
std::string MsgSaveNewProjectAsk;
std::string MsgSaveChangesAsk;
std::string MsgNoSourceFolder;
std::string MsgProjectFilter;
std::string MsgSaveProjectTitle;
std::string MsgListingNotFound;
std::string MsgCannotOpenProject;
std::string MsgProjectNotSet;
std::string MsgFirstViewedMissing;
std::string MsgSaveExeTitle;
std::string MsgExeFilter;
std::string MsgStatusEmpty;
std::string MsgStatusNoFirstViewed;
std::string MsgStatusReady;
std::string MsgRemovingCaption;
std::string MsgRemoveFilesAsk;
std::string MsgRemoveFolderAsk;
std::string FmtHrefNotChanged;
std::string FmtFileTagsChanged;
std::string MsgParserError;
std::string MsgDebugSaveError;
std::string MsgBewareCaption;
std::string MsgParserOffWarning;
std::string MsgSavePrepareError;
std::string MsgHeaderMismatch;
std::string MsgBadCompression;
std::string MsgOtherVersion;
std::string MsgBadDataSize;
std::string FmtSelectionSummary;
std::string MsgSelectFolderFirst;
std::string FmtFileAlreadyInFolder;
std::string MsgCheckingDetails;
std::string MsgFolderListLost;
std::string MsgNotFoundMark;
std::string MsgRootRemovalCaption;
std::string MsgRemoveAllFoldersAsk;
std::string MsgFolderWord;
std::string MsgRemoveFilesAsk2;
std::string MsgRemoveFolderAsk2;
std::string FmtFirstViewedSet;
std::string MsgInformationCaption;
std::string MsgOneFirstViewedOnly;
std::string FmtExtendingDllSet;
std::string MsgOneDllOnly;
std::string MsgOneFileToShow;
std::string MsgOpenDiskWindowFirst;
std::string MsgUseDiskWindowFirst;
std::string MsgSelectProjectFolderFirst;
std::string MsgCreatingFileList;
std::string MsgPleaseWait;
std::string MsgTotalFiles;
std::string MsgSelectedFiles;
std::string MsgRemoveSelectedAsk;
std::string MsgRemoveFilesCaption;
std::string MsgNotFoundRemoved;
std::string MsgSynchronizedFiles;
std::string MsgFilesLabel;
std::string MsgNewLabel;
std::string MsgAlreadyIn;
std::string MsgNewFile;
std::string MsgFirstViewedLost;
std::string FmtFileNotOnDisc;
std::string MsgTerminatedByUser;
std::string MsgBuildBroken;
std::string MsgCloseThisWindow;
std::string MsgNowProcessing;
std::string FmtProcessingFiles;
std::string FmtGotFiles;
std::string MsgUpperCaseNames;
std::string FmtReserving;
std::string MsgProgressiveCommit;
std::string FmtFileEmpty;
std::string MsgBadPackOutput;
std::string MsgReallocError;
std::string MsgReallocError2;
std::string MsgNoFileProcessed;
std::string MsgProcessingOutput;
std::string MsgHeaderFiles;
std::string MsgHeaderSettings;
std::string FmtHunkOverflow;
std::string FmtGlobalAllocFailed;
std::string MsgHeaderHeader;
std::string MsgWritingPublication;
std::string MsgWritingStub;
std::string MsgStubWriteError;
std::string MsgStubMissing;
std::string MsgWritingData;
std::string MsgWritingHeader;
std::string MsgWritingLumpinfo;
std::string MsgWritingFiles;
std::string FmtOutputSize;
std::string MsgDone;
std::string MsgAllocError;
std::string FmtVirtualAllocFailed;
std::string FmtReallocFailed;
std::string MsgHunkFreeError;
std::string MsgCloseWindow;
std::string MsgTerminateProgram;
std::string MsgVersionLabel;
std::string MsgRegistrationLabel;
std::string MsgSelectFirstViewedHint;
std::string MsgNotSelected;
std::string MsgPicturePanHint;
std::string MsgConfirmCaption;
std::string MsgValueInPixels;
std::string MsgSkinIniAutoGen;
std::string MsgNoSkinIni;
std::string MsgNewSkinIniManual;
std::string MsgNoSkinIniAsk;
std::string MsgPoorPreparation;
std::string FmtSkinIniReplaced;
std::string MsgSkinsBeforeWorkList;
std::string MsgGeneratedIniEmpty;
std::string MsgSkinPictureEmpty;

namespace {

// Keeps both forms of an entry side by side with the variable they fill.
// Czech first, English second, as every pair of the program.
// clang-format off
#define ENTRY(id, czech, english) {#id, &id, BiText{czech, english}}
// An entry the program logs in Czech whatever the interface language.
#define CZECH_ONLY(id, czech) {#id, &id, BiText{czech, czech}}
// clang-format on

constexpr CatalogueEntry kCatalogue[] = {
    ENTRY(MsgErrorIntro,
          "Stala se následující chyba. Možná budete moci pokračovat bez problémů, možná ne.\n\r",
          "Relevant error happened. Maybe you be able to continue, maybe not.\n\r"),
    ENTRY(MsgSeriousError, "Závažná chyba!", "Relevant error!"),
    ENTRY(MsgErrorCaption, "Chyba", "Error"),
    ENTRY(MsgQuestionCaption, "Dotaz", "Question"),
    ENTRY(MsgSaveNewProjectAsk, "Chcete uložit nový projekt?", "Do you want to save project?"),
    ENTRY(MsgSaveChangesAsk, "Chcete uložit změny v projektu?",
          "Do you want to save changes in project?"),
    ENTRY(MsgNoSourceFolder, "Nebyla vybrána zdrojová složka!", "No source folder selected!"),
    ENTRY(MsgProjectFilter, "Projekty Vellumo (*.VLP)|*.VLP|Všechny soubory (*.*)|*.*",
          "Vellumo projects (*.VLP)|*.VLP|All files (*.*)|*.*"),
    ENTRY(MsgSaveProjectTitle, "Vyberte umístění a název projektu",
          "Select place and name of project"),
    ENTRY(MsgListingNotFound, "Zpracovávám seznam nenalezených souborů...",
          "Creating list of not-found files..."),
    ENTRY(MsgCannotOpenProject, "Soubor s projektem se nepodařilo otevřít!",
          "Cannot open project file!"),
    ENTRY(MsgProjectNotSet, "Chyba - projekt není nastaven", "Error - project is not set"),
    ENTRY(MsgFirstViewedMissing, "Není vybrán první zobrazený soubor!",
          "\"First viewed\" file not selected!"),
    ENTRY(MsgSaveExeTitle, "Vyberte název a umístění souboru elektronické publikace",
          "Select name of electronical publication"),
    ENTRY(MsgExeFilter,
          "Spustitelný soubor elektronické publikace (*.EXE)|*.EXE|Všechny soubory (*.*)|*.*",
          "Runable electronical publication (*.EXE)|*.EXE|All files (*.*)|*.*"),
    ENTRY(MsgStatusEmpty, ">>> PROJEKT JE PRÁZDNÝ <<< Vložte nějakou složku nebo soubor.",
          ">>> PROJECT IS EMPTY <<< Insert any folder or file."),
    ENTRY(MsgStatusNoFirstViewed,
          ">>> NENÍ VYBRÁN \"PRVNÍ ZOBRAZENÝ SOUBOR\" <<< Více viz nápověda.",
          ">>> NO \"FIRST VIEWED\" FILE SELECTED <<< For more see help."),
    ENTRY(MsgStatusReady, ">>> PUBLIKACE JE PŘIPRAVENA K VYTVOŘENÍ <<<",
          ">>> PUBLICATION IS READY TO CREATE <<<"),
    ENTRY(MsgRemovingCaption, "Odstranění", "Removing"),
    ENTRY(MsgRemoveFilesAsk, "Opravdu chcete odstranit z projektu vybrané soubory?",
          "Really remove selected files from project?"),
    ENTRY(MsgRemoveFolderAsk,
          "Opravdu chcete odstranit z projektu vybranou složku i s podsložkami?",
          "Really remove selected folder with subfolders from project?"),
    ENTRY(FmtHrefNotChanged, "  -> Nalezen odkaz href na \"%s\", nezměněn!",
          "  -> Found href to \"%s\", not changed!"),
    ENTRY(FmtFileTagsChanged, " Soubor %s -> %d tagů, %d změněno",
          " File %s -> %d tags, %d changed"),
    ENTRY(MsgParserError,
          "Chyba v HTML parseru.\n\rMůže jít o problém s pamětí. Nebo jde o chybný HTML soubor, "
          "který obsahoval chyby.\n\rDodržujte normy W3C pro HTML, jinak své HTML soubory ve "
          "Vellumo nepoužijete.\n\r\n\rSoubor nebyl upraven. Očekávejte chyby ve VL.",
          "Error happend in HTML parser.\n\rIt can be memory related problem. Or it can be wrong "
          "HTML file, that contained errors.\n\rYou should keep W3C norms for HTML, or you cannot "
          "use your HTMLs in Vellumo.\n\r\n\rFile was not altered. Expect errors in VL."),
    ENTRY(MsgDebugSaveError, "Chyba při ukládání souboru \"debug HTML\" na disk.",
          "Error when saving \"debug HTML\" file to disk."),
    ENTRY(MsgBewareCaption, "Pozor!", "Beware!"),
    ENTRY(MsgParserOffWarning,
          "Nedoporučuji vypínat HTML parser. V souborech nebudou upraveny relativní cesty a zřejmě "
          "je nebude možno zobrazit ve Vellumo!",
          "It is not recommended to turn off the HTML parser. All HTML files will not be modified "
          "and so not able to be viewed in Vellumo!"),
    ENTRY(MsgSavePrepareError, "Chyba při přípravě dat!\n\rProjekt nebyl uložen!",
          "Error when preparing data!\n\rProject is not saved!"),
    ENTRY(MsgHeaderMismatch, "Neplatný soubor projektu - nesouhlasí hlavička",
          "Invalid project file - header mismatch"),
    ENTRY(MsgBadCompression, "Projekt byl uložen nepoužitelným kompresním algoritmem!",
          "Project saved with unuseable compression algorithm!"),
    ENTRY(
        MsgOtherVersion,
        "Projekt, který se pokoušíte otevřít, byl vytvořen JINOU VERZÍ programu "
        "Tomebind3.\r\nNelze jej proto otevřít - v této verzi můžete pouze vytvořit nový projekt.",
        "Project, that you are trying to open, was created by OTHER VERSION of Tomebind3.\r\nSo it "
        "is unable to open it - you can only create new project in this version."),
    ENTRY(MsgBadDataSize, "Neplatná velikost dat projektu.", "Invalid project's data size."),
    ENTRY(FmtSelectionSummary, "Výběr %d souborů = %s", "Selection of %d files = %s"),
    ENTRY(MsgSelectFolderFirst, "Nejprve musíte vybrat složku...",
          "You have to select a folder first..."),
    ENTRY(FmtFileAlreadyInFolder, "Soubor \n\r%s\n\r je již ve složce umístěn!",
          "File \n\r%s\n\r is already placed in folder!"),
    ENTRY(MsgCheckingDetails, "Zjišťuji podrobnosti...", "Checking details..."),
    ENTRY(MsgFolderListLost,
          "Chyba - porušena konzistence seznamu složek! Se složkami nelze dále pracovat!",
          "Error - lost folder list consistence! It is not able to continue with work with "
          "forlders!"),
    ENTRY(MsgNotFoundMark, "-->NENALEZEN<--", "-->NOT FOUND<--"),
    ENTRY(MsgRootRemovalCaption, "Odstranění kořenové složky", "Root folder removal"),
    ENTRY(MsgRemoveAllFoldersAsk, "Chcete odstranit všechny soubory z projektu?",
          "Do you want to remove all folders from project?"),
    ENTRY(MsgFolderWord, "Složka", "Folder"),
    ENTRY(MsgRemoveFilesAsk2, "Opravdu chcete odstranit z projektu vybrané soubory?",
          "Really remove selected files from project?"),
    ENTRY(MsgRemoveFolderAsk2,
          "Opravdu chcete odstranit z projektu vybranou složku i s podsložkami a všemi obsaženými "
          "soubory?",
          "Really remove selected folder (with subfolders) from project?"),
    ENTRY(FmtFirstViewedSet,
          "\"První zobrazený\" soubor je nyní:\n\r %s\n\rUmístěný na disku:\n\r %s",
          "\"First viewed\" file is now:\n\r %s\n\rLocated on disc:\n\r %s"),
    ENTRY(MsgInformationCaption, "Informace", "Informations"),
    ENTRY(MsgOneFirstViewedOnly, "Jako \"první zobrazený\" soubor musíte vybrat pouze jeden soubor",
          "You have to select only one file to be set as \"first viewed\""),
    ENTRY(FmtExtendingDllSet,
          "Rozšiřující knihovna DLL je nyní:\n\r %s\n\rUmístěná na disku:\n\r %s",
          "Extending DLL library is now:\n\r %s\n\rLocated on disc:\n\r %s"),
    ENTRY(MsgOneDllOnly, "Jako rozšiřující DLL musíte vybrat pouze jeden soubor!",
          "You have to select only one file to be set as extending DLL!"),
    ENTRY(MsgOneFileToShow, "Musíte vybrat pouze jeden soubor, který bude zobrazen",
          "You have to select only one file that will be show"),
    ENTRY(MsgOpenDiskWindowFirst,
          "Nejprve vyberte složku na disku - otevřete pro to příslušné okno (\"Soubory na disku\")",
          "First select folder on disc - open respective window for it (\"Files on disc\")"),
    ENTRY(MsgUseDiskWindowFirst,
          "Nejprve vyberte složku na disku - použijte pro to příslušné okno (\"Soubory na disku\")",
          "First select folder on disc - use respective window for it (\"Files on disc\")"),
    ENTRY(MsgSelectProjectFolderFirst,
          "Nejprve vyberte složku v projektu, teprve potom ji můžete synchronizovat",
          "First select folder in project, only then you can synchronize it"),
    ENTRY(MsgCreatingFileList, "Vytvářím seznam souborů...", "Creating list of files..."),
    ENTRY(MsgPleaseWait, "Čekejte prosím!", "Please wait!"),
    ENTRY(MsgTotalFiles, "Celkem souborů = ", "Total files = "),
    ENTRY(MsgSelectedFiles, "Vybráno souborů = ", "Selected files = "),
    ENTRY(MsgRemoveSelectedAsk, "Opravdu to chcete udělat?", "Really remove selected files?"),
    ENTRY(MsgRemoveFilesCaption, "Odstranit soubory...", "Remove files..."),
    ENTRY(MsgNotFoundRemoved, "NENALEZEN na disku (ODSTRANĚN Z PROJEKTU)",
          "NOT FOUND on disc (REMOVED FROM PROJECT)"),
    ENTRY(MsgSynchronizedFiles, "Synchronizované soubory", "Synchronized files"),
    ENTRY(MsgFilesLabel, "Soubory: ", "Files: "),
    ENTRY(MsgNewLabel, "  Nové: ", "  New: "),
    ENTRY(MsgAlreadyIn, "JIŽ V PROJEKTU", "ALREADY IN"),
    ENTRY(MsgNewFile, "NOVÝ SOUBOR", "NEW FILE"),
    ENTRY(MsgFirstViewedLost,
          "POZOR! Soubor byl \"prvním zobrazeným\" souborem !!! EP nebude fungovat!",
          "BEWARE! File was \"first viewed\" file !!! EP will not work!"),
    ENTRY(FmtFileNotOnDisc, "Soubor %s nebyl na disku nalezen !!!",
          "File %s not found on disc !!!"),
    ENTRY(MsgTerminatedByUser, "Přerušeno uživatelem!!!", "Terminated by user!!!"),
    ENTRY(MsgBuildBroken, "Tvorba dat přerušena - výstupní soubor nebyl vytvořen!",
          "Data creation breaked - no output file created!"),
    ENTRY(MsgCloseThisWindow, "Zavřete toto okno...", "Close this window..."),
    ENTRY(MsgNowProcessing, "Nyní zpracovávám", "Now processing"),
    ENTRY(FmtProcessingFiles, "Zpracovávám %d souborů...", "Processing %d files..."),
    ENTRY(FmtGotFiles, "Nalezeno %d souborů. Přibližná velikost je %0.2f KB (%0.2f MB).",
          "Got %d files. Approx. size is %0.2f KB (%0.2f MB)."),
    ENTRY(MsgUpperCaseNames, "Všechna jména souborů budou převedena na VELKÁ PÍSMENA!",
          "All filenames will be converted to UPPER CASE!"),
    ENTRY(FmtReserving,
          "Rezervuji %0.2f KB (%0.2f MB) paměti (VirtualAlloc) podle přibližné celkové velikosti "
          "souborů.",
          "Reserving %0.2f KB (%0.2f MB) of memory (VirtualAlloc) according to approximated total "
          "files size."),
    ENTRY(MsgProgressiveCommit, "- Paměť bude postupně přidělována během komprese souborů!",
          "- Memory will be progressive commited during files compression!"),
    ENTRY(FmtFileEmpty, "Soubor %s je prázdný (velikost = 0)!", "File %s is empty (size = 0)!"),
    ENTRY(MsgBadPackOutput, "Chybný výstup z komprimační procedury! Pro soubor: ",
          "Bad output from packing procedure! For file: "),
    ENTRY(MsgReallocError,
          "> Chyba při realokaci paměti (Hunk_Realloc). Opakujte celou tvorbu ještě jednou.",
          "> Error when reallocation memory (Hunk_Realloc). Repeat whole creating one more time."),
    ENTRY(MsgReallocError2,
          "> Chyba při realokaci paměti (Hunk_Realloc). Opakujte celou tvorbu ještě jednou.",
          "> Error when reallocation memory (Hunk_Realloc). Repeat whole creating one more time."),
    ENTRY(MsgNoFileProcessed, "Nebyl zpracován žádný soubor >> končím!",
          "No file processed >> ending!"),
    ENTRY(MsgProcessingOutput, "Zpracovávám výstupní soubor...", "Processing output file..."),
    ENTRY(MsgHeaderFiles, "Připravuji data hlavičky - soubory...",
          "Preparing header data - files..."),
    ENTRY(MsgHeaderSettings, "Připravuji data hlavičky - nastavení pro VL...",
          "Preparing header data - settings for VL..."),
    ENTRY(
        FmtHunkOverflow,
        "Hunk_Realloc: hunk_cursize[%d] > hunk_size[%d] !\n\rŠpatný odhad velikosti paměti...",
        "Hunk_Realloc: hunk_cursize[%d] > hunk_size[%d] !\n\rBad approximation of memory size..."),
    ENTRY(FmtGlobalAllocFailed,
          "Hunk_Realloc: globalalloc/globalrealloc SELHALO.\n\rZkuste použít jiné nastavení "
          "paměti!\r\npro velikost = %d",
          "Hunk_Realloc: globalalloc/globalrealloc FAILED.\n\rTry to use another memory "
          "setting!\r\nfor size = %d"),
    ENTRY(MsgHeaderHeader, "Připravuji data hlavičky - hlavička...",
          "Preparing header data - header..."),
    ENTRY(MsgWritingPublication, "Zapisuji elektronickou publikaci na disk:",
          "Writing electronical publication onto disc:"),
    ENTRY(MsgWritingStub, "Zapisuji VELLUMO STUB - spustitelnou část (prohlížeč)...",
          "Writing VELLUMO STUB - runable part (viewer)..."),
    ENTRY(MsgStubWriteError,
          "!!! Chyba při zápisu VELLUMO STUB - spustitelné části. Publikace NEBYLA VYTVOŘENA!",
          "!!! Error when writing VELLUMO STUB - runable part. Publication NOT CREATED!"),
    ENTRY(MsgStubMissing,
          "!!! VELLUMO STUB nebyl nalezen ve zdrojích - kontaktujte autora (Orvell Soft) a pošlete "
          "mu tuto kopii Tomebind3.EXE!",
          "!!! VELLUMO STUB not found in resources - contact author (Orvell Soft) and send this "
          "copy of Tomebind3.EXE to him!"),
    ENTRY(MsgWritingData, "Zapisuji data publikace:", "Writing publication's data:"),
    ENTRY(MsgWritingHeader, "Zapisuji hlavičku...", "Writing header..."),
    ENTRY(MsgWritingLumpinfo, "Zapisuji lumpinfo...", "Writing lumpinfo..."),
    ENTRY(MsgWritingFiles, "Zapisuji soubory...", "Writing files..."),
    ENTRY(FmtOutputSize, "Velikost výstupního souboru je %0.2f kB (%0.2f MB)",
          "Output file size is %0.2f kB (%0.2f MB)"),
    ENTRY(MsgDone, "Hotovo.", "Done."),
    ENTRY(MsgAllocError, "Chyba při alokaci paměti!!!", "Error when allocating memory!!!"),
    ENTRY(
        FmtVirtualAllocFailed,
        "Hunk_Realloc: VirtualAlloc selhal!\n\rZkuste jiné nastavení paměti!\r\npro velikost = %d",
        "Hunk_Realloc: VirtualAlloc failed!\n\rTry another memory setting!\r\nfor size = %d"),
    ENTRY(FmtReallocFailed,
          "Hunk_Realloc: nelze realokovat paměť.\n\rZkuste jiné nastavení paměti!\r\nvelikost = %d",
          "Hunk_Realloc: unable to reallocate memory.\n\rTry another memory setting!\r\nsize = %d"),
    ENTRY(MsgHunkFreeError, "Hunk_Free: chyba při uvolňování paměti.",
          "Hunk_Free: error when releasing memory."),
    ENTRY(MsgCloseWindow, "Zavřít okno", "Close window"),
    ENTRY(MsgTerminateProgram, "Ukončit program", "Terminate program"),
    ENTRY(MsgVersionLabel, "Verze: ", "Version: "),
    ENTRY(MsgRegistrationLabel, "Registrace: ", "Registration: "),
    ENTRY(MsgSelectFirstViewedHint,
          "Nejprve musíte vybrat jeden HTML soubor, který bude \"prvním zobrazeným\" souborem - "
          "zobrazí se ihned po spuštění VL",
          "You must as first select one HTML file, that will be \"first viewed\" file - viewed "
          "immediately after VL startup"),
    ENTRY(MsgNotSelected, "NENÍ", "NOT SELECTED"),
    ENTRY(MsgPicturePanHint,
          "Obrázkem pohybujte myší. Držte tlačítko myši a pohybujte myší. Klávesou ESC nebo pravým "
          "tlačítkem myši akci zrušíte.",
          "Use mouse to move with picture. Hold mouse button and move with mouse around. Use ESC "
          "key or right mouse button to cancel."),
    ENTRY(MsgConfirmCaption, "Potvrzení", "Confirm"),
    ENTRY(MsgValueInPixels, "Hodnota v pixelech:", "Value in pixels:"),
    ENTRY(MsgSkinIniAutoGen, "Skin INI soubor bude automaticky vytvořen podle ručního nastavení.",
          "Skin INI file will be automatically generated according to manual settings."),
    ENTRY(MsgNoSkinIni, "Není vybrán žádný skin INI soubor!", "No skin INI file selected!"),
    ENTRY(MsgNewSkinIniManual,
          " Nový skin INI soubor - ruční nastavení (přístupné pouze pro Vellumo): ",
          " New skin INI file - manual settings (accesible only for Vellumo): "),
    ENTRY(MsgNoSkinIniAsk,
          "Není vybrán žádný skin INI soubor\n\rChcete použít ručně nastavený vzhled okna "
          "(stiskněte Ano) nebo tento proces přerušit a zobrazit okno nastavení (stiskněte Ne)?",
          "There is no skin INI file selected\n\rDo you want use manual setuped window look (press "
          "Yes button) or break this process and show settings window (press No)?"),
    ENTRY(MsgPoorPreparation, "Nedostatečná příprava", "Poor preparation"),
    ENTRY(FmtSkinIniReplaced,
          "Skin INI soubor č. %d [%s] nahrazen (kvůli neplatnosti) souborem č. %d [%s]",
          "Skin INI file no. %d [%s] replaced (due to invalidity) by file no. %d [%s]"),
    CZECH_ONLY(MsgSkinsBeforeWorkList,
               "Nevytvořen seznam souborů a přitom zavoláno \"skins_check_and_gen\"!"),
    CZECH_ONLY(MsgGeneratedIniEmpty,
               "Generovaný skin INI soubor má nulovou velikost - někde se stala závažná chyba!"),
    CZECH_ONLY(MsgSkinPictureEmpty,
               "Obrázek skinu má nulovou velikost - někde se stala závažná chyba!"),
};

#undef ENTRY
#undef CZECH_ONLY

// Messages may be shown before the settings are read (and by programs that
// never read them); they come out in Czech then, as at program start.
[[maybe_unused]] const bool kAssignedAtStart = (AssignMessages(), true);

} // namespace

void AssignMessages() {
    for (const CatalogueEntry& entry : kCatalogue)
        *entry.Text = Choose(entry.Forms);
}

std::span<const CatalogueEntry> CatalogueEntries() {
    return kCatalogue;
}
