// How the UI-free core talks to people: a message or a question. The
// window shows message boxes, the command line writes to stderr and
// answers from its flags, tests record.
#pragma once

#include <string>

enum class MsgIcon { None, Error, Question, Warning, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Show(const std::string& caption, const std::string& text, MsgIcon icon) = 0;
    virtual MsgAnswer Ask(const std::string& caption, const std::string& text, MsgIcon icon,
                          MsgButtons buttons) = 0;
    // The system beep that accompanies many boxes; silent by default.
    virtual void Beep() {}
};

// The answer of a notifier that cannot wait for the user: the choice that
// changes nothing (No, Cancel, or Ok when that is the only button).
inline MsgAnswer SafeAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return MsgAnswer::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        break;
    }
    return MsgAnswer::No;
}
