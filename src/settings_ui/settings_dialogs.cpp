/*
 * Answers the settings dialogs with Qt's input, colour and message boxes, each giving an empty
 * optional when the author cancels. It also converts between the project's colour, which keeps red
 * in its low byte, and QColor.
 */
#include "settings_ui/settings_dialogs.h"

#include <QColor>
#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

std::optional<std::string> QtSettingsDialogs::AskText(QWidget* owner, const std::string& caption,
                                                      const std::string& prompt,
                                                      const std::string& initial) {
    bool ok = false;
    const QString answer = QInputDialog::getText(
        owner, QString::fromStdString(caption), QString::fromStdString(prompt), QLineEdit::Normal,
        QString::fromStdString(initial), &ok);
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

std::optional<colour> QtSettingsDialogs::ChooseColour(QWidget* owner, colour initial) {
    // getColor returns an invalid colour when the dialog is cancelled.
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), owner);
    if (!chosen.isValid())
        return std::nullopt;
    return FromQColor(chosen);
}

void QtSettingsDialogs::ShowError(QWidget* owner, const std::string& caption,
                                  const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    box.exec();
}

QColor ToQColor(colour value) {
    // Worked example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the top byte is
    // ignored.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

colour FromQColor(const QColor& color) {
    // Alpha is dropped, so the top byte of the result is 0.
    return static_cast<colour>(color.red()) | static_cast<colour>(color.green()) << 8 |
           static_cast<colour>(color.blue()) << 16;
}
