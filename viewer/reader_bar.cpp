/*
 * Builds a bar of four auto-raised tool buttons, with quit pushed to the right edge by a stretch.
 * Button clicks are re-emitted as the bar's own signals. Relabel sets every caption in the
 * language given at construction.
 */
#include "viewer/reader_bar.h"

#include "viewer/reader_texts.h"
#include "viewer/viewer_texts.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* BarButton(QStyle::StandardPixmap icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // Icons come from the parent's style, so they follow the current widget style.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // The page keeps the keyboard focus; the buttons are for the mouse and
    // the keys have their own shortcuts.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ReaderBar::ReaderBar(std::uint8_t language, QWidget* parent)
    : QWidget(parent), language_(language), back_(BarButton(QStyle::SP_ArrowBack, this)),
      forward_(BarButton(QStyle::SP_ArrowForward, this)),
      menu_(BarButton(QStyle::SP_FileDialogDetailedView, this)),
      quit_(BarButton(QStyle::SP_DialogCloseButton, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addWidget(back_);
    row->addWidget(forward_);
    row->addWidget(menu_);
    row->addStretch(1);
    row->addWidget(quit_);
    // Filling its own background keeps the bar opaque over whatever lies behind it.
    setAutoFillBackground(true);
    connect(back_, &QToolButton::clicked, this, &ReaderBar::backClicked);
    connect(forward_, &QToolButton::clicked, this, &ReaderBar::forwardClicked);
    connect(menu_, &QToolButton::clicked, this,
            [this] { emit menuClicked(menu_->mapToGlobal(QPoint(0, menu_->height()))); });
    connect(quit_, &QToolButton::clicked, this, &ReaderBar::quitClicked);
    Relabel();
}

void ReaderBar::Relabel() {
    const auto text = [this](ViewerText id) {
        return QString::fromStdString(ViewerString(id, language_));
    };
    back_->setText(text(ViewerText::Back));
    forward_->setText(text(ViewerText::Forward));
    // The menu caption comes from the reader texts; the other three come from the viewer texts.
    menu_->setText(QString::fromUtf8(Choose(reader_text::kMenu, language_)));
    quit_->setText(text(ViewerText::Quit));
}
