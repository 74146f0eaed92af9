// Tomebind3: the authoring program's entry point.
#include "shell/display_check.h"
#include "shell/guarded_application.h"
#include "shell/main_window.h"
#include "shell/qt_project_windows.h"

#include "model/project_model.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (!DisplayNamed()) {
        std::fputs(kNoDisplayText, stderr);
        return 1;
    }
    std::unique_ptr<GuardedApplication> app;
    {
        const NoDisplayGuard guard;
        app = std::make_unique<GuardedApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(kSettingsOrganization);
    QCoreApplication::setApplicationName(kSettingsApplication);

    InitProgramDefaults(ProjectDefaults);
    AssignMessages(); // Czech until the stored language is read
    MainWindow window(CurrentProject);
    QtProjectWindows projectWindows(window, CurrentProject);
    window.AttachProjectWindows(projectWindows);
    app->SetErrorNotifier(&window.Messages());
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    window.SetStartupArguments(arguments);
    window.showMaximized();
    return QApplication::exec();
}
