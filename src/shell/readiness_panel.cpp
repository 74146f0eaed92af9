/*
 * Paints a status bar panel as one coloured block with the current state's catalogue text in bold,
 * sized from that text's bold metrics; SetState stores the state and schedules a repaint.
 */
#include "shell/readiness_panel.h"

#include "texts/messages.h"

#include <QFontMetrics>
#include <QPainter>

// Empty and NoFirstViewed differ only slightly in their red background, both with pale pink text.
// Ready, and any value outside the enum, falls through to green with near-black text.
ReadinessLook LookOf(Readiness readiness) {
    switch (readiness) {
    case Readiness::Empty:
        return {QColor(240, 16, 16), QColor(250, 200, 250)};
    case Readiness::NoFirstViewed:
        return {QColor(250, 16, 16), QColor(250, 200, 250)};
    case Readiness::Ready:
        break;
    }
    return {QColor(16, 250, 16), QColor(16, 16, 16)};
}

ReadinessPanel::ReadinessPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReadinessPanel::SetState(Readiness readiness) {
    state_ = readiness;
    update();
}

QString ReadinessPanel::Text() const {
    switch (state_) {
    case Readiness::Empty:
        return QString::fromStdString(MsgStatusEmpty);
    case Readiness::NoFirstViewed:
        return QString::fromStdString(MsgStatusNoFirstViewed);
    case Readiness::Ready:
        break;
    }
    return QString::fromStdString(MsgStatusReady);
}

QSize ReadinessPanel::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The hint is four pixels wider and two taller than the bold text, leaving room for the
    // one-pixel top offset paintEvent uses.
    return {metrics.horizontalAdvance(Text()) + 4, metrics.height() + 2};
}

// Filled with the state's colour, the text in bold at the left edge one
// pixel below the top.
void ReadinessPanel::paintEvent(QPaintEvent*) {
    const ReadinessLook look = LookOf(state_);
    QPainter painter(this);
    painter.fillRect(rect(), look.background);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(look.text);
    const QFontMetrics metrics(bold);
    painter.drawText(QPoint(0, 1 + metrics.ascent()), Text());
}
