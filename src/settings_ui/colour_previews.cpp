/*
 * Draws two small previews straight from the project's viewer options. One is a centred hint
 * sample with a one-pixel shadow on the hint background. The other is a page sample with body
 * text, an underlined link and a visited link stacked one line apart. Neither widget keeps colours
 * of its own: each paintEvent reads the options again, so a repaint after a setting is written is
 * enough to show it.
 */
#include "settings_ui/colour_previews.h"

#include "model/project_model.h"
#include "project_ui/ui_text.h"
#include "settings_ui/settings_dialogs.h"

#include <QPainter>

namespace {

constexpr BiText kHintSample{"Ukázka bublinové nápovědy", "A hint as the viewer shows it"};
constexpr BiText kPageText{"Text stránky", "Page text"};
constexpr BiText kLink{"odkaz", "a link"};
constexpr BiText kVisited{"navštívený odkaz", "a visited link"};

} // namespace

// An index outside 0 to 3 falls back to entry 0, so a bad stored value still gives a usable
// family; for example, 7 gives the first entry.
QString DefaultFontFamily(int index) {
    static const char* const kFamilies[] = {"Times New Roman", "Courier New", "Arial",
                                            "MS Sans Serif"};
    return QString::fromLatin1(kFamilies[index >= 0 && index < 4 ? index : 0]);
}

HintPreview::HintPreview(const TVLProject& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setMinimumSize(220, 44);
}

void HintPreview::paintEvent(QPaintEvent*) {
    const TViewerOptions& o = project_.ViewerOptions;
    QPainter painter(this);
    // Shrinks the rect by one pixel at the right and bottom so that drawRect's outline falls
    // inside the widget.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, ToQColor(o.HintBackColor));
    painter.setPen(Qt::black);
    painter.drawRect(box);
    const QString text = UiText(kHintSample);
    painter.setPen(ToQColor(o.HintShadowColor));
    // The shadow is drawn first, moved one pixel down and right, so the text drawn next covers it
    // except along that offset.
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(ToQColor(o.HintTextColor));
    painter.drawText(box, Qt::AlignCenter, text);
}

PagePreview::PagePreview(const TVLProject& project, QWidget* parent)
    : QWidget(parent), project_(project) {
    setMinimumSize(200, 90);
}

void PagePreview::paintEvent(QPaintEvent*) {
    const TViewerOptions& o = project_.ViewerOptions;
    QPainter painter(this);
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, ToQColor(o.BackColor));
    painter.setPen(Qt::gray);
    painter.drawRect(box);
    QFont font(DefaultFontFamily(o.DefaultFont));
    font.setPointSize(10);
    painter.setFont(font);
    // The line step is the font height plus 4 pixels; the link is drawn one step down and the
    // visited link two, each in the text rect moved down by that amount.
    const int line = painter.fontMetrics().height() + 4;
    const QRect text = box.adjusted(8, 6, -8, -6);
    painter.setPen(ToQColor(o.FontColor));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, UiText(kPageText));
    // Underlining is switched on only after the body text, so both link lines are underlined and
    // the page text is not.
    font.setUnderline(true);
    painter.setFont(font);
    painter.setPen(ToQColor(o.LinkColor));
    painter.drawText(text.adjusted(0, line, 0, 0), Qt::AlignLeft | Qt::AlignTop, UiText(kLink));
    painter.setPen(ToQColor(o.VisitedLinkColor));
    painter.drawText(text.adjusted(0, 2 * line, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     UiText(kVisited));
}
