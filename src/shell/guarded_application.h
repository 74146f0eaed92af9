// The application object with the program's one global error box: an
// error that no routine handled reaches the event loop, is shown, and the
// program goes on.
#pragma once

#include <QApplication>

#include <exception>

class Notifier;

// The box itself: the catalogue's error introduction followed by the
// error's own message, caption "Error", OK only, no icon.
void ShowUnhandledError(Notifier& notifier, const std::exception& error);

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    // Where the box goes; without one the error is written to stderr.
    void SetErrorNotifier(Notifier* notifier) { notifier_ = notifier; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Notifier* notifier_ = nullptr;
};
