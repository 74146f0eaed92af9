// Controls bound to publication settings by key: each writes its field the
// moment the author changes it and then reports the change; Load() puts
// every bound control to its field's value without reporting anything.
// Ranges and choices come from the settings table, so a spin box and the
// command line share one range.
#pragma once

#include "model/project_model.h"

#include <functional>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

class SettingBinder {
public:
    SettingBinder(TVLProject& project, std::function<void()> changed);

    QCheckBox* Flag(std::string_view key, QWidget* parent);
    // A spin box over the setting's range; loading brings a field outside
    // the range to the nearest limit (the box cannot show it otherwise).
    QSpinBox* Number(std::string_view key, QWidget* parent);
    QLineEdit* Text(std::string_view key, QWidget* parent);
    // A drop-down list of the setting's choices; `rowOf` gives the row that
    // shows a stored value (unknown values show a fallback row and stay
    // stored until the author picks one).
    QComboBox* Choice(std::string_view key, int (*rowOf)(std::int32_t), QWidget* parent);
    // One radio button of a choice setting: checked when the field holds
    // `value`, writing it when clicked.
    QRadioButton* Option(std::string_view key, std::int32_t value, QWidget* parent);

    // Runs `load` with the others on every Load().
    void AddLoader(std::function<void()> load) { loaders_.push_back(std::move(load)); }
    void Load();
    // Every control's change ends here.
    void Changed() { changed_(); }
    TVLProject& Project() { return project_; }

private:
    TVLProject& project_;
    std::function<void()> changed_;
    std::vector<std::function<void()>> loaders_;
};
