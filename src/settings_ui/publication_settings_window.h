// The publication settings window: five pages that edit every viewer
// setting of the project in place. Each control writes its field the
// moment the author changes it and marks the project changed; there is no
// cancel. Created once and shown modally, on the page asked for or the one
// last shown; every showing relabels it and reloads every control from the
// project without counting as a change.
#pragma once

#include <QDialog>
#include <QPixmap>

#include <functional>
#include <memory>

class AppearancePage;
class BasicPage;
class FilePicker;
class HintsPage;
class HtmlViewerPage;
class QPushButton;
class QTabWidget;
class SettingBinder;
class SettingsDialogs;
class TextsPage;
struct TVLProject;

struct PublicationSettingsServices {
    FilePicker& picker;
    SettingsDialogs& dialogs;
    // After every choice of the first-viewed page: the main window repaints
    // its status bar and updates its help step.
    std::function<void()> firstViewedChanged = [] {};
    QPixmap czechFlag = {};
    QPixmap englishFlag = {};
};

class PublicationSettingsWindow : public QDialog {
public:
    enum Page { kBasicPage = 0, kTextsPage, kAppearancePage, kHintsPage, kHtmlViewerPage };

    PublicationSettingsWindow(TVLProject& project, PublicationSettingsServices services,
                              QWidget* parent = nullptr);
    ~PublicationSettingsWindow() override;

    // Turns to `page` (negative keeps the page last shown) and shows the
    // window modally.
    void ShowOnPage(int page);
    // Every caption and hint for the current Language.
    void Relabel();

    QTabWidget* Pages() const { return pages_; }
    BasicPage* BasicTab() const { return basic_; }
    TextsPage* TextsTab() const { return texts_; }
    AppearancePage* AppearanceTab() const { return appearance_; }
    HintsPage* HintsTab() const { return hints_; }
    HtmlViewerPage* HtmlViewerTab() const { return html_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TVLProject& project_;
    std::unique_ptr<SettingBinder> binder_;
    QTabWidget* pages_;
    BasicPage* basic_;
    TextsPage* texts_;
    AppearancePage* appearance_;
    HintsPage* hints_;
    HtmlViewerPage* html_;
    QPushButton* close_;
};
