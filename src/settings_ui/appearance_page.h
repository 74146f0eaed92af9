// The Appearance page: two toggle buttons choose between the manual window
// settings and the author's own skin INI files, and show the matching
// group in one place. The skin group has one row per screen band with its
// chosen file and a "Change" button, and "Set all as same".
#pragma once

#include <QWidget>

#include <array>

class FilePicker;
class ManualViewerGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class SettingBinder;
class SettingsDialogs;

class AppearancePage : public QWidget {
public:
    AppearancePage(SettingBinder& binder, SettingsDialogs& dialogs, FilePicker& picker,
                   QWidget* parent);

    void Relabel();
    ManualViewerGroup* ManualGroup() const { return manual_; }
    QPushButton* ManualButton() const { return manualButton_; }
    QPushButton* SkinFilesButton() const { return skinButton_; }
    QLabel* BandField(int band) const { return bandFields_[band]; }
    QPushButton* BandButton(int band) const { return bandButtons_[band]; }
    QPushButton* SetAllButton() const { return setAll_; }
    bool ShowsSkinFiles() const;

private:
    QGroupBox* CreateSkinGroup(FilePicker& picker);
    void ShowLook();
    void ShowBands();

    SettingBinder& binder_;
    QPushButton *manualButton_, *skinButton_;
    QStackedWidget* looks_;
    ManualViewerGroup* manual_;
    QGroupBox* skinGroup_ = nullptr;
    QLabel *resolutionHeading_ = nullptr, *fileHeading_ = nullptr, *bandNote_ = nullptr,
           *editorNote_ = nullptr;
    std::array<QLabel*, 4> bandLabels_{}, bandFields_{};
    std::array<QPushButton*, 4> bandButtons_{};
    QPushButton* setAll_ = nullptr;
};
