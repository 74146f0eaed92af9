// The sounds a publication plays when the mouse enters a link and when a
// link is clicked. Their bytes come from the package; Qt's sound player
// reads files, so each is written once to a private temporary folder.
#pragma once

#include <QObject>
#include <QTemporaryDir>

class QSoundEffect;

class LinkSounds : public QObject {
    Q_OBJECT
public:
    // An empty array means that sound is not played.
    LinkSounds(const QByteArray& over, const QByteArray& click, QObject* parent = nullptr);

    void PlayOver();
    void PlayClick();
    bool HasOver() const { return over_ != nullptr; }
    bool HasClick() const { return click_ != nullptr; }

private:
    QSoundEffect* Load(const QByteArray& bytes, const QString& name);

    QTemporaryDir dir_;
    QSoundEffect* over_ = nullptr;
    QSoundEffect* click_ = nullptr;
};
