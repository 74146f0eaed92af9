/*
 * Makes the publication settings window the first time it is asked for, together with its file
 * picker and settings dialogs, and then only reopens it on the requested page.
 */
#include "shell/publication_settings_seam.h"

#include "shell/main_window.h"
#include "shell/shell_dialogs.h"

#include "settings_ui/project_file_picker.h"
#include "settings_ui/publication_settings_window.h"
#include "settings_ui/settings_dialogs.h"
#include "texts/messages.h"

PublicationSettingsSeam::PublicationSettingsSeam(MainWindow& main, TVLProject& project)
    : main_(main), project_(project), dialogs_(std::make_unique<QtSettingsDialogs>()) {}

PublicationSettingsSeam::~PublicationSettingsSeam() = default;

void PublicationSettingsSeam::ShowPublicationSettings(int page) {
    // The QPointer becomes null once the main window deletes the settings window, so a later call
    // builds a new picker and window.
    if (!window_) {
        picker_ = std::make_unique<ProjectFilePicker>(
            project_, &main_,
            FilePickHooks{[this] { main_.Dialogs().ShowWait(MsgCreatingFileList, MsgPleaseWait); },
                          [this] { main_.Dialogs().HideWait(); }, [] {}});
        window_ = new PublicationSettingsWindow(
            project_,
            PublicationSettingsServices{*picker_, *dialogs_,
                                        [this] {
                                            // Called by the settings window so the main window
                                            // recomputes readiness and its help step after a
                                            // change.
                                            main_.RefreshReadiness();
                                            main_.UpdateHelpStep();
                                        },
                                        main_.CzechFlag(), main_.EnglishFlag()},
            &main_);
    }
    window_->ShowOnPage(page);
}
