/*
 * Paints a QProgressBar by hand. Percent turns the bar's range and value into whole percent, and
 * text() formats that as the label. paintEvent fills a bordered bar with the gradient between the
 * two constructor colours up to the same share, then writes the label twice for contrast. Both
 * Percent and paintEvent widen to long long, so the subtraction cannot overflow even at extreme
 * int minimum and maximum values.
 */
#include "shell/gradient_gauge.h"

#include "texts/message_format.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

GradientGauge::GradientGauge(const QColor& from, const QColor& to, QWidget* parent)
    : QProgressBar(parent), from_(from), to_(to) {
    setTextVisible(true);
}

// For example, minimum 0, maximum 200 and value 50 give range 200 and done 50, so 50*100/200 = 25.
// Out-of-range values are clamped, so 300 gives 100 and -5 gives 0. Division truncates, so 199 of
// 200 gives 99.
int GradientGauge::Percent(int minimum, int maximum, int value) {
    const long long range = static_cast<long long>(maximum) - minimum;
    // An empty or inverted range, where maximum is not above minimum, would divide by zero, so it
    // reads 0 percent.
    if (range <= 0)
        return 0;
    const long long done = std::clamp<long long>(static_cast<long long>(value) - minimum, 0, range);
    return static_cast<int>(done * 100 / range);
}

QString GradientGauge::text() const {
    return QString::fromStdString(FormatMessage("%d%%", Percent(minimum(), maximum(), value())));
}

void GradientGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shrunk by one pixel right and bottom because drawRect with a one-pixel pen covers one pixel
    // more than the rectangle, and the border must stay inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), palette().base());
    const long long range = static_cast<long long>(maximum()) - minimum();
    const long long done =
        range <= 0 ? 0
                   : std::clamp<long long>(static_cast<long long>(value()) - minimum(), 0, range);
    // The fill is scaled to the inner width, width()-2, inside the one-pixel border. For example,
    // width 102, range 100 and done 37 fill 37 pixels. The clamping repeats Percent's, so fill and
    // label agree.
    const int filled = range <= 0 ? 0 : static_cast<int>(done * (width() - 2) / range);
    if (filled > 0) {
        // The gradient spans the whole bar, so a growing fill reveals it.
        QLinearGradient gradient(1, 0, width() - 1, 0);
        gradient.setColorAt(0, from_);
        gradient.setColorAt(1, to_);
        painter.fillRect(QRect(1, 1, filled, height() - 2), gradient);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Drawn twice, dark and offset then light, so it reads on both the
    // empty and the filled part.
    const QString label = text();
    painter.setPen(QColor(0, 0, 0, 160));
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, label);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, label);
}
