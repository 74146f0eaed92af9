// Messages and questions of the program as message boxes owned by a window.
#pragma once

#include "model/notifier.h"

class QWidget;

class MessageBoxNotifier : public Notifier {
public:
    explicit MessageBoxNotifier(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    void Show(const std::string& caption, const std::string& text, MsgIcon icon) override;
    MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                  MsgButtons buttons) override;
    void Beep() override;

private:
    QWidget* owner_;
};
