// The wizard's drawn decoration: a blue band with rounded ends carrying a
// page title, centred in white bold Verdana, and the bottom band with the
// product name in capitals under the buttons.
#pragma once

#include <QWidget>

class TitleBand : public QWidget {
public:
    explicit TitleBand(const QString& title, QWidget* parent = nullptr);
    QString Title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

// Children placed on it (the buttons) sit over the band's right part.
class BottomBand : public QWidget {
public:
    explicit BottomBand(const QString& product, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString product_;
};

// The band's colour and shape, shared by both.
void PaintBand(QPainter& painter, const QRect& area);
QFont BandFont(const QFont& base);
