/*
 * Draws every tool-button picture in code. Paint fills a transparent 24 by 24 pixmap, and Draw
 * paints the chosen ToolPicture onto it, using a few shape helpers and some direct rectangles.
 * ToolIcon wraps the result in a QIcon and packs the two command-bar pictures into one icon with
 * on and off states. FlagPicture paints a 24 by 16 flag by itself. Nothing is cached, so each call
 * paints anew.
 */
#include "shell/tool_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Side of every tool pixmap. All coordinates in Draw are absolute in this 24-unit square, so
// changing it without moving the shapes leaves them small in the top-left corner or cut off.
constexpr int kSize = 24;

const QColor kInk(40, 48, 72);
const QColor kPaper(250, 250, 244);
const QColor kFolder(232, 188, 72);
const QColor kAccent(40, 110, 200);
const QColor kGo(40, 160, 70);
const QColor kStop(200, 40, 40);

// A sheet with its top-right corner cut off by 5 units, and the fold drawn by the two extra lines.
// For Page(p, {3, 2, 14, 19}) the right edge is at 17, so the cut runs from (12, 2) to (17, 7) and
// the fold lines meet at (12, 7).
void Page(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 5, r.top());
    path.lineTo(r.right(), r.top() + 5);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// The tab is 45 percent of the width and 4 high, in a darker shade, and is drawn first. The body
// starts 3 below the top, so it overlaps the tab by one unit and hides the tab's lower edge.
void Folder(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kFolder.darker(115));
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.45, 4));
    p.setBrush(kFolder);
    p.drawRect(QRectF(r.left(), r.top() + 3, r.width(), r.height() - 3));
}

// Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it, starting at
// minus 90 degrees. Since y grows downward in Qt, the first point sits straight above the centre,
// so the star stands upright.
void Star(QPainter& p, QPointF c, double radius, QColor colour) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2) ? radius * 0.45 : radius;
        star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(colour);
    p.drawPolygon(star);
}

// Frames are painted in list order, so the last one lies on top. Each title strip is inset by 0.6,
// half the 1.2 pen, so it fills the inside of the outline without covering it.
void Windows(QPainter& p, const QList<QRectF>& frames) {
    for (const QRectF& r : frames) {
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 0.6, r.top() + 0.6, r.width() - 1.2, 3), kAccent);
    }
}

// Sixteen vertices, 22.5 degrees apart, alternate between the full radius and 0.72 of it, which
// gives eight teeth. The hub is a paper-coloured circle of 0.3 radius drawn over the middle.
void Gear(QPainter& p, QPointF c, double radius) {
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(160, 168, 184));
    QPolygonF teeth;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double rr = (i % 2) ? radius * 0.72 : radius;
        teeth << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.drawPolygon(teeth);
    p.setBrush(kPaper);
    p.drawEllipse(c, radius * 0.3, radius * 0.3);
}

