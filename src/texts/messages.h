// The program's message catalogue: every text shown in message boxes,
// status lines, build logs and file dialogs that is shared between
// windows, in English and Czech. Each entry is a plain global text that
// holds the form of the current language; readers take it at the moment
// of use, so a language switch reaches every later message.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// 0 Czech, 1 English; any other value is treated as Czech.
extern std::int32_t Language;

// Fills every entry with its English form when Language is 1, otherwise
// with its Czech form. The catalogue is already Czech before the first call.
void AssignMessages();

// One entry with both compiled-in forms, for code that must see the whole
// catalogue (tests, diagnostics).
struct CatalogueEntry {
    const char* Name;
    std::string* Text;
    const char* English;
    const char* Czech;
};
std::span<const CatalogueEntry> CatalogueEntries();

// Entries starting with Fmt are templates for FormatMessage (message_format.h).
extern std::string MsgErrorIntro;
extern std::string MsgSeriousError;
extern std::string MsgErrorCaption;
extern std::string MsgQuestionCaption;
extern std::string MsgSaveNewProjectAsk;
extern std::string MsgSaveChangesAsk;
extern std::string MsgNoSourceFolder;
extern std::string MsgProjectFilter;
extern std::string MsgSaveProjectTitle;
extern std::string MsgListingNotFound;
extern std::string MsgCannotOpenProject;
extern std::string MsgProjectNotSet;
extern std::string MsgFirstViewedMissing;
extern std::string MsgSaveExeTitle;
extern std::string MsgExeFilter;
extern std::string MsgStatusEmpty;
extern std::string MsgStatusNoFirstViewed;
extern std::string MsgStatusReady;
extern std::string MsgRemovingCaption;
extern std::string MsgRemoveFilesAsk;
extern std::string MsgRemoveFolderAsk;
extern std::string FmtHrefNotChanged;
extern std::string FmtFileTagsChanged;
extern std::string MsgParserError;
extern std::string MsgDebugSaveError;
extern std::string MsgBewareCaption;
extern std::string MsgParserOffWarning;
extern std::string MsgSavePrepareError;
extern std::string MsgHeaderMismatch;
extern std::string MsgBadCompression;
extern std::string MsgOtherVersion;
extern std::string MsgBadDataSize;
extern std::string FmtSelectionSummary;
extern std::string MsgSelectFolderFirst;
extern std::string FmtFileAlreadyInFolder;
extern std::string MsgCheckingDetails;
extern std::string MsgFolderListLost;
extern std::string MsgNotFoundMark;
extern std::string MsgRootRemovalCaption;
extern std::string MsgRemoveAllFoldersAsk;
extern std::string MsgFolderWord;
extern std::string MsgRemoveFilesAsk2;
extern std::string MsgRemoveFolderAsk2;
extern std::string FmtFirstViewedSet;
extern std::string MsgInformationCaption;
extern std::string MsgOneFirstViewedOnly;
extern std::string FmtExtendingDllSet;
extern std::string MsgOneDllOnly;
extern std::string MsgOneFileToShow;
extern std::string MsgOpenDiskWindowFirst;
extern std::string MsgUseDiskWindowFirst;
extern std::string MsgSelectProjectFolderFirst;
extern std::string MsgCreatingFileList;
extern std::string MsgPleaseWait;
extern std::string MsgTotalFiles;
extern std::string MsgSelectedFiles;
extern std::string MsgRemoveSelectedAsk;
extern std::string MsgRemoveFilesCaption;
extern std::string MsgNotFoundRemoved;
extern std::string MsgSynchronizedFiles;
extern std::string MsgFilesLabel;
extern std::string MsgNewLabel;
extern std::string MsgAlreadyIn;
extern std::string MsgNewFile;
extern std::string MsgFirstViewedLost;
extern std::string FmtFileNotOnDisc;
extern std::string MsgTerminatedByUser;
extern std::string MsgBuildBroken;
extern std::string MsgCloseThisWindow;
extern std::string MsgNowProcessing;
extern std::string FmtProcessingFiles;
extern std::string FmtGotFiles;
extern std::string MsgUpperCaseNames;
extern std::string FmtReserving;
extern std::string MsgProgressiveCommit;
extern std::string FmtFileEmpty;
extern std::string MsgBadPackOutput;
extern std::string MsgReallocError;
extern std::string MsgReallocError2;
extern std::string MsgNoFileProcessed;
extern std::string MsgProcessingOutput;
extern std::string MsgHeaderFiles;
extern std::string MsgHeaderSettings;
extern std::string FmtHunkOverflow;
extern std::string FmtGlobalAllocFailed;
extern std::string MsgHeaderHeader;
extern std::string MsgWritingPublication;
extern std::string MsgWritingStub;
extern std::string MsgStubWriteError;
extern std::string MsgStubMissing;
extern std::string MsgWritingData;
extern std::string MsgWritingHeader;
extern std::string MsgWritingLumpinfo;
extern std::string MsgWritingFiles;
extern std::string FmtOutputSize;
extern std::string MsgDone;
extern std::string MsgAllocError;
extern std::string FmtVirtualAllocFailed;
extern std::string FmtReallocFailed;
extern std::string MsgHunkFreeError;
extern std::string MsgCloseWindow;
extern std::string MsgTerminateProgram;
extern std::string MsgVersionLabel;
extern std::string MsgRegistrationLabel;
extern std::string MsgSelectFirstViewedHint;
extern std::string MsgNotSelected;
extern std::string MsgPicturePanHint;
extern std::string MsgConfirmCaption;
extern std::string MsgValueInPixels;
extern std::string MsgSkinIniAutoGen;
extern std::string MsgNoSkinIni;
extern std::string MsgNewSkinIniManual;
extern std::string MsgNoSkinIniAsk;
extern std::string MsgPoorPreparation;
extern std::string FmtSkinIniReplaced;
