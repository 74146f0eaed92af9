// One colour setting: its label, a swatch, "Choose" (the colour dialog
// preset with the field's colour) and "Default color" (the setting's
// default). Either writes the field at once, reports the change and asks
// the page to repaint its preview.
#pragma once

#include "texts/bilingual.h"

#include <QWidget>

#include <functional>
#include <string_view>

class QLabel;
class QPushButton;
class SettingBinder;
class SettingsDialogs;
struct SettingField;

class ColourRow : public QWidget {
public:
    // `defaultHint` is the tooltip of the default button.
    ColourRow(SettingBinder& binder, SettingsDialogs& dialogs, std::string_view key, BiText label,
              const char* defaultHint, std::function<void()> repaint, QWidget* parent);

    void Relabel();
    QPushButton* ChooseButton() const { return choose_; }
    QPushButton* DefaultButton() const { return default_; }

private:
    void Write(std::uint32_t value);
    void ShowSwatch();

    SettingBinder& binder_;
    const SettingField& field_;
    BiText label_;
    std::function<void()> repaint_;
    QLabel* text_;
    QLabel* swatch_;
    QPushButton* choose_;
    QPushButton* default_;
};
