// The program settings window: memory strategy, HTML parser switches,
// the admission rules of the open project and the defaults, flat scroll
// bars and the language. Created once and shown modally; each showing
// reloads its controls, confirming stores them, cancelling stores nothing
// (a language chosen meanwhile stays, as it acts at once).
#pragma once

#include "shell/program_settings_form.h"

#include <QDialog>

class HelpWindow;
class QButtonGroup;
class Notifier;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
struct TProgramSettings;
struct TProjDef;
struct TVLProject;

class ProgramSettingsWindow : public QDialog {
public:
    // `help` may be null: the topic calls then do nothing.
    ProgramSettingsWindow(QWidget* owner, Notifier& notifier, TProgramSettings& settings,
                          TVLProject& project, TProjDef& defaults, HelpWindow* help);

    // Sets every caption for the current Language.
    void RelabelSettingsWindow();

    // The controls as they stand, and putting values into them.
    ProgramSettingsForm Form() const;
    void SetForm(const ProgramSettingsForm& form);

    QTabWidget* Pages() const { return pages_; }
    QCheckBox* ParserBox() const { return allowParser_; }
    QRadioButton* CzechButton() const { return czech_; }
    QRadioButton* EnglishButton() const { return english_; }
    QPushButton* ConfirmButton() const { return confirm_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateMemoryPage();
    void CreateParserPage();
    void CreateSkipPage();
    void CreateMiscPage();
    void CreateStrip();
    void ChooseLanguage(int language);
    void Confirm();
    void ShowPageTopic();

    Notifier& notifier_;
    TProgramSettings& settings_;
    TVLProject& project_;
    TProjDef& defaults_;
    HelpWindow* help_;

    QTabWidget* pages_;
    QGroupBox* memoryGroup_ = nullptr;
    QRadioButton *getMem_ = nullptr, *globalAlloc_ = nullptr, *virtualAlloc_ = nullptr;
    QLabel* memoryNotes_[4] = {};
    QCheckBox *allowParser_ = nullptr, *debugSave_ = nullptr, *cram_ = nullptr, *doMetas_ = nullptr,
              *infoAboutParsing_ = nullptr;
    QLabel* parserNotes_[5] = {};
    QCheckBox *skipBak_ = nullptr, *skipTildeFirst_ = nullptr, *skipTildeLast_ = nullptr,
              *skipListed_ = nullptr;
    QLineEdit* skipList_ = nullptr;
    QLabel* skipWarning_ = nullptr;
    QLabel* skipNotes_[2] = {};
    QCheckBox* flatScrollBars_ = nullptr;
    QLabel* flatNotes_[2] = {};
    QRadioButton *czech_ = nullptr, *english_ = nullptr;
    QButtonGroup* languages_ = nullptr;
    QLabel* restartNote_ = nullptr;
    QPushButton* confirm_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
