// The project file list as the author uses it: what a showing lists, the
// rule buttons, removal with its question, sorting by a header, the picker
// with its one-row rule, and both languages (screenshots included).
#include "project_ui/project_file_list.h"
#include "project_ui/project_file_table.h"
#include "recording_notifier.h"
#include "ui_shots.h"

#include "texts/messages.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

// A screenshot once the layouts have taken the relabelled texts.
bool Shot(QWidget* window, const QString& name) {
    // Processing pending events first lets queued layout updates run, so the saved image shows the
    // widgets at their new sizes and not the ones they had before the texts changed.
    QCoreApplication::processEvents();
    return SaveShot(window, name);
}

} // namespace

// Each test gets a fresh temporary folder, project tree, notifier and window from init; cleanup
// destroys the window before deleting the folder and resetting the language, because the window
// refers to project_.
class ProjectFileListTest : public QObject {
    Q_OBJECT

private:
    // Temporary folder holding the files behind the project's entries; it is removed in cleanup.
    fs::path dir_;
    TVLProject project_;
    // Records every message box and gives the answer set in its answer field, so the removal
    // question can be answered No or Yes.
    RecordingNotifier notifier_;
    std::unique_ptr<ProjectFileList> window_;

    // Creates the disk file as the folder name, an underscore and the entry name, so equal names
    // in different folders can't collide; a null content writes no file, which gives an entry
    // whose file is missing (gone.html).
    TFileData* Add(TDirData& folder, const std::string& name, const std::string* content) {
        const fs::path path = dir_ / (folder.Name + "_" + name);
        if (content)
            std::ofstream(path, std::ios::binary) << *content;
        auto entry = std::make_unique<TFileData>();
        entry->Dir = &folder;
        entry->Name = name;
        entry->Path = path.string();
        // A fixed insertion stamp, so the Added column can be compared exactly.
        entry->Added = "13.12.26 8:00:00";
        return folder.AddFile(std::move(entry));
    }
    // Lets string literals be passed as content, while a nullptr argument still picks the pointer
    // overload above.
    TFileData* Add(TDirData& folder, const std::string& name, const std::string& content) {
        return Add(folder, name, &content);
    }

    // Names of the selected rows, without folder prefixes.
    std::set<std::string> SelectedNames() const {
        std::set<std::string> names;
        // Selection flags are indexed like Table().Rows(), whose order changes when a header
        // sorts, so the result is keyed by entry name and not by position.
        const RowSelection selected = window_->CurrentSelection();
        for (std::size_t i = 0; i < selected.size(); ++i)
            if (selected[i])
                names.insert(window_->Table().Rows()[i].Entry->Name);
        return names;
    }
    std::vector<std::string> Column(FileListColumn column) const {
        std::vector<std::string> texts;
        // Reads the displayed text in the table's current row order, so after a sort it gives the
        // sorted order.
        for (int row = 0; row < window_->Table().rowCount(); ++row)
            texts.push_back(window_->Table().CellText(row, column));
        return texts;
    }
    void SelectRowsNamed(const std::set<std::string>& names) {
        // Builds one flag per row and matches on Entry->Name, so "logo.gif" selects the entry
        // inside Images.
        RowSelection selected(window_->Table().Rows().size(), false);
        for (std::size_t i = 0; i < selected.size(); ++i)
            selected[i] = names.count(window_->Table().Rows()[i].Entry->Name) != 0;
        window_->Select(selected);
    }
    std::size_t EntriesInProject() const {
        // Counts the root files plus the files of the root's direct subfolders, treating a
        // subfolder with no file list as zero; init builds only one level, so this covers all nine
        // entries.
        std::size_t count = project_.Root->Files->size();
        for (const auto& dir : *project_.Root->Dirs)
            count += dir->Files ? dir->Files->size() : 0;
        return count;
    }
    void SetLanguage(int language) {
        // The message texts are assigned again after the language changes, so the Msg strings
        // follow it.
        Language = language;
        AssignMessages();
    }

private slots:
    void init() {
        SetLanguage(0);
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array; it
        // returns null on failure.
        char pattern[] = "/tmp/project_file_list_test.XXXXXX";
        QVERIFY(mkdtemp(pattern));
        dir_ = pattern;
        project_ = {};
        project_.Root = std::make_unique<TDirData>();
        TDirData& root = *project_.Root;
        // 5000 bytes gives the "4 KB" of the size column, and the first-viewed paths point at this
        // entry so the removal test can check that they are cleared.
        TFileData* index = Add(root, "index.htm", std::string(5000, 'i'));
        project_.FirstShownDiskPath = index->Path;
        project_.FirstShownPakPath = "index.htm";
        // Each name serves a rule: .bak for the extension rule, PAGE_OLD.HTM for ends-with "_old",
        // empty.txt for zero size and gone.html (never written) for a missing file.
        Add(root, "index.htm.bak", "old index");
        Add(root, "PAGE_OLD.HTM", "<p>old");
        Add(root, "PAGE.OLD", "older");
        Add(root, "empty.txt", "");
        Add(root, "gone.html", nullptr);
        auto images = std::make_unique<TDirData>();
        images->Name = "Images";
        images->Parent = &root;
        TDirData& sub = *root.AddDir(std::move(images));
        Add(sub, "logo.gif", std::string(3000, 'g'));
        Add(sub, "chapter.html", "<img src=logo.gif>");
        Add(sub, "plugin.dll", "MZ");
        // Questions are answered Yes unless a test changes the answer.
        notifier_ = RecordingNotifier(MsgAnswer::Yes);
        window_ = std::make_unique<ProjectFileList>(project_);
        window_->ShowManagement(notifier_);
    }
    // The error_code overload of remove_all reports a failure instead of throwing, so cleanup
    // cannot abort.
    void cleanup() {
        window_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        SetLanguage(0);
    }

