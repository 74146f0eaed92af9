// The project file list: every file entry of the project in one flat
// list. In its management mode the author selects entries by rules and
// removes them from the project; in its pick mode a settings window lets
// the author choose one entry of the extensions it asks for.
#pragma once

#include "project_ui/file_selection_rules.h"
#include "project_ui/list_sort_state.h"
#include "project_ui/project_file_rows.h"

#include <QDialog>

#include <functional>
#include <string>

class Notifier;
class ProjectFileTable;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;

class ProjectFileList : public QDialog {
public:
    explicit ProjectFileList(TVLProject& project, QWidget* parent = nullptr);

    // Management mode; removal questions go through `notifier`.
    void ShowManagement(Notifier& notifier);
    // Pick mode offering the entries with either extension (".HTM"; the
    // second may be empty, both empty offers every entry). Forgets the
    // previous pick.
    void PrepareFilePick(const std::string& ext1, const std::string& ext2);
    // The entry picked in pick mode; none when nothing was picked.
    TFileData* PickedEntry() const { return picked_; }

    // Runs once the list is filled, e.g. to hide a wait window.
    void SetListReadyHook(std::function<void()> hook) { listReady_ = std::move(hook); }
    // Runs right after entries were removed from the project, before
    // anything repaints: other views still showing those entries must
    // list again (the project window behind this modal list).
    void SetEntriesRemovedHook(std::function<void()> hook) { entriesRemoved_ = std::move(hook); }

    // Every text of the window in the current interface language.
    void Relabel();

    // The buttons' commands.
    void RunRule(SelectionRule rule);
    void RemoveSelected();
    void Pick();

    QTableView* List() const { return list_; }
    const ProjectFileTable& Table() const { return *table_; }
    RowSelection CurrentSelection() const;
    void Select(const RowSelection& selected);
    QLineEdit* RuleTextBox() const { return ruleText_; }
    QRadioButton* TextRuleButton(SelectionRule rule) const;
    QPushButton* PickButton() const { return pickButton_; }
    QString TotalText() const;
    QString SelectedText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Mode { Management, Pick };

    QWidget* BuildManagementPage();
    QWidget* BuildPickPage();
    void EnterMode(Mode mode);
    void Fill();
    void SortByColumn(int column);
    void SelectionFeedback();
    void ShowTotal(std::size_t rows);
    SelectionRule ChosenTextRule() const;

    // The sort outlives each window, as the one list of a session keeps it
    // from one opening to the next.
    static ListSortState sort_;

    TVLProject& project_;
    Notifier* notifier_ = nullptr;
    Mode mode_ = Mode::Management;
    ExtensionFilter filter_;
    TFileData* picked_ = nullptr;
    bool rulesRunning_ = false;
    std::function<void()> listReady_;
    std::function<void()> entriesRemoved_;

    ProjectFileTable* table_;
    QTableView* list_;
    QStackedWidget* pages_;
    QPushButton* specialButton_ = nullptr;
    QRadioButton* startsWith_ = nullptr;
    QRadioButton* endsWith_ = nullptr;
    QRadioButton* contains_ = nullptr;
    QRadioButton* extension_ = nullptr;
    QLabel* textLabel_ = nullptr;
    QLineEdit* ruleText_ = nullptr;
    QPushButton* missingButton_ = nullptr;
    QPushButton* zeroButton_ = nullptr;
    QPushButton* invertButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QGroupBox* statistics_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* selected_ = nullptr;
    QGroupBox* formats_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* pickCloseButton_ = nullptr;
    QPushButton* pickButton_ = nullptr;
};

// Shows the list modally in pick mode, offering the entries with either
// extension, and gives the entry the author picked, or none. `listReady`
// runs once the list is filled (to hide a wait window shown before). The
// settings window's "Změnit ..." buttons use it.
TFileData* PickProjectFile(QWidget* parent, TVLProject& project, const std::string& ext1,
                           const std::string& ext2, std::function<void()> listReady = {});
// The same for the extensions of `kind`.
TFileData* PickProjectFile(QWidget* parent, TVLProject& project, FilePickKind kind,
                           std::function<void()> listReady = {});
