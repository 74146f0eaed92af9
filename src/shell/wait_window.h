// The wait window: an animation and two lines that long operations fill
// while they run. It exists for the whole run; closing it only hides it,
// since its users expect to find it again.
#pragma once

#include <QWidget>

class QLabel;
class SearchAnimation;

class WaitWindow : public QWidget {
public:
    explicit WaitWindow(QWidget* owner);

    void SetLines(const QString& first, const QString& second);
    QString FirstLine() const;
    QString SecondLine() const;
    bool Animating() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SearchAnimation* animation_;
    QLabel* first_;
    QLabel* second_;
};
