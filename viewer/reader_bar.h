// A row of plain buttons (back, forward, the menu, quit) for windows whose
// skin draws no buttons of its own: without it a reader on a desktop with
// no window manager, or in a frameless window, has no visible way back or
// out.
#pragma once

#include <QWidget>

#include <cstdint>

class QToolButton;

class ReaderBar : public QWidget {
    Q_OBJECT
public:
    ReaderBar(std::uint8_t language, QWidget* parent);

    QToolButton* BackButton() const { return back_; }
    QToolButton* ForwardButton() const { return forward_; }
    QToolButton* MenuButton() const { return menu_; }
    QToolButton* QuitButton() const { return quit_; }

signals:
    void backClicked();
    void forwardClicked();
    // Global position under the menu button, where the menu opens.
    void menuClicked(const QPoint& at);
    void quitClicked();

private:
    void Relabel();

    std::uint8_t language_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* menu_;
    QToolButton* quit_;
};