void Cross(QPainter& p, QRectF r) {
    p.setPen(QPen(kStop, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

// The shaft runs from `from` to `to`; d is the unit direction and n is its perpendicular. The
// head's tip is 2 beyond `to` and its base 4 behind it, 3.5 to each side. For from (12, 17) to
// (12, 6), d is (0, -1) and n is (1, 0), so the head is (12, 4), (15.5, 10), (8.5, 10).
void Arrow(QPainter& p, QPointF from, QPointF to, QColor colour) {
    p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{to + d * 2, to - d * 4 + n * 3.5, to - d * 4 - n * 3.5});
}

// Within each case shapes are painted in order, so later ones cover earlier ones. The star lies
// over the page, and the three ProjectFiles pages go from back to front.
void Draw(QPainter& p, ToolPicture picture) {
    switch (picture) {
    case ToolPicture::NewWithWizard:
        Page(p, {3, 2, 14, 19});
        Star(p, {17, 16}, 6, QColor(250, 200, 40));
        break;
    case ToolPicture::NewProject:
        Page(p, {5, 2, 14, 19});
        break;
    case ToolPicture::Open:
        Folder(p, {2, 6, 19, 14});
        Arrow(p, {12, 17}, {12, 6}, kGo);
        break;
    case ToolPicture::Save:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7, 3, 10, 7));
        p.setBrush(QColor(200, 204, 214));
        p.drawRect(QRectF(6, 13, 12, 8));
        break;
    case ToolPicture::Build:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(3, 5, 14, 16));
        p.setBrush(QColor(230, 220, 190));
        p.drawRect(QRectF(5, 7, 10, 12));
        Star(p, {18, 6}, 5, QColor(250, 200, 40));
        break;
    case ToolPicture::PublicationSettings:
        Page(p, {3, 2, 13, 18});
        Gear(p, {16, 16}, 6.5);
        break;
    case ToolPicture::ProjectFiles:
        Page(p, {7, 1, 12, 15});
        Page(p, {4, 4, 12, 15});
        Page(p, {1, 7, 12, 15});
        break;
    case ToolPicture::DiskFiles:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(180, 186, 198));
        p.drawRoundedRect(QRectF(2, 13, 20, 8), 2, 2);
        p.setBrush(kGo);
        p.drawEllipse(QPointF(18, 17), 1.4, 1.4);
        Folder(p, {5, 2, 13, 10});
        break;
    case ToolPicture::ProgramSettings:
        Gear(p, {12, 12}, 9.5);
        break;
    case ToolPicture::Cascade:
        Windows(p, {QRectF(2, 2, 12, 10), QRectF(6, 7, 12, 10), QRectF(10, 12, 12, 10)});
        break;
    case ToolPicture::TileHorizontal:
        Windows(p, {QRectF(2, 2, 20, 9), QRectF(2, 13, 20, 9)});
        break;
    case ToolPicture::TileVertical:
        Windows(p, {QRectF(2, 2, 9, 20), QRectF(13, 2, 9, 20)});
        break;
    // Both command-bar values share one frame. Only the band near the bottom differs: green for
    // shown, grey for hidden.
    case ToolPicture::CommandBarShown:
    case ToolPicture::CommandBarHidden:
        Windows(p, {QRectF(2, 3, 20, 18)});
        p.fillRect(QRectF(3.5, 16, 17, 4),
                   picture == ToolPicture::CommandBarShown ? kGo : QColor(200, 200, 200));
        break;
    case ToolPicture::Help:
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(255, 255, 191));
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setPen(kAccent);
        p.setFont(QFont(QStringLiteral("Sans"), 13, QFont::Bold));
        p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case ToolPicture::Synchronise:
        Folder(p, {1, 4, 9, 8});
        Folder(p, {14, 12, 9, 8});
        Arrow(p, {8, 17}, {13, 17}, kGo);
        Arrow(p, {16, 8}, {11, 8}, kAccent);
        break;
    case ToolPicture::RemoveFile:
        Page(p, {3, 2, 13, 18});
        Cross(p, {13, 13, 8, 8});
        break;
    case ToolPicture::RemoveFolder:
        Folder(p, {2, 4, 16, 13});
        Cross(p, {13, 13, 8, 8});
        break;
    }
}

// The fill is needed because a new QPixmap's contents are undefined. The area around the shapes
// stays transparent.
QPixmap Paint(ToolPicture picture) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, picture);
    return pixmap;
}

} // namespace

// For a checkable button, Qt uses the On pixmap while it is checked and the Off one otherwise. So
// either command-bar value yields the same icon, and its picture follows the button's state rather
// than the value asked for.
QIcon ToolIcon(ToolPicture picture) {
    if (picture == ToolPicture::CommandBarShown || picture == ToolPicture::CommandBarHidden) {
        // One picture while pressed, another while released.
        QIcon icon;
        icon.addPixmap(Paint(ToolPicture::CommandBarShown), QIcon::Normal, QIcon::On);
        icon.addPixmap(Paint(ToolPicture::CommandBarHidden), QIcon::Normal, QIcon::Off);
        return icon;
    }
    return QIcon(Paint(picture));
}

// The fills cover every pixel, so no transparent fill is needed. Any value other than Czech gets
// the second design. There the 3.5-wide white diagonals are drawn before the 1.2-wide red ones,
// leaving a white border on each side. The red cross (x 10 to 14, y 6 to 10) lies centred on the
// wider white one (x 9 to 15, y 5 to 11).
QPixmap FlagPicture(Flag flag) {
    QPixmap pixmap(24, 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (flag == Flag::Czech) {
        p.fillRect(0, 0, 24, 8, Qt::white);
        p.fillRect(0, 8, 24, 8, QColor(215, 20, 26));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(17, 69, 126));
        p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(12, 8), QPointF(0, 16)});
    } else {
        const QColor blue(1, 33, 105);
        const QColor red(200, 16, 46);
        p.fillRect(0, 0, 24, 16, blue);
        p.setPen(QPen(Qt::white, 3.5));
        p.drawLine(0, 0, 24, 16);
        p.drawLine(24, 0, 0, 16);
        p.setPen(QPen(red, 1.2));
        p.drawLine(0, 0, 24, 16);
        p.drawLine(24, 0, 0, 16);
        p.fillRect(9, 0, 6, 16, Qt::white);
        p.fillRect(0, 5, 24, 6, Qt::white);
        p.fillRect(10, 0, 4, 16, red);
        p.fillRect(0, 6, 24, 4, red);
    }
    return pixmap;
}
