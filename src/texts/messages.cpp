/*
 * Holds every catalogue message as a global std::string, plus a constant table that ties each
 * string to its English and Czech forms. AssignMessages copies the form for the current Language
 * into every string, once during static initialisation and again whenever it is called. After
 * Language changes, it must run again before the new texts appear, and copies already taken
 * elsewhere keep the old form. CatalogueEntries exposes the table to code that walks all entries.
 * Each pair keeps the same printf-style placeholders in the same order.
 */
#include "texts/messages.h"

// Constant-initialised, so it already reads 0 (Czech) when the assignment below runs during static
// initialisation.
std::int32_t Language = 0;

// Both forms of MsgErrorIntro end with a line feed and a carriage return, so whatever follows
// starts on a new line.
std::string MsgErrorIntro;
std::string MsgSeriousError;
// Short captions for message-box titles, one word in each language.
std::string MsgErrorCaption;
std::string MsgQuestionCaption;
// Two questions: one for a project that was never saved, one for changes to a saved project.
std::string MsgSaveNewProjectAsk;
std::string MsgSaveChangesAsk;
std::string MsgNoSourceFolder;
// A file-dialog filter made of description and pattern pairs separated by '|': the project pattern
// first, all files second. Both forms keep the same bars and patterns; only the descriptions are
// translated.
std::string MsgProjectFilter;
std::string MsgSaveProjectTitle;
// Progress text shown while the list of files missing on disk is built.
std::string MsgListingNotFound;
std::string MsgCannotOpenProject;
std::string MsgProjectNotSet;
std::string MsgFirstViewedMissing;
// Title and filter for choosing the output file. The filter has the same shape as
// MsgProjectFilter, with an EXE pattern.
std::string MsgSaveExeTitle;
std::string MsgExeFilter;
// Status texts for three states of a project: empty, lacking a first viewed file, and ready to
// build.
std::string MsgStatusEmpty;
std::string MsgStatusNoFirstViewed;
std::string MsgStatusReady;
std::string MsgRemovingCaption;
// MsgRemoveFilesAsk and MsgRemoveFilesAsk2 hold the same texts in both languages. The two folder
// questions differ in wording.
std::string MsgRemoveFilesAsk;
std::string MsgRemoveFolderAsk;
// FmtHrefNotChanged takes one %s and is indented by two spaces and an arrow. FmtFileTagsChanged
// takes %s, then a %d for the tags found and a %d for those changed.
std::string FmtHrefNotChanged;
std::string FmtFileTagsChanged;
// A multi-line text whose lines are split by a line feed and a carriage return, as in most long
// entries.
std::string MsgParserError;
std::string MsgDebugSaveError;
std::string MsgBewareCaption;
// Warns that turning the HTML parser off leaves the HTML files unmodified.
std::string MsgParserOffWarning;
std::string MsgSavePrepareError;
// Reasons a project file is refused: a header mismatch, an unusable compression, another program
// version, or, with MsgBadDataSize, a wrong data size.
std::string MsgHeaderMismatch;
std::string MsgBadCompression;
std::string MsgOtherVersion;
std::string MsgBadDataSize;
// Takes the file count as %d, then the selection's size as text through %s.
std::string FmtSelectionSummary;
std::string MsgSelectFolderFirst;
// The %s stands on its own line, between line breaks.
std::string FmtFileAlreadyInFolder;
std::string MsgCheckingDetails;
std::string MsgFolderListLost;
std::string MsgNotFoundMark;
std::string MsgRootRemovalCaption;
std::string MsgRemoveAllFoldersAsk;
std::string MsgFolderWord;
std::string MsgRemoveFilesAsk2;
std::string MsgRemoveFolderAsk2;
// FmtFirstViewedSet and FmtExtendingDllSet each take two %s: first the file, then where it lies on
// disk.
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
// Label prefixes ending in "= ", with no placeholder for the count that goes with them.
std::string MsgTotalFiles;
std::string MsgSelectedFiles;
std::string MsgRemoveSelectedAsk;
std::string MsgRemoveFilesCaption;
std::string MsgNotFoundRemoved;
std::string MsgSynchronizedFiles;
// Label fragments. MsgNewLabel starts with two spaces, which separate it from whatever precedes it
// on the same line.
std::string MsgFilesLabel;
std::string MsgNewLabel;
// Per-file verdicts of a synchronisation: already in the project, or a new file.
std::string MsgAlreadyIn;
std::string MsgNewFile;
std::string MsgFirstViewedLost;
std::string FmtFileNotOnDisc;
std::string MsgTerminatedByUser;
std::string MsgBuildBroken;
std::string MsgCloseThisWindow;
std::string MsgNowProcessing;
// FmtProcessingFiles takes one %d. FmtGotFiles takes a %d count, then the size twice as %0.2f,
// first in KB and then in MB.
std::string FmtProcessingFiles;
std::string FmtGotFiles;
std::string MsgUpperCaseNames;
// Takes two %0.2f: the reserved memory in KB, then in MB.
std::string FmtReserving;
std::string MsgProgressiveCommit;
std::string FmtFileEmpty;
// Ends with ": " and has no placeholder.
std::string MsgBadPackOutput;
// MsgReallocError and MsgReallocError2 are identical in both languages.
std::string MsgReallocError;
std::string MsgReallocError2;
std::string MsgNoFileProcessed;
std::string MsgProcessingOutput;
std::string MsgHeaderFiles;
std::string MsgHeaderSettings;
// Takes two %d: the current size, then the limit it passed.
std::string FmtHunkOverflow;
// Takes one %d, the size asked for; FmtVirtualAllocFailed and FmtReallocFailed below follow the
// same pattern.
std::string FmtGlobalAllocFailed;
std::string MsgHeaderHeader;
// Progress texts of the phase that writes the output file.
std::string MsgWritingPublication;
std::string MsgWritingStub;
std::string MsgStubWriteError;
std::string MsgStubMissing;
std::string MsgWritingData;
std::string MsgWritingHeader;
std::string MsgWritingLumpinfo;
std::string MsgWritingFiles;
// Takes two %0.2f: the output size in kB, then in MB.
std::string FmtOutputSize;
std::string MsgDone;
std::string MsgAllocError;
std::string FmtVirtualAllocFailed;
std::string FmtReallocFailed;
std::string MsgHunkFreeError;
// Button captions: one closes a window, the other ends the program.
std::string MsgCloseWindow;
std::string MsgTerminateProgram;
// Prefixes ending in ": ", with no placeholder for the value that goes with them.
std::string MsgVersionLabel;
std::string MsgRegistrationLabel;
std::string MsgSelectFirstViewedHint;
std::string MsgNotSelected;
std::string MsgPicturePanHint;
std::string MsgConfirmCaption;
std::string MsgValueInPixels;
// Skin INI texts. MsgNoSkinIniAsk offers Yes to use the manually set look, and No to stop and show
// the settings window.
std::string MsgSkinIniAutoGen;
std::string MsgNoSkinIni;
std::string MsgNewSkinIniManual;
std::string MsgNoSkinIniAsk;
std::string MsgPoorPreparation;
// Four placeholders in the same order in both forms: the %d and %s of the replaced file, then the
// %d and %s of its replacement.
std::string FmtSkinIniReplaced;

