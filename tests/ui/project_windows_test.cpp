// The project windows in the main window, as a new author uses them: a new
// project without the wizard, the disk files window, the sample book
// dragged onto the project tree, the first viewed page chosen, saved and
// built; then the windows' own commands one by one.
#include "project_ui/disk_files_window.h"
#include "project_ui/disk_folder_tree.h"
#include "project_ui/folder_insert_question.h"
#include "project_ui/project_file_list.h"
#include "project_ui/project_file_model.h"
#include "project_ui/project_file_table.h"
#include "project_ui/project_window.h"
#include "project_ui/sync_window.h"
#include "shell/build_progress_window.h"
#include "shell/guarded_application.h"
#include "shell/main_window.h"
#include "shell/qt_project_windows.h"
#include "shell/readiness_panel.h"
#include "shell_fakes.h"
#include "ui_shots.h"

#include "model/admission_filters.h"
#include "model/program_settings.h"
#include "model/project_model.h"
#include "model/text_case.h"
#include "package/package_reader.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path kSample = fs::path(TB_SOURCE_DIR) / "examples" / "sample-book";

// Runs `act` on the next modal window once it is up (the test itself is
// blocked in that window's event loop meanwhile).
void AtNextModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

// Every admitted file below the sample book as the publication names it.
std::set<std::string> SampleNames() {
    std::set<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(kSample)) {
        if (!item.is_regular_file() ||
            IsSkippedFile(CurrentProject, item.path().filename().string()))
            continue;
        std::string name = fs::relative(item.path(), kSample).string();
        std::replace(name.begin(), name.end(), '/', '\\');
        names.insert(ToUpperText(name));
    }
    return names;
}

std::set<std::string> PublicationNames(const std::string& path) {
    const PackageReader reader = PackageReader::AfterElfImage(std::make_unique<FileSource>(path));
    std::set<std::string> names;
    for (const TPakItem& item : reader.Items())
        names.insert(item.Name);
    return names;
}

// A drop as the desktop delivers it: enter, then the drop itself.
bool DropOnto(QWidget* target, const QMimeData& data) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Types `text` into the tree's open caption editor and confirms it.
void ConfirmCaption(QTreeWidget* tree, const QString& text) {
    QLineEdit* editor = nullptr; // closed editors may wait for deletion
    for (QLineEdit* candidate : tree->findChildren<QLineEdit*>())
        if (candidate->isVisible())
            editor = candidate;
    QVERIFY(editor);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

std::vector<std::string> FolderNames(const TDirData& folder) {
    std::vector<std::string> names;
    if (folder.Dirs)
        for (const auto& dir : *folder.Dirs)
            names.push_back(dir->Name);
    return names;
}

TFileData* EntryNamed(TDirData& folder, const std::string& name) {
    if (folder.Files)
        for (const auto& entry : *folder.Files)
            if (entry->Name == name)
                return entry.get();
    return nullptr;
}

} // namespace

class ProjectWindowsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedNotifier> notifier_;
    std::unique_ptr<ScriptedShellDialogs> dialogs_;
    std::unique_ptr<ScriptedProjectDialogs> files_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QtProjectWindows> windows_;

    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    // The main window with the real project windows, started as a new
    // user starts it: the start dialog's "new without wizard".
    MainWindow& Started() {
        window_ = std::make_unique<MainWindow>(
            CurrentProject, ShellServices{notifier_.get(), dialogs_.get(), files_.get(), nullptr});
        windows_ = std::make_unique<QtProjectWindows>(*window_, CurrentProject);
        window_->AttachProjectWindows(*windows_);
        window_->resize(1200, 800);
        window_->show();
        window_->RunFirstActivation();
        return *window_;
    }

    ProjectWindow& Project() { return *windows_->Window(); }

    // The disk files window opened by its tool button, showing `folder`.
    DiskFilesWindow& DiskWindowAt(const fs::path& folder) {
        window_->Actions().toolDiskFiles->trigger();
        DiskFilesWindow* disk = windows_->DiskWindow();
        if (!disk)
            qFatal("no disk files window");
        disk->OpenFolder(QString::fromStdString(folder.string()));
        disk->WaitForListing(5000);
        return *disk;
    }

    // Saves, builds through the main window's commands and checks that the
    // publication names every file of the sample book.
    void SaveBuildAndCheck(MainWindow& w) {
        const std::string project = Path("book.vlp");
        files_->saveAnswers = {project};
        w.Actions().save->trigger();
        QVERIFY(fs::exists(project));
        QCOMPARE(CurrentProject.Modified, 0);

        const std::string output = Path("book.run");
        files_->publicationAnswers = {output};
        w.Actions().toolBuild->trigger();
        QVERIFY(fs::exists(output));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* built = dynamic_cast<BuildProgressWindow*>(top); built && built->isVisible())
                built->CloseWindow();
        const std::set<std::string> inside = PublicationNames(output);
        for (const std::string& name : SampleNames())
            QVERIFY2(inside.count(name), name.c_str());
        QCOMPARE(notifier_->unexpectedQuestions, 0);
    }

    // The first viewed page chosen in the file list as the author does:
    // select the row, then the list's command.
    void ChooseFirstViewed(const std::string& name) {
        ProjectWindow& p = Project();
        p.SelectFolder(CurrentProject.Root.get());
        TFileData* page = EntryNamed(*CurrentProject.Root, name);
        QVERIFY(page);
        p.SelectEntries({page});
        QVERIFY(p.Actions().setFirstShown->isEnabled());
        p.Actions().setFirstShown->trigger();
        QCOMPARE(CurrentProject.FirstShownDiskPath, page->Path);
        QCOMPARE(p.StatusPanels().size(), 3);
        QCOMPARE(p.StatusPanels()[2], QString("FIRST-SH"));
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void init() {
        QSettings(kSettingsOrganization, kSettingsApplication).clear();
        FreeDirTree(CurrentProject.Root);
        InitProgramDefaults(ProjectDefaults);
        ResetProject(CurrentProject);
        ProgramSettings = TProgramSettings{};
        Language = 0;
        LanguageStored = true;
        AssignMessages();
        notifier_ = std::make_unique<ScriptedNotifier>();
        dialogs_ = std::make_unique<ScriptedShellDialogs>(nullptr, *notifier_);
        dialogs_->startAnswer = StartChoice::NewWithoutWizard;
        files_ = std::make_unique<ScriptedProjectDialogs>();
        static_cast<GuardedApplication*>(qApp)->SetErrorNotifier(notifier_.get());
    }

    void cleanup() {
        if (window_)
            window_->Controller().SetClosingProjectWindow(true);
        window_.reset();
        windows_.reset();
        FreeDirTree(CurrentProject.Root);
    }

    void newUsersWholeFlow_data() {
        QTest::addColumn<bool>("fromDesktop");
        QTest::newRow("disk files window") << false;
        QTest::newRow("desktop file manager") << true;
    }

    void newUsersWholeFlow() {
        QFETCH(bool, fromDesktop);
        MainWindow& w = Started();
        QVERIFY(windows_->Window());
        QCOMPARE(w.Readiness()->State(), Readiness::Empty);

        DiskFilesWindow& disk = DiskWindowAt(kSample.parent_path());
        const QString sample = QString::fromStdString(kSample.string());
        std::unique_ptr<QMimeData> data;
        if (fromDesktop) {
            data = std::make_unique<QMimeData>();
            data->setUrls({QUrl::fromLocalFile(sample)});
        } else {
            disk.SelectListPaths({sample});
            QCOMPARE(disk.SelectedListPaths(), QStringList{sample});
            data.reset(disk.ListDragData());
        }
        if (!fromDesktop)
            SaveShot(&disk, "disk_files_window");

        bool asked = false;
        AtNextModal([&](QWidget* modal) {
            auto* question = dynamic_cast<FolderInsertQuestion*>(modal);
            QVERIFY(question);
            asked = true;
            QVERIFY(question->IntoRootButton()->isChecked()); // "into root" comes first
            SaveShot(question,
                     Language == 1 ? "folder_insert_question_en" : "folder_insert_question");
            question->ConfirmButton()->click();
        });
        QVERIFY(DropOnto(Project().Tree()->viewport(), *data));
        QVERIFY(asked);
        QVERIFY(EntryNamed(*CurrentProject.Root, "index.htm"));
        QVERIFY(CurrentProject.Modified);
        QCOMPARE(w.Readiness()->State(), Readiness::NoFirstViewed);

        ChooseFirstViewed("index.htm");
        QCOMPARE(w.Readiness()->State(), Readiness::Ready);
        if (!fromDesktop) {
            Project().ExpandTree();
            SaveShot(window_.get(), "main_window_with_project");
            SaveShot(&Project(), "project_window");
        }
        SaveBuildAndCheck(w);
    }

    // Insert makes a folder and opens its caption; F2 renames; confirming
    // a name unchanged keeps it; a sibling's name gets "$"; an empty
    // caption brings the old one back; Delete asks, then removes.
    void foldersByKeyboard() {
        MainWindow& w = Started();
        ProjectWindow& p = Project();
        QTreeWidget* tree = p.Tree();
        QTest::keyClick(tree, Qt::Key_Insert);
        ConfirmCaption(tree, "Images");
        QCOMPARE(FolderNames(*CurrentProject.Root), std::vector<std::string>{"Images"});
        QVERIFY(CurrentProject.Modified);

        TDirData* images = p.SelectedFolder();
        QCOMPARE(images->Name, std::string("Images"));
        QTest::keyClick(tree, Qt::Key_F2);
        ConfirmCaption(tree, "Images");
        QCOMPARE(images->Name, std::string("Images"));
        QTest::keyClick(tree, Qt::Key_F2);
        ConfirmCaption(tree, "   ");
        QCOMPARE(images->Name, std::string("Images"));
        QCOMPARE(tree->currentItem()->text(0), QString("Images"));

        p.SelectFolder(CurrentProject.Root.get());
        p.NewFolder();
        ConfirmCaption(tree, "images");
        QCOMPARE(FolderNames(*CurrentProject.Root),
                 (std::vector<std::string>{"Images", "images$"}));
        QCOMPARE(tree->currentItem()->text(0), QString("images$"));

        p.SelectFolder(images);
        notifier_->answers = {MsgAnswer::No};
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(FolderNames(*CurrentProject.Root).size(), std::size_t(2));
        notifier_->answers = {MsgAnswer::Yes};
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(FolderNames(*CurrentProject.Root), std::vector<std::string>{"images$"});
        QCOMPARE(notifier_->Questions(),
                 (std::vector<std::string>{MsgRemoveFolderAsk2, MsgRemoveFolderAsk2}));
        QCOMPARE(notifier_->unexpectedQuestions, 0);
        QVERIFY(w.Actions().removeFolder->isEnabled());
    }

    // Files dropped onto the list go into the selected folder; a file
    // dropped again is named in a message; drive roots and "Drives" are
    // refused; Delete removes with a question, and removing the first
    // viewed page turns the readiness panel back.
    void filesDroppedOntoTheListAndRemoved() {
        MainWindow& w = Started();
        ProjectWindow& p = Project();
        DiskFilesWindow& disk = DiskWindowAt(kSample);
        const QString index = QString::fromStdString((kSample / "index.htm").string());
        const QString about = QString::fromStdString((kSample / "about.htm").string());
        disk.SelectListPaths({index, about});
        std::unique_ptr<QMimeData> files(disk.ListDragData());
        QWidget* list = p.DetailsView()->viewport();
        QVERIFY(DropOnto(list, *files));
        QCOMPARE(p.Files()->rowCount(), 2);
        QVERIFY(EntryNamed(*CurrentProject.Root, "about.htm"));

        disk.SelectListPaths({index});
        std::unique_ptr<QMimeData> again(disk.ListDragData());
        QVERIFY(DropOnto(list, *again));
        QCOMPARE(p.Files()->rowCount(), 2);
        QCOMPARE(notifier_->Boxes().back().caption, MsgBewareCaption);
        QVERIFY(QString::fromStdString(notifier_->Boxes().back().text).contains(index));

        disk.OpenFolder(QStringLiteral("/"));
        disk.Tree()->setCurrentItem(disk.Tree()->topLevelItem(0)); // "Drives"
        std::unique_ptr<QMimeData> drives(disk.TreeDragData());
        QVERIFY(!DropOnto(p.Tree()->viewport(), *drives));
        QMimeData root;
        root.setUrls({QUrl::fromLocalFile(QStringLiteral("/"))});
        QVERIFY(!DropOnto(list, root));

        ChooseFirstViewed("index.htm");
        QCOMPARE(w.Readiness()->State(), Readiness::Ready);
        p.SelectEntries({EntryNamed(*CurrentProject.Root, "index.htm")});
        QVERIFY(w.Actions().removeFile->isEnabled());
        notifier_->answers = {MsgAnswer::Yes};
        QTest::keyClick(p.DetailsView(), Qt::Key_Delete);
        QCOMPARE(notifier_->Questions().back(), MsgRemoveFilesAsk2);
        QVERIFY(!EntryNamed(*CurrentProject.Root, "index.htm"));
        QVERIFY(CurrentProject.FirstShownDiskPath.empty());
        QCOMPARE(w.Readiness()->State(), Readiness::NoFirstViewed);
        QCOMPARE(p.Files()->rowCount(), 1);
    }

    // A new list sorts by name descending with the "up" arrow; a click on
    // Name turns it ascending, a click on Size sorts sizes descending.
    void sortingByTheHeader() {
        Started();
        ProjectWindow& p = Project();
        p.InsertFolderAsRoot("sample-book", kSample.string());
        p.SelectFolder(nullptr);
        ProjectFileModel* files = p.Files();
        QCOMPARE(files->Text(0, FileListColumn::Name), QString("start.htm"));
        QVERIFY(!files->headerData(0, Qt::Horizontal, Qt::DecorationRole).isNull());
        p.DetailsView()->header()->sectionClicked(0);
        QCOMPARE(files->Text(0, FileListColumn::Name), QString("about.htm"));
        QVERIFY(!files->SortReversed());
        p.ColumnClicked(1);
        QCOMPARE(files->SortColumn(), FileListColumn::Size);
        QVERIFY(files->SortReversed());
        QVERIFY(files->headerData(0, Qt::Horizontal, Qt::DecorationRole).isNull());
        for (int row = 1; row < files->rowCount(); ++row)
            QVERIFY(SizeTextValue(files->Text(row - 1, FileListColumn::Size).toStdString()) >=
                    SizeTextValue(files->Text(row, FileListColumn::Size).toStdString()));
    }

    // The bottom button synchronises the selected project folder with the
    // disk window's folder: three admitted files, one already in.
    void synchronisationFromTheBottomButton() {
        MainWindow& w = Started();
        ProjectWindow& p = Project();
        const fs::path folder = fs::path(Path("sync"));
        fs::create_directories(folder);
        for (const char* name : {"a.htm", "b.htm", "c.htm"})
            WriteText(folder / name, name);
        QMimeData one;
        one.setUrls({QUrl::fromLocalFile(QString::fromStdString((folder / "a.htm").string()))});
        QVERIFY(DropOnto(p.DetailsView()->viewport(), one));
        DiskWindowAt(folder);
        p.SelectFolder(nullptr);
        QVERIFY(w.Actions().synchronise->isEnabled());
        QString counter;
        int rows = 0;
        AtNextModal([&](QWidget* modal) {
            auto* sync = dynamic_cast<SyncWindow*>(modal);
            QVERIFY(sync);
            sync->RunButton()->click();
            counter = sync->CounterLabel()->text();
            rows = sync->Results()->topLevelItemCount();
            SaveShot(sync, Language == 1 ? "sync_window_en" : "sync_window");
            sync->reject();
        });
        w.Actions().synchronise->trigger();
        QCOMPARE(counter, QString::fromStdString(MsgFilesLabel + "3" + MsgNewLabel + "2"));
        QCOMPARE(rows, 3);
        QCOMPARE(p.Files()->rowCount(), 3);
        QVERIFY(CurrentProject.Modified);
    }

    // The close button only minimises the project window; the main
    // window's command brings it back; closing the project frees it.
    void closeButtonMinimisesAndTheProjectCloseFrees() {
        MainWindow& w = Started();
        QMdiSubWindow* frame = nullptr;
        for (QMdiSubWindow* sub : w.MdiArea()->subWindowList())
            if (sub->widget() == windows_->Window())
                frame = sub;
        QVERIFY(frame);
        frame->close();
        QVERIFY(windows_->Window());
        QVERIFY(frame->isMinimized());
        w.Actions().projectWindowToFront->trigger();
        QVERIFY(!frame->isMinimized());
        w.Actions().minimiseAll->trigger();
        QVERIFY(frame->isMinimized());
        notifier_->answers = {MsgAnswer::No};
        w.Actions().close->trigger();
        QVERIFY(!windows_->Window());
        QVERIFY(windows_->DiskWindow()); // the disk files window stays
    }

    // Removing files in the list of all project files frees entries the
    // project window shows: it lists again, and the project counts as
    // changed.
    void removalInTheProjectFileListRelistsTheWindow() {
        MainWindow& w = Started();
        ProjectWindow& p = Project();
        p.InsertFolderAsRoot("sample-book", kSample.string());
        p.SelectFolder(nullptr);
        CurrentProject.Modified = 0;
        QCOMPARE(p.Files()->rowCount(), 3);
        AtNextModal([&](QWidget* modal) {
            auto* list = dynamic_cast<ProjectFileList*>(modal);
            QVERIFY(list);
            list->Select(RowSelection(list->Table().Rows().size(), true));
            notifier_->answers = {MsgAnswer::Yes};
            list->RemoveSelected();
            list->reject();
        });
        w.Actions().viewAllFiles->trigger();
        QCOMPARE(p.Files()->rowCount(), 0);
        QVERIFY(!CurrentProject.Root->Files || CurrentProject.Root->Files->empty());
        QVERIFY(CurrentProject.Modified);
        p.grab(); // paints the emptied list
    }

    // Every new window in English, for the screenshots and the captions.
    void englishTexts() {
        dialogs_->languageAnswer = 1;
        MainWindow& w = Started();
        ProjectWindow& p = Project();
        p.InsertFolderAsRoot("sample-book", kSample.string());
        p.SelectFolder(nullptr);
        p.Relabel();
        QCOMPARE(p.windowTitle(), QString("Files in electronical publication"));
        QCOMPARE(p.Files()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Inserted into project"));
        QCOMPARE(p.Actions().setFirstShown->text(),
                 QString("Set selected file to be \"first shown\""));
        DiskFilesWindow& disk = DiskWindowAt(kSample);
        QCOMPARE(disk.windowTitle(), QString("Files on disc"));
        FolderInsertQuestion question(QStringLiteral("/tmp/book"));
        question.Relabel();
        QCOMPARE(question.windowTitle(), QString("Where with selected folder..."));
        SaveShot(&question, "folder_insert_question_en");
        SaveShot(&disk, "disk_files_window_en");
        SaveShot(&p, "project_window_en");
        SaveShot(&w, "main_window_with_project_en");
    }
};

// The program's own application object (its error box is what the tests
// point at their notifier) and settings in a folder of the test's own.
int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    QCoreApplication::setOrganizationName(kSettingsOrganization);
    QCoreApplication::setApplicationName(kSettingsApplication);
    ProjectWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "project_windows_test.moc"
