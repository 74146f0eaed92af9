/*
 * Loads Qt's Czech translation for any language value other than English (1), so Qt's standard
 * buttons and boxes follow the publication; English keeps Qt's built-in texts.
 */
#include "viewer/viewer_language.h"

#include "texts/bilingual.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool SpeakViewerLanguage(QCoreApplication& app, std::uint8_t language) {
    if (language == static_cast<std::uint8_t>(UiLanguage::English))
        return true;
    // Parented to the application, which then owns it; a translator that fails to load is deleted
    // at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_cs"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
