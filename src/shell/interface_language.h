// Puts the interface language into effect for the windows after it was
// read or switched: Qt's own texts (the standard buttons of message boxes,
// the file dialogs) speak Czech when the program does, and every window is
// told, through Qt's language-change event, to relabel itself at once.
#pragma once

#include <QString>

void ApplyInterfaceLanguage();

// Where Qt's own translations are looked for: Qt's translations folder.
QString QtTranslationsFolder();

// True while Qt's own Czech texts are in use.
bool QtCzechTextsLoaded();
