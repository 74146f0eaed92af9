// The small dialogs the publication settings ask through: an input box, the
// colour chooser and an error box. The window uses the Qt ones; tests
// answer for the author.
#pragma once

#include "model/project_model.h"

#include <optional>
#include <string>

class QColor;
class QWidget;

class SettingsDialogs {
public:
    virtual ~SettingsDialogs() = default;
    // An input box starting with `initial`; none when it was cancelled.
    virtual std::optional<std::string> AskText(QWidget* owner, const std::string& caption,
                                               const std::string& prompt,
                                               const std::string& initial) = 0;
    // The colour dialog preset with `initial`; none when it was cancelled.
    virtual std::optional<colour> ChooseColour(QWidget* owner, colour initial) = 0;
    // An error box with only an OK button.
    virtual void ShowError(QWidget* owner, const std::string& caption,
                           const std::string& text) = 0;
};

class QtSettingsDialogs : public SettingsDialogs {
public:
    std::optional<std::string> AskText(QWidget* owner, const std::string& caption,
                                       const std::string& prompt,
                                       const std::string& initial) override;
    std::optional<colour> ChooseColour(QWidget* owner, colour initial) override;
    void ShowError(QWidget* owner, const std::string& caption, const std::string& text) override;
};

// 0x00BBGGRR and Qt's colours.
QColor ToQColor(colour value);
colour FromQColor(const QColor& color);