    void listsEveryEntryWithItsDetailsAndTotal() {
        bool ready = false;
        // The hook must run during show itself, because ready is checked right after show returns.
        window_->SetListReadyHook([&] { ready = true; });
        window_->show();
        QVERIFY(ready);
        // Rows follow insertion order, root first, and entries of a subfolder carry a "\Images\"
        // prefix.
        const std::vector<std::string> names = {
            "index.htm",           "index.htm.bak", "PAGE_OLD.HTM",       "PAGE.OLD",
            "empty.txt",           "gone.html",     "\\Images\\logo.gif", "\\Images\\chapter.html",
            "\\Images\\plugin.dll"};
        QCOMPARE(Column(FileListColumn::Name), names);
        // Sizes are whole KB rounded down, but a nonempty file under 1024 bytes shows 1 KB: 5000
        // bytes gives 4, 3000 gives 2, 9 gives 1, 0 gives 0, and a missing file gives "?".
        const std::vector<std::string> sizes = {"4 KB", "1 KB", "1 KB", "1 KB", "0 KB",
                                                "? KB", "2 KB", "1 KB", "1 KB"};
        QCOMPARE(Column(FileListColumn::Size), sizes);
        QCOMPARE(Column(FileListColumn::Type)[5], MsgNotFoundMark);
        QVERIFY(Column(FileListColumn::Type)[0] != MsgNotFoundMark);
        QCOMPARE(Column(FileListColumn::Added)[0], std::string("13.12.26 8:00:00"));
        QVERIFY(!Column(FileListColumn::Changed)[0].empty());
        QCOMPARE(window_->TotalText(), QStringLiteral("Celkem souborů = 9"));
        QCOMPARE(window_->SelectedText(), QStringLiteral("Vybráno souborů = 0"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Soubory v projektu"));
        QVERIFY(Shot(window_.get(), "project_file_list_cs"));
    }

    void relabelsInEnglish() {
        // The language is set before showing, so the first labelling is already in English.
        SetLanguage(1);
        window_->show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Files in project"));
        QCOMPARE(window_->TotalText(), QStringLiteral("Total files = 9"));
        QCOMPARE(window_->TextRuleButton(SelectionRule::Extension)->text(),
                 QStringLiteral("Files with matching extension (without dot)"));
        QCOMPARE(window_->List()->model()->headerData(3, Qt::Horizontal).toString(),
                 QStringLiteral("Inserted into project"));
        QVERIFY(Shot(window_.get(), "project_file_list_en"));
        SetLanguage(0);
        // After switching back, Relabel is called explicitly before the Czech text is expected.
        window_->Relabel();
        QCOMPARE(window_->TextRuleButton(SelectionRule::Extension)->text(),
                 QStringLiteral("Vyber soubory se shodnou příponou (nepište tečku)"));
    }

    void ruleButtonsSelectAndCount() {
        window_->show();
        // The special selection with the default text and the extension rule.
        window_->TextRuleButton(SelectionRule::Extension)->setChecked(true);
        QCOMPARE(window_->RuleTextBox()->text(), QStringLiteral("BAK"));
        QTest::keyClick(window_->RuleTextBox(), Qt::Key_Return);
        QCOMPARE(SelectedNames(), (std::set<std::string>{"index.htm.bak"}));
        QCOMPARE(window_->SelectedText(), QStringLiteral("Vybráno souborů = 1"));

        window_->TextRuleButton(SelectionRule::EndsWith)->setChecked(true);
        window_->RuleTextBox()->setText(QStringLiteral("_old"));
        // Rules add to the current selection: index.htm.bak stays, and "_old" matches PAGE_OLD.HTM
        // ignoring case and the extension, while PAGE.OLD does not match.
        window_->RunRule(SelectionRule::EndsWith);
        QCOMPARE(SelectedNames(), (std::set<std::string>{"index.htm.bak", "PAGE_OLD.HTM"}));

        window_->RuleTextBox()->clear();
        window_->RunRule(SelectionRule::Missing);
        window_->RunRule(SelectionRule::ZeroSize);
        QCOMPARE(SelectedNames(), (std::set<std::string>{"index.htm.bak", "PAGE_OLD.HTM",
                                                         "gone.html", "empty.txt"}));
        // Invert flips all nine flags, so the four selected give the other five.
        window_->RunRule(SelectionRule::Invert);
        QCOMPARE(SelectedNames(), (std::set<std::string>{"index.htm", "PAGE.OLD", "logo.gif",
                                                         "chapter.html", "plugin.dll"}));
        QCOMPARE(window_->SelectedText(), QStringLiteral("Vybráno souborů = 5"));
        window_->RunRule(SelectionRule::Clear);
        QVERIFY(SelectedNames().empty());
        QCOMPARE(window_->SelectedText(), QStringLiteral("Vybráno souborů =  0"));
    }

    void removalAsksAndTakesEntriesOutOfTheProject() {
        window_->show();
        SelectRowsNamed({"index.htm", "logo.gif"});
        // With No, nothing is removed from the project or the table.
        notifier_.answer = MsgAnswer::No;
        window_->RemoveSelected();
        QCOMPARE(EntriesInProject(), std::size_t{9});
        QCOMPARE(window_->Table().rowCount(), 9);

        notifier_.answer = MsgAnswer::Yes;
        std::size_t entriesWhenTold = 0;
        // The hook runs after the entries are gone, so it sees 7 and not 9.
        window_->SetEntriesRemovedHook([&] { entriesWhenTold = EntriesInProject(); });
        window_->RemoveSelected();
        QCOMPARE(entriesWhenTold, std::size_t{7});
        const std::vector<RecordedBox> asked = notifier_.Asked();
        // Both questions are recorded, the refused one and the accepted one.
        QCOMPARE(asked.size(), std::size_t{2});
        QCOMPARE(asked[1].caption, MsgRemoveFilesCaption);
        QCOMPARE(asked[1].text, std::string("Opravdu to chcete udělat?"));
        QCOMPARE(EntriesInProject(), std::size_t{7});
        QCOMPARE(window_->Table().rowCount(), 7);
        for (const FileListRow& row : window_->Table().Rows())
            QVERIFY(row.Entry->Name != "index.htm" && row.Entry->Name != "logo.gif");
        QCOMPARE(window_->TotalText(), QStringLiteral("Celkem souborů = 7"));
        QVERIFY2(project_.FirstShownDiskPath.empty() && project_.FirstShownPakPath.empty(),
                 "removing the first viewed file forgets it");
    }

    void headerClickSortsAndKeepsTheSelectionOnItsEntries() {
        window_->show();
        SelectRowsNamed({"gone.html", "logo.gif"});
        QHeaderView* header = window_->List()->horizontalHeader();
        // The click lands 5 pixels inside the Size section's header.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(int(FileListColumn::Size)) + 5, 5));
        const std::vector<std::string> sizes = Column(FileListColumn::Size);
        // The first click sorts by size from the largest down; a missing file sorts below an empty
        // one.
        QCOMPARE(sizes.front(), std::string("4 KB"));
        QCOMPARE(sizes[sizes.size() - 2], std::string("0 KB"));
        QCOMPARE(sizes.back(), std::string("? KB"));
        QCOMPARE(SelectedNames(), (std::set<std::string>{"gone.html", "logo.gif"}));
        QVERIFY(Shot(window_.get(), "project_file_list_sorted"));
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), int(FileListColumn::Size));

        // The next window starts where this one left off: a second click on
        // Size now sorts ascending.
        window_ = std::make_unique<ProjectFileList>(project_);
        window_->ShowManagement(notifier_);
        window_->show();
        QCOMPARE(Column(FileListColumn::Name).front(), std::string("index.htm"));
        QHeaderView* again = window_->List()->horizontalHeader();
        QTest::mouseClick(again->viewport(), Qt::LeftButton, {},
                          QPoint(again->sectionViewportPosition(int(FileListColumn::Size)) + 5, 5));
        QCOMPARE(Column(FileListColumn::Size).front(), std::string("? KB"));
    }

