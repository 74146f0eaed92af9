// The sounds a publication plays when the mouse enters a link and when a
// link is clicked. Their bytes come from the package; Qt's sound player
// reads files, so each lives in an anonymous memory file that the system
// drops with the process, however it ends: nothing is left on disk.
#pragma once

#include <QObject>

class QSoundEffect;

class LinkSounds : public QObject {
    Q_OBJECT
public:
    // An empty array means that sound is not played.
    LinkSounds(const QByteArray& over, const QByteArray& click, QObject* parent = nullptr);
    ~LinkSounds() override;

    void PlayOver();
    void PlayClick();
    bool HasOver() const { return over_ != nullptr; }
    bool HasClick() const { return click_ != nullptr; }

private:
    QSoundEffect* Load(const QByteArray& bytes, const char* name, int& fd);

    int overFd_ = -1;
    int clickFd_ = -1;
    QSoundEffect* over_ = nullptr;
    QSoundEffect* click_ = nullptr;
};
