/*
 * Shows the program's Notifier messages and questions as modal Qt message boxes parented to
 * owner_. The helpers in the anonymous namespace turn the model's icon and button enums into Qt's,
 * and turn the pressed button back into a MsgAnswer. Show and Ask each build one box per call and
 * wait in exec until it closes.
 */
#include "shell/message_box_notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The switch has no default, so each enum value is listed; None, and any value outside the enum,
// falls out of the switch to NoIcon.
QMessageBox::Icon BoxIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any value not listed, ends up as a single Ok button.
QMessageBox::StandardButtons BoxButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// exec returns the standard button that was pressed; Ok, Yes and No map one to one, and every
// other code counts as Cancel.
MsgAnswer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    default:
        return MsgAnswer::Cancel; // also the close box and Escape
    }
}

} // namespace

void MessageBoxNotifier::Show(const std::string& caption, const std::string& text, MsgIcon icon) {
    // Caption and text are converted from UTF-8; the result of exec is dropped because the box
    // offers only Ok.
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, owner_);
    box.exec();
}

MsgAnswer MessageBoxNotifier::Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                                  MsgButtons buttons) {
    QMessageBox box(BoxIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    BoxButtons(buttons), owner_);
    // The answer is the pressed button mapped through AnswerOf.
    return AnswerOf(box.exec());
}

void MessageBoxNotifier::Beep() {
    QApplication::beep();
}