    void pickModeOffersTheExtensionsAndNeedsExactlyOneRow() {
        // Spaces, the leading dot and letter case are ignored, so .htm and .html files from every
        // folder are offered.
        window_->PrepareFilePick(" .htm", ".HTML ");
        window_->show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Vyberte požadovaný soubor"));
        const std::vector<std::string> names = {"index.htm", "PAGE_OLD.HTM", "gone.html",
                                                "\\Images\\chapter.html"};
        QCOMPARE(Column(FileListColumn::Name), names);
        // Picking needs exactly one selected row; with none or two the button is disabled, and
        // Pick leaves nothing picked and the window open.
        QVERIFY(!window_->PickButton()->isEnabled());
        SelectRowsNamed({"index.htm", "chapter.html"});
        QVERIFY(!window_->PickButton()->isEnabled());
        window_->Pick();
        QCOMPARE(window_->PickedEntry(), nullptr);
        QVERIFY(window_->isVisible());
        SelectRowsNamed({"chapter.html"});
        QVERIFY(window_->PickButton()->isEnabled());
        QVERIFY(Shot(window_.get(), "project_file_pick_cs"));
        window_->PickButton()->click();
        QCOMPARE(window_->result(), int(QDialog::Accepted));
        QCOMPARE(window_->PickedEntry()->Name, std::string("chapter.html"));

        // Preparing a new pick forgets the previous picked entry.
        window_->PrepareFilePick(".DLL", "");
        QCOMPARE(window_->PickedEntry(), nullptr);
    }

