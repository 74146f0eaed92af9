// Tomebind3: the authoring program's entry point.
#include "shell/guarded_application.h"
#include "shell/main_window.h"

#include "model/project_model.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

int main(int argc, char** argv) {
    // Must exist before any widget; QApplication takes argc by reference.
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(kSettingsOrganization);
    QCoreApplication::setApplicationName(kSettingsApplication);

    InitProgramDefaults(ProjectDefaults);
    AssignMessages(); // Czech until the stored language is read
    MainWindow window(CurrentProject);
    // Until this call, an exception that reaches the event loop is written to stderr instead of
    // shown in a box.
    app.SetErrorNotifier(&window.Messages());
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program path so only the user's arguments remain; the window uses the first of
    // them as a project path.
    arguments.removeFirst();
    window.SetStartupArguments(arguments);
    window.showMaximized();
    return QApplication::exec();
}