namespace {

// Keeps both forms of an entry side by side with the variable they fill.
#define ENTRY(id, english, czech)                                                                  \
    { #id, &id, english, czech }

// Each ENTRY yields the variable's name as text, its address, then the English form and the Czech
// form. English comes first here, the reverse of the Czech-first BiText pairs. The table is
// constexpr and holds only addresses of globals and string literals, so it needs no runtime setup.
// A string variable without an entry here is never assigned and stays empty.
constexpr CatalogueEntry kCatalogue[] = {
    ENTRY(MsgErrorIntro, "Relevant error happened. Maybe you be able to continue, maybe not.\n\r",
          "Stala se následující chyba. Možná budete moci pokračovat bez problémů, možná ne.\n\r"),
    ENTRY(MsgSeriousError, "Relevant error!", "Závažná chyba!"),
    ENTRY(MsgErrorCaption, "Error", "Chyba"),
    ENTRY(MsgQuestionCaption, "Question", "Dotaz"),
    ENTRY(MsgSaveNewProjectAsk, "Do you want to save project?", "Chcete uložit nový projekt?"),
    ENTRY(MsgSaveChangesAsk, "Do you want to save changes in project?",
          "Chcete uložit změny v projektu?"),
    ENTRY(MsgNoSourceFolder, "No source folder selected!", "Nebyla vybrána zdrojová složka!"),
    ENTRY(MsgProjectFilter, "Vellumo projects (*.VLP)|*.VLP|All files (*.*)|*.*",
          "Projekty Vellumo (*.VLP)|*.VLP|Všechny soubory (*.*)|*.*"),
    ENTRY(MsgSaveProjectTitle, "Select place and name of project",
          "Vyberte umístění a název projektu"),
    ENTRY(MsgListingNotFound, "Creating list of not-found files...",
          "Zpracovávám seznam nenalezených souborů..."),
    ENTRY(MsgCannotOpenProject, "Cannot open project file!",
          "Soubor s projektem se nepodařilo otevřít!"),
    ENTRY(MsgProjectNotSet, "Error - project is not set", "Chyba - projekt není nastaven"),
    ENTRY(MsgFirstViewedMissing, "\"First viewed\" file not selected!",
          "Není vybrán první zobrazený soubor!"),
    ENTRY(MsgSaveExeTitle, "Select name of electronical publication",
          "Vyberte název a umístění souboru elektronické publikace"),
    ENTRY(MsgExeFilter, "Runable electronical publication (*.EXE)|*.EXE|All files (*.*)|*.*",
          "Spustitelný soubor elektronické publikace (*.EXE)|*.EXE|Všechny soubory (*.*)|*.*"),
    ENTRY(MsgStatusEmpty, ">>> PROJECT IS EMPTY <<< Insert any folder or file.",
          ">>> PROJEKT JE PRÁZDNÝ <<< Vložte nějakou složku nebo soubor."),
    ENTRY(MsgStatusNoFirstViewed, ">>> NO \"FIRST VIEWED\" FILE SELECTED <<< For more see help.",
          ">>> NENÍ VYBRÁN \"PRVNÍ ZOBRAZENÝ SOUBOR\" <<< Více viz nápověda."),
    ENTRY(MsgStatusReady, ">>> PUBLICATION IS READY TO CREATE <<<",
          ">>> PUBLIKACE JE PŘIPRAVENA K VYTVOŘENÍ <<<"),
    ENTRY(MsgRemovingCaption, "Removing", "Odstranění"),
    ENTRY(MsgRemoveFilesAsk, "Really remove selected files from project?",
          "Opravdu chcete odstranit z projektu vybrané soubory?"),
    ENTRY(MsgRemoveFolderAsk, "Really remove selected folder with subfolders from project?",
          "Opravdu chcete odstranit z projektu vybranou složku i s podsložkami?"),
    ENTRY(FmtHrefNotChanged, "  -> Found href to \"%s\", not changed!",
          "  -> Nalezen odkaz href na \"%s\", nezměněn!"),
    ENTRY(FmtFileTagsChanged, " File %s -> %d tags, %d changed",
          " Soubor %s -> %d tagů, %d změněno"),
    ENTRY(MsgParserError,
          "Error happend in HTML parser.\n\rIt can be memory related problem. Or it can be wrong "
          "HTML file, that contained errors.\n\rYou should keep W3C norms for HTML, or you cannot "
          "use your HTMLs in Vellumo.\n\r\n\rFile was not altered. Expect errors in VL.",
          "Chyba v HTML parseru.\n\rMůže jít o problém s pamětí. Nebo jde o chybný HTML soubor, "
          "který obsahoval chyby.\n\rDodržujte normy W3C pro HTML, jinak své HTML soubory ve "
          "Vellumo nepoužijete.\n\r\n\rSoubor nebyl upraven. Očekávejte chyby ve VL."),
    ENTRY(MsgDebugSaveError, "Error when saving \"debug HTML\" file to disk.",
          "Chyba při ukládání souboru \"debug HTML\" na disk."),
    ENTRY(MsgBewareCaption, "Beware!", "Pozor!"),
    ENTRY(MsgParserOffWarning,
          "It is not recommended to turn off the HTML parser. All HTML files will not be modified "
          "and so not able to be viewed in Vellumo!",
          "Nedoporučuji vypínat HTML parser. V souborech nebudou upraveny relativní cesty a zřejmě "
          "je nebude možno zobrazit ve Vellumo!"),
    ENTRY(MsgSavePrepareError, "Error when preparing data!\n\rProject is not saved!",
          "Chyba při přípravě dat!\n\rProjekt nebyl uložen!"),
    ENTRY(MsgHeaderMismatch, "Invalid project file - header mismatch",
          "Neplatný soubor projektu - nesouhlasí hlavička"),
    ENTRY(MsgBadCompression, "Project saved with unuseable compression algorithm!",
          "Projekt byl uložen nepoužitelným kompresním algoritmem!"),
    ENTRY(
        MsgOtherVersion,
        "Project, that you are trying to open, was created by OTHER VERSION of Tomebind3.\r\nSo it "
        "is unable to open it - you can only create new project in this version.",
        "Projekt, který se pokoušíte otevřít, byl vytvořen JINOU VERZÍ programu "
        "Tomebind3.\r\nNelze jej proto otevřít - v této verzi můžete pouze vytvořit nový projekt."),
    ENTRY(MsgBadDataSize, "Invalid project's data size.", "Neplatná velikost dat projektu."),
    ENTRY(FmtSelectionSummary, "Selection of %d files = %s", "Výběr %d souborů = %s"),
    ENTRY(MsgSelectFolderFirst, "You have to select a folder first...",
          "Nejprve musíte vybrat složku..."),
    ENTRY(FmtFileAlreadyInFolder, "File \n\r%s\n\r is already placed in folder!",
          "Soubor \n\r%s\n\r je již ve složce umístěn!"),
    ENTRY(MsgCheckingDetails, "Checking details...", "Zjišťuji podrobnosti..."),
    ENTRY(
        MsgFolderListLost,
        "Error - lost folder list consistence! It is not able to continue with work with forlders!",
        "Chyba - porušena konzistence seznamu složek! Se složkami nelze dále pracovat!"),
    ENTRY(MsgNotFoundMark, "-->NOT FOUND<--", "-->NENALEZEN<--"),
    ENTRY(MsgRootRemovalCaption, "Root folder removal", "Odstranění kořenové složky"),
    ENTRY(MsgRemoveAllFoldersAsk, "Do you want to remove all folders from project?",
          "Chcete odstranit všechny soubory z projektu?"),
    ENTRY(MsgFolderWord, "Folder", "Složka"),
    ENTRY(MsgRemoveFilesAsk2, "Really remove selected files from project?",
          "Opravdu chcete odstranit z projektu vybrané soubory?"),
    ENTRY(MsgRemoveFolderAsk2, "Really remove selected folder (with subfolders) from project?",
          "Opravdu chcete odstranit z projektu vybranou složku i s podsložkami a všemi obsaženými "
          "soubory?"),
    ENTRY(FmtFirstViewedSet, "\"First viewed\" file is now:\n\r %s\n\rLocated on disc:\n\r %s",
          "\"První zobrazený\" soubor je nyní:\n\r %s\n\rUmístěný na disku:\n\r %s"),
    ENTRY(MsgInformationCaption, "Informations", "Informace"),
    ENTRY(MsgOneFirstViewedOnly, "You have to select only one file to be set as \"first viewed\"",
          "Jako \"první zobrazený\" soubor musíte vybrat pouze jeden soubor"),
    ENTRY(FmtExtendingDllSet, "Extending DLL library is now:\n\r %s\n\rLocated on disc:\n\r %s",
          "Rozšiřující knihovna DLL je nyní:\n\r %s\n\rUmístěná na disku:\n\r %s"),
    ENTRY(MsgOneDllOnly, "You have to select only one file to be set as extending DLL!",
          "Jako rozšiřující DLL musíte vybrat pouze jeden soubor!"),
    ENTRY(MsgOneFileToShow, "You have to select only one file that will be show",
          "Musíte vybrat pouze jeden soubor, který bude zobrazen"),
    ENTRY(
        MsgOpenDiskWindowFirst,
        "First select folder on disc - open respective window for it (\"Files on disc\")",
        "Nejprve vyberte složku na disku - otevřete pro to příslušné okno (\"Soubory na disku\")"),
    ENTRY(
        MsgUseDiskWindowFirst,
        "First select folder on disc - use respective window for it (\"Files on disc\")",
        "Nejprve vyberte složku na disku - použijte pro to příslušné okno (\"Soubory na disku\")"),
    ENTRY(MsgSelectProjectFolderFirst,
          "First select folder in project, only then you can synchronize it",
          "Nejprve vyberte složku v projektu, teprve potom ji můžete synchronizovat"),
    ENTRY(MsgCreatingFileList, "Creating list of files...", "Vytvářím seznam souborů..."),
    ENTRY(MsgPleaseWait, "Please wait!", "Čekejte prosím!"),
    ENTRY(MsgTotalFiles, "Total files = ", "Celkem souborů = "),
    ENTRY(MsgSelectedFiles, "Selected files = ", "Vybráno souborů = "),
    ENTRY(MsgRemoveSelectedAsk, "Really remove selected files?", "Opravdu to chcete udělat?"),
    ENTRY(MsgRemoveFilesCaption, "Remove files...", "Odstranit soubory..."),
    ENTRY(MsgNotFoundRemoved, "NOT FOUND on disc (REMOVED FROM PROJECT)",
          "NENALEZEN na disku (ODSTRANĚN Z PROJEKTU)"),
    ENTRY(MsgSynchronizedFiles, "Synchronized files", "Synchronizované soubory"),
    ENTRY(MsgFilesLabel, "Files: ", "Soubory: "),
    ENTRY(MsgNewLabel, "  New: ", "  Nové: "),
    ENTRY(MsgAlreadyIn, "ALREADY IN", "JIŽ V PROJEKTU"),
    ENTRY(MsgNewFile, "NEW FILE", "NOVÝ SOUBOR"),
    ENTRY(MsgFirstViewedLost, "BEWARE! File was \"first viewed\" file !!! EP will not work!",
          "POZOR! Soubor byl \"prvním zobrazeným\" souborem !!! EP nebude fungovat!"),
    ENTRY(FmtFileNotOnDisc, "File %s not found on disc !!!",
          "Soubor %s nebyl na disku nalezen !!!"),
    ENTRY(MsgTerminatedByUser, "Terminated by user!!!", "Přerušeno uživatelem!!!"),
    ENTRY(MsgBuildBroken, "Data creation breaked - no output file created!",
          "Tvorba dat přerušena - výstupní soubor nebyl vytvořen!"),
    ENTRY(MsgCloseThisWindow, "Close this window...", "Zavřete toto okno..."),
    ENTRY(MsgNowProcessing, "Now processing", "Nyní zpracovávám"),
    ENTRY(FmtProcessingFiles, "Processing %d files...", "Zpracovávám %d souborů..."),
    ENTRY(FmtGotFiles, "Got %d files. Approx. size is %0.2f KB (%0.2f MB).",
          "Nalezeno %d souborů. Přibližná velikost je %0.2f KB (%0.2f MB)."),
    ENTRY(MsgUpperCaseNames, "All filenames will be converted to UPPER CASE!",
          "Všechna jména souborů budou převedena na VELKÁ PÍSMENA!"),
    ENTRY(FmtReserving,
          "Reserving %0.2f KB (%0.2f MB) of memory (VirtualAlloc) according to approximated total "
          "files size.",
          "Rezervuji %0.2f KB (%0.2f MB) paměti (VirtualAlloc) podle přibližné celkové velikosti "
          "souborů."),
    ENTRY(MsgProgressiveCommit, "- Memory will be progressive commited during files compression!",
          "- Paměť bude postupně přidělována během komprese souborů!"),
    ENTRY(FmtFileEmpty, "File %s is empty (size = 0)!", "Soubor %s je prázdný (velikost = 0)!"),
    ENTRY(MsgBadPackOutput, "Bad output from packing procedure! For file: ",
          "Chybný výstup z komprimační procedury! Pro soubor: "),
    ENTRY(MsgReallocError,
          "> Error when reallocation memory (Hunk_Realloc). Repeat whole creating one more time.",
          "> Chyba při realokaci paměti (Hunk_Realloc). Opakujte celou tvorbu ještě jednou."),
    ENTRY(MsgReallocError2,
          "> Error when reallocation memory (Hunk_Realloc). Repeat whole creating one more time.",
          "> Chyba při realokaci paměti (Hunk_Realloc). Opakujte celou tvorbu ještě jednou."),
    ENTRY(MsgNoFileProcessed, "No file processed >> ending!",
          "Nebyl zpracován žádný soubor >> končím!"),
    ENTRY(MsgProcessingOutput, "Processing output file...", "Zpracovávám výstupní soubor..."),
    ENTRY(MsgHeaderFiles, "Preparing header data - files...",
          "Připravuji data hlavičky - soubory..."),
    ENTRY(MsgHeaderSettings, "Preparing header data - settings for VL...",
          "Připravuji data hlavičky - nastavení pro VL..."),
    ENTRY(FmtHunkOverflow,
          "Hunk_Realloc: hunk_cursize[%d] > hunk_size[%d] !\n\rBad approximation of memory size...",
          "Hunk_Realloc: hunk_cursize[%d] > hunk_size[%d] !\n\rŠpatný odhad velikosti paměti..."),
    ENTRY(FmtGlobalAllocFailed,
          "Hunk_Realloc: globalalloc/globalrealloc FAILED.\n\rTry to use another memory "
          "setting!\r\nfor size = %d",
          "Hunk_Realloc: globalalloc/globalrealloc SELHALO.\n\rZkuste použít jiné nastavení "
          "paměti!\r\npro velikost = %d"),
    ENTRY(MsgHeaderHeader, "Preparing header data - header...",
          "Připravuji data hlavičky - hlavička..."),
    ENTRY(MsgWritingPublication, "Writing electronical publication onto disc:",
          "Zapisuji elektronickou publikaci na disk:"),
    ENTRY(MsgWritingStub, "Writing VELLUMO STUB - runable part (viewer)...",
          "Zapisuji VELLUMO STUB - spustitelnou část (prohlížeč)..."),
    ENTRY(MsgStubWriteError,
          "!!! Error when writing VELLUMO STUB - runable part. Publication NOT CREATED!",
          "!!! Chyba při zápisu VELLUMO STUB - spustitelné části. Publikace NEBYLA VYTVOŘENA!"),
    ENTRY(MsgStubMissing,
          "!!! VELLUMO STUB not found in resources - contact author (Orvell Soft) and send this "
          "copy of Tomebind3.EXE to him!",
          "!!! VELLUMO STUB nebyl nalezen ve zdrojích - kontaktujte autora (Orvell Soft) a pošlete "
          "mu tuto kopii Tomebind3.EXE!"),
    ENTRY(MsgWritingData, "Writing publication's data:", "Zapisuji data publikace:"),
    ENTRY(MsgWritingHeader, "Writing header...", "Zapisuji hlavičku..."),
    ENTRY(MsgWritingLumpinfo, "Writing lumpinfo...", "Zapisuji lumpinfo..."),
    ENTRY(MsgWritingFiles, "Writing files...", "Zapisuji soubory..."),
    ENTRY(FmtOutputSize, "Output file size is %0.2f kB (%0.2f MB)",
          "Velikost výstupního souboru je %0.2f kB (%0.2f MB)"),
    ENTRY(MsgDone, "Done.", "Hotovo."),
    ENTRY(MsgAllocError, "Error when allocating memory!!!", "Chyba při alokaci paměti!!!"),
    ENTRY(
        FmtVirtualAllocFailed,
        "Hunk_Realloc: VirtualAlloc failed!\n\rTry another memory setting!\r\nfor size = %d",
        "Hunk_Realloc: VirtualAlloc selhal!\n\rZkuste jiné nastavení paměti!\r\npro velikost = %d"),
    ENTRY(
        FmtReallocFailed,
        "Hunk_Realloc: unable to reallocate memory.\n\rTry another memory setting!\r\nsize = %d",
        "Hunk_Realloc: nelze realokovat paměť.\n\rZkuste jiné nastavení paměti!\r\nvelikost = %d"),
    ENTRY(MsgHunkFreeError, "Hunk_Free: error when releasing memory.",
          "Hunk_Free: chyba při uvolňování paměti."),
    ENTRY(MsgCloseWindow, "Close window", "Zavřít okno"),
    ENTRY(MsgTerminateProgram, "Terminate program", "Ukončit program"),
    ENTRY(MsgVersionLabel, "Version: ", "Verze: "),
    ENTRY(MsgRegistrationLabel, "Registration: ", "Registrace: "),
    ENTRY(MsgSelectFirstViewedHint,
          "You must as first select one HTML file, that will be \"first viewed\" file - viewed "
          "immediately after VL startup",
          "Nejprve musíte vybrat jeden HTML soubor, který bude \"prvním zobrazeným\" souborem - "
          "zobrazí se ihned po spuštění VL"),
    ENTRY(MsgNotSelected, "NOT SELECTED", "NENÍ"),
    ENTRY(MsgPicturePanHint,
          "Use mouse to move with picture. Hold mouse button and move with mouse around. Use ESC "
          "key or right mouse button to cancel.",
          "Obrázkem pohybujte myší. Držte tlačítko myši a pohybujte myší. Klávesou ESC nebo pravým "
          "tlačítkem myši akci zrušíte."),
    ENTRY(MsgConfirmCaption, "Confirm", "Potvrzení"),
    ENTRY(MsgValueInPixels, "Value in pixels:", "Hodnota v pixelech:"),
    ENTRY(MsgSkinIniAutoGen,
          "Skin INI file will be automatically generated according to manual settings.",
          "Skin INI soubor bude automaticky vytvořen podle ručního nastavení."),
    ENTRY(MsgNoSkinIni, "No skin INI file selected!", "Není vybrán žádný skin INI soubor!"),
    ENTRY(MsgNewSkinIniManual,
          " New skin INI file - manual settings (accesible only for Vellumo): ",
          " Nový skin INI soubor - ruční nastavení (přístupné pouze pro Vellumo): "),
    ENTRY(MsgNoSkinIniAsk,
          "There is no skin INI file selected\n\rDo you want use manual setuped window look (press "
          "Yes button) or break this process and show settings window (press No)?",
          "Není vybrán žádný skin INI soubor\n\rChcete použít ručně nastavený vzhled okna "
          "(stiskněte Ano) nebo tento proces přerušit a zobrazit okno nastavení (stiskněte Ne)?"),
    ENTRY(MsgPoorPreparation, "Poor preparation", "Nedostatečná příprava"),
    ENTRY(FmtSkinIniReplaced,
          "Skin INI file no. %d [%s] replaced (due to invalidity) by file no. %d [%s]",
          "Skin INI soubor č. %d [%s] nahrazen (kvůli neplatnosti) souborem č. %d [%s]"),
};

#undef ENTRY

// Messages may be shown before the settings are read (and by programs that
// never read them); they come out in Czech then, as at program start.
[[maybe_unused]] const bool kAssignedAtStart = (AssignMessages(), true);

} // namespace

// Chooses English only when Language is exactly 1, matching Choose in bilingual.h, so values such
// as 2 or -1 give Czech. Each run overwrites every listed string, so calling it twice does no
// harm. It also runs from the namespace-scope initialiser above. That initialiser follows the
// string definitions in this file, so the strings are already constructed when it writes them.
// Moving it above them would write into strings not yet constructed.
void AssignMessages() {
    const bool english = Language == 1;
    for (const CatalogueEntry& entry : kCatalogue)
        *entry.Text = english ? entry.English : entry.Czech;
}

// A view of the whole constant table, valid for the entire run because the array has static
// storage.
std::span<const CatalogueEntry> CatalogueEntries() {
    return kCatalogue;
}
