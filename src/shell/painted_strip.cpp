/*
 * Paints the decorative strip with a QPainter and provides a widget that repaints it on each paint
 * event.
 */
#include "shell/painted_strip.h"

#include <QPainter>

#include <cmath>

void PaintStrip(QPainter& painter, QSize size, const QColor& fill, const QColor& corners) {
    // The column width is 5 % of the width, rounded: a 560-wide strip gets w = 28.
    const int w = static_cast<int>(std::lround(size.width() * 0.05));
    const int h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(0, 0, w, h);
    // The band starts 10 px down; std::max keeps its height from going negative on strips under 21
    // px tall.
    painter.drawRect(0, 10, size.width(), std::max(0, h - 11 - 10));
    painter.setBrush(corners);
    // Each ellipse is 2w wide and centred on the top or bottom edge, so only the half inside the
    // strip is drawn, over the column's ends, in the corners colour.
    painter.drawEllipse(QRect(QPoint(0, -10), QPoint(2 * w - 1, 9)));
    painter.drawEllipse(QRect(QPoint(0, h - 10), QPoint(2 * w - 1, h + 9)));
}

QColor StripShadeOf(const QColor& window) {
    return QColor((window.red() + 24) % 256, (window.green() + 24) % 256,
                  (window.blue() + 24) % 256);
}

void StripWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintStrip(painter, size(), fill_, corners_);
}
