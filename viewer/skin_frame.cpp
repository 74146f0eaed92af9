/*
 * Paints a skin's window frame and caption text from one skin picture, and draws the buttons that
 * the skin picture defines. PaintSkinFrame asks skin::FrameParts where each part goes for the
 * current window size. It then copies that part's active or inactive picture rectangle once, or
 * tiles it along its stretch. PaintSkinText fills and writes the caption in the rectangle its
 * placement gives. SkinButton keeps its own copy of its spec and picture plus a hover flag that
 * the enter and leave events set. paintEvent chooses the picture rectangle from window activity,
 * press state and hover.
 */
#include "viewer/skin_frame.h"

#include <QPainter>

#include <algorithm>

QRect ToQRect(const skin::Rect& rect) {
    return QRect(rect.x, rect.y, rect.w, rect.h);
}

QColor ToQColor(const skin::Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

void PaintSkinFrame(QPainter& painter, const skin::Layout& layout, const QImage& picture,
                    const QSize& size, bool active) {
    // FrameParts gives the targets already fitted to the window, and the rectangles in the picture
    // give what is copied into them.
    for (const skin::PartPlace& place : skin::FrameParts(layout, size.width(), size.height())) {
        const skin::PartPicture& part = layout.parts[static_cast<std::size_t>(place.part)];
        // Intersecting with the picture's bounds keeps a source that lies partly outside the image
        // inside it. A source lying wholly outside becomes empty, and that part is skipped.
        const QRect source =
            ToQRect(active ? part.active : part.inactive).intersected(picture.rect());
        if (source.isEmpty())
            continue;
        const QRect target = ToQRect(place.target);
        if (!place.tiled) {
            // An untiled part is cropped to the smaller of target and source. For example, a 40x20
            // caption picture in a 30x20 target copies only its left 30 columns.
            painter.drawImage(target.topLeft(), picture,
                              QRect(source.topLeft(), target.size().boundedTo(source.size())));
            continue;
        }
        // The clip keeps the last tile inside the target, and save/restore stops that clip from
        // reaching later parts. For example, a 100-wide target with a 30-wide source draws at
        // offsets 0, 30, 60 and 90, and the last tile is cut to 10.
        painter.save();
        painter.setClipRect(target);
        for (int y = target.top(); y <= target.bottom(); y += source.height())
            for (int x = target.left(); x <= target.right(); x += source.width())
                painter.drawImage(QPoint(x, y), picture, source);
        painter.restore();
    }
}

void PaintSkinText(QPainter& painter, const skin::Layout& layout, const QSize& size, bool active,
                   const QString& text) {
    const skin::SkinText& style = layout.text;
    // The placement is resolved against the current window size, so the text box follows resizes.
    const QRect target = ToQRect(skin::Place(style.at, size.width(), size.height()));
    if (target.isEmpty())
        return;
    if (!style.transparent)
        painter.fillRect(target, ToQColor(active ? style.activeBack : style.inactiveBack));
    QFont font(QString::fromStdString(style.font));
    font.setPointSize(style.fontSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    painter.setFont(font);
    painter.setPen(ToQColor(active ? style.activeFont : style.inactiveFont));
    // Text wider than the box is cut on the right with an ellipsis.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, target.width());
    painter.drawText(target, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

SkinButton::SkinButton(const skin::Button& button, const QImage& picture, QWidget* parent)
    : QAbstractButton(parent), spec_(button), picture_(picture) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void SkinButton::paintEvent(QPaintEvent*) {
    // Activity is that of the top-level window, which matches the frame's a_/na_ choice.
    const bool active = window()->isActiveWindow();
    skin::Rect source = active ? spec_.activeDefault : spec_.inactiveDefault;
    // Pressed wins over hover, and hover wins over the default picture. The mouse-over picture is
    // used only when the skin asks for it.
    if (isDown())
        source = active ? spec_.activeDown : spec_.inactiveDown;
    else if (hovered_ && spec_.drawMouseOver)
        source = spec_.mouseOver;
    const QRect rect = ToQRect(source).intersected(picture_.rect());
    if (rect.isEmpty())
        return;
    QPainter painter(this);
    // The button is drawn from the rectangle's top-left, cropped to the button's own size.
    painter.drawImage(QPoint(0, 0), picture_, QRect(rect.topLeft(), size().boundedTo(rect.size())));
}

void SkinButton::enterEvent(QEnterEvent* event) {
    // update() schedules a repaint so that the hover picture appears at once.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SkinButton::leaveEvent(QEvent* event) {
    // Clearing the flag and repainting puts back the default picture when the pointer leaves.
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}
