// The new-project wizard: four pages (the project's name, the look of the
// viewer window, the disk folder that becomes the publication, the filters
// that keep unwanted files out), moved through with Back and Next. It
// writes its settings into the project the moment a control changes and
// never marks the project changed; the folder it ends with is handed back
// for the main window to insert.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class ManualViewerGroup;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeView;
class SettingsDialogs;
class TitleBand;
struct TProjDef;
struct TVLProject;

// What the wizard tells the step-by-step help window. Any call left empty
// does nothing.
struct WizardHelpCalls {
    std::function<void()> suspend;        // the wizard shows its own topics
    std::function<void()> resume;         // back to the remembered topic
    std::function<void(int)> showTopic;   // topic of the page shown (0 on page 4)
    std::function<void(int)> showStep;    // the workflow step after the wizard
};

// Kept by the caller from one run to the next.
struct WizardResult {
    // The disk folder of page 3, trimmed (the main window's
    // WizardSourceFolder).
    std::string sourceFolder;
};

class NewProjectWizard : public QDialog {
public:
    // `dialogs` asks the window-size questions of page 2; none given, the
    // program's own input and error boxes do.
    NewProjectWizard(QWidget* parent, TVLProject& project, TProjDef& defaults,
                     WizardResult& result, WizardHelpCalls help = {},
                     SettingsDialogs* dialogs = nullptr);
    ~NewProjectWizard() override;

    // Sets every caption for the current Language.
    void RelabelWizard();
    // The page shown, 0 to 3.
    int Page() const;

    QLineEdit* NameField() const { return name_; }
    QPushButton* BackButton() const { return back_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* CancelButton() const { return cancel_; }
    QRadioButton* StandardLookButton() const { return standardLook_; }
    QRadioButton* OwnSkinsButton() const { return ownSkins_; }
    ManualViewerGroup* ManualGroup() const { return manual_; }
    QLineEdit* FolderField() const { return folder_; }
    QTreeView* FolderTree() const { return tree_; }
    QFileSystemModel* FolderModel() const { return folders_; }
    QCheckBox* SkipBakBox() const { return skipBak_; }
    QCheckBox* SkipTildeFirstBox() const { return skipTildeFirst_; }
    QCheckBox* SkipTildeLastBox() const { return skipTildeLast_; }
    QCheckBox* SkipListedBox() const { return skipListed_; }
    QLineEdit* ExtensionField() const { return extensions_; }
    QString PageTitle() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override; // Escape is the cancel button

private:
    QWidget* CreateNamePage();
    QWidget* CreateLookPage();
    QWidget* CreateFolderPage();
    QWidget* CreateFilterPage();
    QWidget* CreateButtons();
    QWidget* Titled(int page, QWidget* content);
    void ShowPage(int page);
    void Next();
    void Back();
    void Cancel();
    void LeaveHelp();
    void NameChanged(const QString& text);
    void FolderChanged(const QString& text);
    void ExtensionsChanged(const QString& text);
    void ChooseLook(bool ownSkins);
    bool FolderExists() const;
    void PositionTree(const std::string& chosenBefore);
    void LoadFromProject();

    TVLProject& project_;
    TProjDef& defaults_;
    WizardResult& result_;
    WizardHelpCalls help_;
    std::unique_ptr<SettingsDialogs> ownDialogs_;
    bool helpSuspended_ = false;

    QStackedWidget* pages_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPlainTextEdit* steps_ = nullptr;
    QRadioButton* standardLook_ = nullptr;
    QRadioButton* ownSkins_ = nullptr;
    ManualViewerGroup* manual_ = nullptr;
    QLabel* moreSettings_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* folders_ = nullptr;
    QLabel* advice_[4] = {};
    QCheckBox *skipBak_ = nullptr, *skipTildeFirst_ = nullptr, *skipTildeLast_ = nullptr,
              *skipListed_ = nullptr;
    QLineEdit* extensions_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs a fresh wizard modally over `parent`; true when it ended with OK,
// in which case the project takes the name typed on page 1 (its root
// caption, output name and project file follow it).
bool RunNewProjectWizard(QWidget* parent, TVLProject& project, TProjDef& defaults,
                         WizardResult& result, const WizardHelpCalls& help = {});
