#include "shell/interface_language.h"

#include "texts/bilingual.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it goes with it.
QPointer<QTranslator> czechQtTexts;

void UseCzechQtTexts(bool czech) {
    if (czech && !czechQtTexts) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // Without the translations package Qt's texts simply stay English.
        if (translator->load(QStringLiteral("qtbase_cs"), QtTranslationsFolder())) {
            QCoreApplication::installTranslator(translator);
            czechQtTexts = translator;
        } else {
            delete translator;
        }
    } else if (!czech && czechQtTexts) {
        QCoreApplication::removeTranslator(czechQtTexts);
        delete czechQtTexts.data();
    }
}

} // namespace

QString QtTranslationsFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtCzechTextsLoaded() {
    return !czechQtTexts.isNull();
}

void ApplyInterfaceLanguage() {
    if (!QCoreApplication::instance())
        return;
    UseCzechQtTexts(Language != static_cast<std::int32_t>(UiLanguage::English));
    // Sent also when Qt's texts did not change, since the program's own did.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
}
