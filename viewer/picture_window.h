// A picture that a link points at, in its own scrollable window: the
// mouse drags it around, Esc or the right mouse button ends the viewing.
#pragma once

#include <QDialog>
#include <QPoint>

class QScrollArea;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(const QImage& picture, const QString& title, QWidget* parent);
    QSize PictureSize() const { return pictureSize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QScrollArea* area_;
    QSize pictureSize_;
    QPoint dragFrom_;
    bool dragging_ = false;
};
