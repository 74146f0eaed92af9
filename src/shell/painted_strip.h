// The decorative strip at the bottom of the build progress window and the
// program settings window: a left column 5 % of the width wide and a band
// across, with the two left corners rounded off by ellipses in the
// surrounding colour.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

void PaintStrip(QPainter& painter, QSize size, const QColor& fill, const QColor& corners);

// The settings window's strip colour: each of red, green and blue plus 24,
// held at 255. Letting a byte wrap past white turned the band black on
// light themes; held, it is a lighter shade (or the window's white) on
// every theme and never inverts.
QColor StripShadeOf(const QColor& window);

// A widget that paints the strip in two fixed colours.
class StripWidget : public QWidget {
public:
    StripWidget(const QColor& fill, const QColor& corners, QWidget* parent = nullptr)
        : QWidget(parent), fill_(fill), corners_(corners) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor corners_;
};
