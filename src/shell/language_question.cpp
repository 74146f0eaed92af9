/*
 * Builds a tool dialog with only a title bar, coloured with the palette's highlight colour,
 * holding two large buttons placed diagonally. Each button stores its number in the global
 * Language (0 Czech, 1 English) and accepts. The flag icons are set in showEvent on each showing.
 * The dialog is then centred on the primary screen's available area before the base show. Czech is
 * the default button, so Enter picks it.
 */
#include "shell/language_question.h"

#include "shell/tool_pictures.h"

#include "texts/messages.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

LanguageQuestion::LanguageQuestion(QWidget* owner)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      czech_(new QPushButton(QStringLiteral("Česky"), this)),
      english_(new QPushButton(QStringLiteral("English"), this)) {
    setWindowTitle(QStringLiteral("Choose your language / vyberte jazyk"));
    setFixedSize(320, 150);
    QPalette caption = palette();
    caption.setColor(QPalette::Window, caption.color(QPalette::Active, QPalette::Highlight));
    setPalette(caption);
    setAutoFillBackground(true);
    // The buttons overlap in x (12 to 172 and 148 to 308) but not in y, which gives the diagonal
    // layout inside 320 by 150.
    czech_->setGeometry(12, 12, 160, 56);
    english_->setGeometry(148, 82, 160, 56);
    QFont large = font();
    large.setPixelSize(18);
    large.setBold(true);
    for (QPushButton* button : {czech_, english_}) {
        button->setFont(large);
        button->setIconSize(QSize(24, 16));
    }
    czech_->setDefault(true);
    connect(czech_, &QPushButton::clicked, this, [this] { Choose(0); });
    connect(english_, &QPushButton::clicked, this, [this] { Choose(1); });
}

void LanguageQuestion::showEvent(QShowEvent* event) {
    czech_->setIcon(FlagPicture(Flag::Czech));
    english_->setIcon(FlagPicture(Flag::English));
    // With no primary screen the position is left to Qt.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void LanguageQuestion::Choose(int language) {
    Language = language;
    accept();
}
