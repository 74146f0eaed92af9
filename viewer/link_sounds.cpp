#include "viewer/link_sounds.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

LinkSounds::LinkSounds(const QByteArray& over, const QByteArray& click, QObject* parent)
    : QObject(parent) {
    over_ = Load(over, QStringLiteral("over.wav"));
    click_ = Load(click, QStringLiteral("click.wav"));
}

QSoundEffect* LinkSounds::Load(const QByteArray& bytes, const QString& name) {
    if (bytes.isEmpty() || !dir_.isValid())
        return nullptr;
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    file.close();
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(file.fileName()));
    return effect;
}

void LinkSounds::PlayOver() {
    if (over_)
        over_->play();
}

void LinkSounds::PlayClick() {
    if (click_)
        click_->play();
}
