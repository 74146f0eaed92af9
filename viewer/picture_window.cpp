/*
 * Shows one image in a dialog that deletes itself on close, sized to the image and the screen. The
 * constructor puts the image in a label inside a scroll area and installs the dialog as event
 * filter on its viewport. eventFilter then turns left-button drags into scroll bar moves and a
 * right click into closing, while keyPressEvent closes on Esc.
 */
#include "viewer/picture_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

PictureWindow::PictureWindow(const QImage& picture, const QString& title, QWidget* parent)
    : QDialog(parent), area_(new QScrollArea(this)), pictureSize_(picture.size()) {
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* label = new QLabel;
    label->setPixmap(QPixmap::fromImage(picture));
    area_->setWidget(label);
    area_->setAlignment(Qt::AlignCenter);
    area_->viewport()->installEventFilter(this);
    area_->viewport()->setCursor(Qt::OpenHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);

    const QSize screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableSize()
                             : QSize(800, 600);
    // The image size is capped at nine tenths of the available screen, raised to at least 160 by
    // 120, and given a 4-pixel margin. A 3000 by 2000 image on a 1920 by 1040 screen gives 1732 by
    // 940.
    resize(pictureSize_.boundedTo(screen * 9 / 10).expandedTo(QSize(160, 120)) + QSize(4, 4));
}

bool PictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != area_->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            close();
            return true;
        }
        // Only the left button starts a drag, but a press of any button other than the right is
        // still consumed and shows the closed hand.
        dragging_ = mouse->button() == Qt::LeftButton;
        dragFrom_ = mouse->position().toPoint();
        area_->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // dragFrom_ is updated on each move, so every delta is measured from the last event. The
        // scroll bars move against the mouse so the image follows the pointer.
        const QPoint delta = mouse->position().toPoint() - dragFrom_;
        dragFrom_ = mouse->position().toPoint();
        area_->horizontalScrollBar()->setValue(area_->horizontalScrollBar()->value() - delta.x());
        area_->verticalScrollBar()->setValue(area_->verticalScrollBar()->value() - delta.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        area_->viewport()->setCursor(Qt::OpenHandCursor);
        return true;
    default:
        return false;
    }
}

void PictureWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
