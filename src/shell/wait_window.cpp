/*
 * A small always-on-top tool window that shows a moving magnifier beside two text lines, which
 * callers fill with SetLines. The animation's timer runs only while the window is visible:
 * showEvent starts it and hideEvent stops it, so a hidden window causes no repaints.
 */
#include "shell/wait_window.h"

#include "texts/messages.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

// A magnifying glass circling over a folder: the program is looking
// through files.
class SearchAnimation : public QWidget {
public:
    explicit SearchAnimation(QWidget* parent) : QWidget(parent) {
        // Each 80 ms tick moves to the next of 16 frames and repaints, so the glass circles once
        // every 1.28 seconds.
        timer_.setInterval(80);
        connect(&timer_, &QTimer::timeout, this, [this] {
            frame_ = (frame_ + 1) % kFrames;
            update();
        });
    }
    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }
    bool Running() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(150, 110, 20));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(4, 22, 40, 24);
        p.drawRect(4, 18, 16, 6);
        const double angle = 2 * 3.14159265 * frame_ / kFrames;
        // The lens centre travels an ellipse around (24, 22) with radii 10 across and 8 down,
        // passing over the folder drawn above.
        const QPointF centre(24 + 10 * std::cos(angle), 22 + 8 * std::sin(angle));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawLine(centre + QPointF(6, 6), centre + QPointF(13, 13));
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(200, 230, 255, 180));
        p.drawEllipse(centre, 8, 8);
    }

private:
    static constexpr int kFrames = 16;
    QTimer timer_;
    int frame_ = 0;
};

WaitWindow::WaitWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), animation_(new SearchAnimation(this)),
      first_(new QLabel(QStringLiteral("---"), this)),
      second_(new QLabel(QStringLiteral("---"), this)) {
    setFixedSize(371, 65);
    animation_->setGeometry(8, 8, 48, 50);
    first_->setGeometry(72, 8, 291, 20);
    second_->setGeometry(72, 32, 291, 20);
}

void WaitWindow::SetLines(const QString& first, const QString& second) {
    first_->setText(first);
    second_->setText(second);
}

QString WaitWindow::FirstLine() const {
    return first_->text();
}

QString WaitWindow::SecondLine() const {
    return second_->text();
}

bool WaitWindow::Animating() const {
    return animation_->Running();
}

void WaitWindow::showEvent(QShowEvent* event) {
    // The title is set on every show, so a language change made meanwhile appears the next time. A
    // value of 1 gives English; any other value gives Czech.
    setWindowTitle(Language == 1 ? QStringLiteral("Working...") : QStringLiteral("Pracuji..."));
    // Centres the window on its owner each time it appears. A window without an owner stays where
    // it was.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    animation_->Start();
    QWidget::showEvent(event);
}

void WaitWindow::hideEvent(QHideEvent* event) {
    animation_->Stop();
    QWidget::hideEvent(event);
}
