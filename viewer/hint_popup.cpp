/*
 * Shows a hint bubble near a screen point after a delay and hides it after a set time, both
 * counted in 200 ms steps. Schedule arms the delay timer, whose timeout runs ShowNow to size,
 * place and show the bubble and then arm the duration timer. Cancel stops both timers and hides
 * the bubble.
 */
#include "viewer/hint_popup.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int kPadding = 4;
}

HintPopup::HintPopup(const HintStyle& style, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), style_(style) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The default of 20 percent gives an opacity of 0.8, and values outside 0..100 are clamped
    // first.
    setWindowOpacity(1.0 - std::clamp(style_.transparencyPercent, 0, 100) / 100.0);
    delay_.setSingleShot(true);
    duration_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &HintPopup::ShowNow);
    connect(&duration_, &QTimer::timeout, this, &HintPopup::hide);
}

void HintPopup::Schedule(const QString& text, const QPoint& globalPos) {
    Cancel();
    text_ = text;
    at_ = globalPos + QPoint(12, 18);
    delay_.start(std::max(0, style_.delaySteps) * kStepMs);
}

void HintPopup::Cancel() {
    delay_.stop();
    duration_.stop();
    text_.clear();
    hide();
}

void HintPopup::ShowNow() {
    const QSize textSize = fontMetrics().size(0, text_);
    // The extra pixel on each axis leaves room for the shade, which is drawn one pixel down and to
    // the right of the text.
    resize(textSize + QSize(2 * kPadding + 1, 2 * kPadding + 1));
    move(at_);
    show();
    raise();
    duration_.start(std::max(1, style_.durationSteps) * kStepMs);
}

void HintPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), style_.back);
    painter.setPen(style_.text);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect textRect = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // The shade sits one pixel down and right of the text.
    painter.setPen(style_.shadow);
    painter.drawText(textRect.translated(1, 1), 0, text_);
    painter.setPen(style_.text);
    painter.drawText(textRect, 0, text_);
}
