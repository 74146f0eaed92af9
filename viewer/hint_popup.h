// The publication's hint bubble: link titles in its own text, shade and
// background colours, partly transparent, shown after a delay and hidden
// after a while, both in steps of 200 ms.
#pragma once

#include <QTimer>
#include <QWidget>

struct HintStyle {
    QColor text = Qt::black;
    QColor shadow = Qt::white;
    QColor back = Qt::yellow;
    int transparencyPercent = 20;
    int delaySteps = 2;
    int durationSteps = 20;
};

class HintPopup : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStepMs = 200;

    explicit HintPopup(const HintStyle& style, QWidget* parent = nullptr);

    // Shows `text` near `globalPos` once the delay has passed.
    void Schedule(const QString& text, const QPoint& globalPos);
    void Cancel();
    QString Text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowNow();

    HintStyle style_;
    QString text_;
    QPoint at_;
    QTimer delay_;
    QTimer duration_;
};
