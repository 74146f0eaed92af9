/*
 * Draws the wizard's bands: one rounded shape and one bold font are shared by the title band and
 * the bottom band, and each band draws its white text over the shape.
 */
#include "settings_ui/wizard_bands.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBandBlue(16, 40, 160);

} // namespace

void PaintBand(QPainter& painter, const QRect& area) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBandBlue);
    // Half the height as radius makes both ends semicircles; a 30-pixel-tall band gets a radius of
    // 15.
    const qreal radius = area.height() / 2.0;
    painter.drawRoundedRect(QRectF(area), radius, radius);
}

QFont BandFont(const QFont& base) {
    QFont font = base;
    // The list is tried in order, so DejaVu Sans is used where Verdana is not installed.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    return font;
}

TitleBand::TitleBand(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TitleBand::sizeHint() const {
    const QFontMetrics metrics(BandFont(font()));
    // The width is the text plus two line heights on each side; the height is one line plus 12, so
    // a 16-pixel line gives a 28-pixel band.
    return {metrics.horizontalAdvance(title_) + 4 * metrics.height(), metrics.height() + 12};
}

void TitleBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Inset by 4 pixels at the sides and 2 at the top and bottom, so the band does not touch its
    // neighbours.
    PaintBand(painter, rect().adjusted(4, 2, -4, -2));
    painter.setFont(BandFont(font()));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, title_);
}

BottomBand::BottomBand(const QString& product, QWidget* parent)
    : QWidget(parent), product_(product.toUpper()) {}

void BottomBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBand(painter, rect().adjusted(4, 4, -4, -4));
    // The band's own font only for its painting: the buttons on it keep
    // the dialog's.
    painter.setFont(BandFont(font()));
    painter.setPen(Qt::white);
    // The text starts past the rounded left end: for a band 40 pixels tall it begins at x = 4 + 20
    // = 24.
    painter.drawText(rect().adjusted(4 + height() / 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     product_);
}
