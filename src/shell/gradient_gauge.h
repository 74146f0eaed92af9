// A progress bar filled with a two-colour gradient in proportion to its
// position, with the percentage written over it ("%d%%").
#pragma once

#include <QColor>
#include <QProgressBar>

class GradientGauge : public QProgressBar {
public:
    GradientGauge(const QColor& from, const QColor& to, QWidget* parent = nullptr);

    // The text painted over the bar: "%d%%" filled with the percentage.
    QString text() const override;
    // Whole percent of the way from minimum to maximum; 0 for an empty range.
    static int Percent(int minimum, int maximum, int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor from_;
    QColor to_;
};
