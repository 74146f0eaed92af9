/*
 * Turns a fatal Qt message into a plain explanation and exit status 1. The guard installs
 * ExitOnPlatformFailure and keeps the previous handler in previousHandler. The handler passes
 * every non-fatal message on to that previous handler, and the guard's destructor puts it back.
 */
#include "shell/display_check.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

const char* const kNoDisplayText =
    "tomebind3: there is no display to show the window on (neither DISPLAY nor "
    "WAYLAND_DISPLAY names one that can be reached).\n"
    "Run it in a virtual display:  xvfb-run -a tomebind3 [PROJECT.vlp]\n"
    "Publications are built without a window by:  tomebind3-cli build PROJECT.vlp -o OUT\n";

namespace {

// Shared by the guard and the handler; it is null whenever no guard is alive.
QtMessageHandler previousHandler = nullptr;

void ExitOnPlatformFailure(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayText, stderr);
        std::fflush(stderr);
        // _Exit ends the process at once, with no abort and no exit handlers.
        std::_Exit(1);
    }
    // Non-fatal messages go to the earlier handler or, failing that, to stderr.
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

bool DisplayNamed() {
    // A variable that is set but empty counts as not naming a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

NoDisplayGuard::NoDisplayGuard() {
    previousHandler = qInstallMessageHandler(ExitOnPlatformFailure);
}

NoDisplayGuard::~NoDisplayGuard() {
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
