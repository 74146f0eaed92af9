// Tomebind3: the authoring program's entry point.
#include "display_check.h"
#include "guarded_application.h"
#include "main_window.h"

#include "model/project_model.h"
#include "shell/messages.h"
#include "shell/settings_store.h"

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
    app->SetErrorNotifier(&window.Messages());
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    window.SetStartupArguments(arguments);
    window.showMaximized();
    return QApplication::exec();
}