    void pickProjectFileReturnsThePickOrNothing() {
        SetLanguage(1);
        auto drive = [](bool pick) {
            // A zero timer fires only after PickProjectFile has entered the dialog's modal loop,
            // so the callback can find the window as the active modal widget; a QVERIFY failure
            // here only returns from the lambda.
            QTimer::singleShot(0, [pick] {
                auto* list = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                auto* window = dynamic_cast<ProjectFileList*>(list);
                QVERIFY(window);
                QCOMPARE(window->Table().rowCount(), 1);
                QCOMPARE(window->windowTitle(), QStringLiteral("Select requested file"));
                if (!pick) {
                    QTest::keyClick(window, Qt::Key_Escape);
                    return;
                }
                Shot(window, "project_file_pick_en");
                window->Select(RowSelection{true});
                // Return in the list with the one row selected accepts the pick; Escape above
                // rejects it, and PickProjectFile then returns null.
                QTest::keyClick(window->List(), Qt::Key_Return);
            });
        };
        // Each timer fires once, so a new one is queued before each call.
        drive(true);
        const TFileData* dll = PickProjectFile(nullptr, project_, FilePickKind::ExtendingDll);
        QVERIFY(dll);
        QCOMPARE(dll->Name, std::string("plugin.dll"));
        drive(false);
        QCOMPARE(PickProjectFile(nullptr, project_, FilePickKind::ExtendingDll), nullptr);
    }
};

// Creates the application object and runs every test slot, calling init before and cleanup after
// each one.
QTEST_MAIN(ProjectFileListTest)
#include "project_file_list_test.moc"
