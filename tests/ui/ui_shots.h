// Screenshots that window tests leave in the build folder, to look at.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

inline bool SaveShot(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(TB_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    return widget->grab().save(folder + "/" + name + ".png");
}
