/*
 * Turns two sound byte arrays into sound effects. Each array is written into its own memory file,
 * and the effect is pointed at that file's /proc path. A missing or failed sound leaves its effect
 * null, and its play call then does nothing.
 */
#include "viewer/link_sounds.h"

#include <QSoundEffect>
#include <QUrl>

#include <sys/mman.h>
#include <unistd.h>

LinkSounds::LinkSounds(const QByteArray& over, const QByteArray& click, QObject* parent)
    : QObject(parent) {
    over_ = Load(over, "vellumo-over.wav", overFd_);
    click_ = Load(click, "vellumo-click.wav", clickFd_);
}

// The effects are deleted before the descriptors they read through are closed.
LinkSounds::~LinkSounds() {
    delete over_;
    delete click_;
    for (int fd : {overFd_, clickFd_})
        if (fd >= 0)
            ::close(fd);
}

QSoundEffect* LinkSounds::Load(const QByteArray& bytes, const char* name, int& fd) {
    if (bytes.isEmpty())
        return nullptr;
    // Close-on-exec keeps the descriptor out of any program this process starts.
    fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n <= 0)
            return nullptr;
        done += n;
    }
    auto* effect = new QSoundEffect(this);
    // The player opens the memory file by its descriptor's name.
    effect->setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd)));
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
