/*
 * Catches exceptions that escape any event handler in notify. A std::exception is shown through
 * the notifier given to SetErrorNotifier, or written to stderr when none is set. Returning false
 * marks the event as unhandled and the event loop goes on.
 */
#include "shell/guarded_application.h"

#include "model/notifier.h"
#include "texts/messages.h"

#include <cstdio>
#include <stdexcept>

void ShowUnhandledError(Notifier& notifier, const std::exception& error) {
    notifier.Show(MsgErrorCaption, MsgErrorIntro + error.what(), MsgIcon::None);
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (notifier_)
            ShowUnhandledError(*notifier_, error);
        else
            std::fprintf(stderr, "%s%s\n", MsgErrorIntro.c_str(), error.what());
    } catch (...) {
        // Anything not derived from std::exception has no message, so it is reported as a
        // runtime_error with a fixed text; without a notifier nothing is written.
        const std::runtime_error unknown("unknown error");
        if (notifier_)
            ShowUnhandledError(*notifier_, unknown);
    }
    return false;
}
