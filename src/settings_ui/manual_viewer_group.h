// The group of manual window settings: full screen, resolution change,
// frame, caption, standard skin, progress bar, skin text, minimal size and
// size after start. The publication settings window shows it on its
// Appearance page and the new-project wizard on its second page; both
// bind it to the same fields, and each decides through `changed` what a
// change means (the window marks the project changed, the wizard does
// not).
#pragma once

#include "settings_ui/setting_binder.h"

#include <QGroupBox>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingsDialogs;

class ManualViewerGroup : public QGroupBox {
public:
    ManualViewerGroup(TVLProject& project, SettingsDialogs& dialogs,
                      std::function<void()> changed, QWidget* parent = nullptr);

    // Every control from the project; reports no change.
    void Load();
    // Every caption and hint for the current Language.
    void Relabel();
    // The prompt of the minimal-size input box; the catalogue's text of the
    // current language unless one is fixed here.
    void SetMinimalSizePrompt(std::string prompt) { minimalSizePrompt_ = std::move(prompt); }

    QCheckBox* FullScreen() const { return fullScreen_; }
    QComboBox* ScreenModeList() const { return screenMode_; }
    QComboBox* ScreenBppList() const { return screenBpp_; }
    QLineEdit* CaptionEdit() const { return caption_; }
    QPushButton* MinWidthButton() const { return minWidth_; }
    QPushButton* MinHeightButton() const { return minHeight_; }
    QPushButton* StartWidthButton() const { return startWidth_; }
    QPushButton* StartHeightButton() const { return startHeight_; }

private:
    QPushButton* ValueButton(std::string_view key, bool startSize);
    void AskMinimalSize(std::string_view key, const char* caption);
    void AskStartSize(std::string_view key, const char* caption);
    void ShowValues();

    SettingBinder binder_;
    SettingsDialogs& dialogs_;
    std::optional<std::string> minimalSizePrompt_;

    QCheckBox *fullScreen_, *changeMode_, *changeOnlyIfLower_, *stayOnTop_, *thinFrame_,
        *stdSkinType_, *showProgress_, *smoothProgress_, *progressOnlyWhenWorking_,
        *skinTextToDocTitle_;
    QComboBox *screenMode_, *screenBpp_;
    QLabel *bppLabel_, *captionLabel_, *minimalLabel_, *startLabel_;
    QLineEdit* caption_;
    QPushButton *minWidth_, *minHeight_, *startWidth_, *startHeight_;
};
