// Drawing a skin picture's parts as the viewer's frame, and its buttons.
#pragma once

#include "viewer/skin_layout.h"

#include <QAbstractButton>
#include <QImage>

class QPainter;

QRect ToQRect(const skin::Rect& rect);
QColor ToQColor(const skin::Rgb& rgb);

// The frame parts at their places for a window of `size`, the edge parts
// repeated along their stretch; `active` picks the "a_" or "na_" pictures.
void PaintSkinFrame(QPainter& painter, const skin::Layout& layout, const QImage& picture,
                    const QSize& size, bool active);
// The skin text (caption or document title) in its place and colours.
void PaintSkinText(QPainter& painter, const skin::Layout& layout, const QSize& size, bool active,
                   const QString& text);

class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    SkinButton(const skin::Button& button, const QImage& picture, QWidget* parent);
    const skin::Button& Spec() const { return spec_; }
    skin::Command Action() const { return skin::CommandOf(spec_.onClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    skin::Button spec_;
    QImage picture_;
    bool hovered_ = false;
};
