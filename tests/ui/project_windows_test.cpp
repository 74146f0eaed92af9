// The project windows in the main window, as a new author uses them: a new
// project without the wizard, the disk files window, the sample book
// dragged onto the project tree, the first viewed page chosen, saved and
// built; then the windows' own commands one by one.
#include "build_progress_window.h"
#include "disk_files_window.h"
#include "disk_folder_tree.h"
#include "folder_insert_question.h"
#include "guarded_application.h"
#include "main_window.h"
#include "project_file_model.h"
#include "project_window.h"
#include "qt_project_windows.h"
#include "readiness_panel.h"
#include "shell_fakes.h"
#include "sync_window.h"
#include "ui_shots.h"

#include "builder/package_reader.h"
#include "model/admission_filters.h"
#include "model/project_model.h"
#include "model/text_case.h"
#include "shell/messages.h"
#include "shell/program_settings.h"
#include "shell/settings_store.h"

#include <QAction>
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
        if (!item.is_regular_file() || IsSkippedFile(CurrentProject, item.path().filename().string()))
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
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("HOME", dir_.path().toUtf8());
    }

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
        windows_.reset();
        window_.reset();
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
            SaveShot(question, Language == 1 ? "folder_insert_question_en" : "folder_insert_question");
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
};

QTEST_MAIN(ProjectWindowsTest)
#include "project_windows_test.moc"
