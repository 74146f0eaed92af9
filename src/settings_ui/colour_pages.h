// The two colour pages: Hints (bubble help) with its hint colours, times
// and preview, and HTML viewer with the default font and page colours.
#pragma once

#include <QWidget>

#include <vector>

class ColourRow;
class HintPreview;
class PagePreview;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class SettingBinder;
class SettingsDialogs;

// Keeps its controls as raw pointers and hands them out through the accessors below, so callers
// can read or drive the spin boxes, the defaults button and the colour rows directly.
class HintsPage : public QWidget {
public:
    HintsPage(SettingBinder& binder, SettingsDialogs& dialogs, QWidget* parent);

    void Relabel();
    QSpinBox* TransparencyBox() const { return transparency_; }
    QSpinBox* DelayBox() const { return delay_; }
    QSpinBox* DurationBox() const { return duration_; }
    QPushButton* AllDefaultsButton() const { return allDefaults_; }
    // A reference to the page's own vector, so it is valid only while the page lives.
    const std::vector<ColourRow*>& Colours() const { return colours_; }

private:
    QCheckBox* enabled_;
    std::vector<ColourRow*> colours_;
    QSpinBox *transparency_, *delay_, *duration_;
    QLabel *transparencyLabel_, *delayLabel_, *delayUnit_, *durationLabel_, *durationUnit_;
    QPushButton* allDefaults_;
    // A HintPreview reads the project's viewer options on each paint, so showing a newly written
    // colour takes only a repaint.
    HintPreview* preview_;
};

class HtmlViewerPage : public QWidget {
public:
    HtmlViewerPage(SettingBinder& binder, SettingsDialogs& dialogs, QWidget* parent);

    void Relabel();
    const std::vector<ColourRow*>& Colours() const { return colours_; }
    // `font` must be a valid index into `fonts_`, because operator[] does no range check.
    QRadioButton* FontButton(int font) const { return fonts_[font]; }

private:
    QGroupBox* fontGroup_;
    std::vector<QRadioButton*> fonts_;
    std::vector<ColourRow*> colours_;
    QLabel* note_;
    // Like the hint preview, this one paints from the project each time, so no colour state needs
    // copying into it.
    PagePreview* preview_;
};
