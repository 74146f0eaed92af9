// The language of the viewer's standard buttons and boxes (OK, Cancel,
// Yes, No): Qt's own, in the publication's language.
#pragma once

#include <cstdint>

class QCoreApplication;

// Installs Qt's Czech translation for language 0; English (1) needs none.
// False when the translation is not installed on this system (the
// buttons then stay English).
bool SpeakViewerLanguage(QCoreApplication& app, std::uint8_t language);
