// The main window's flows with every question answered by the test: start
// up, the readiness panel, new, open, save, save as, close, exit and a
// build of the sample publication.
#include "project_ui/missing_files_window.h"
#include "shell/build_progress_window.h"
#include "shell/guarded_application.h"
#include "shell/main_window.h"
#include "shell/qt_project_dialogs.h"
#include "shell/readiness_panel.h"
#include "shell_fakes.h"

#include "model/program_settings.h"
#include "model/project_file.h"
#include "model/project_model.h"
#include "settings/settings_store.h"
#include "texts/messages.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The text is written in binary mode, so bytes such as the zero padding in the damaged-file rows
// reach the disk unchanged. The temporary stream closes at the end of the statement, so the file
// is complete before the next line reads it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Screenshots go to a screenshots folder under the build directory, which mkpath creates if
// needed. A failed save fails the calling test through QVERIFY, but QVERIFY only returns from this
// helper, so the caller runs on.
void Shot(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(TB_BUILD_DIR "/screenshots");
    QDir().mkpath(folder);
    QVERIFY(widget->grab().save(folder + "/" + name + ".png"));
}

// Runs `act` on the next modal window once it is up (the test itself is
// blocked in that window's event loop meanwhile).
void AtNextModal(std::function<void(QWidget*)> act) {
    // The timer has no parent and polls every 20 ms. It is stopped before `act` runs, so `act`
    // runs once even if it opens another event loop. deleteLater defers the timer's deletion until
    // the slot has returned.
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

// A colour from the middle of the panel's right end, away from the text.
QColor PanelColour(ReadinessPanel* panel) {
    // The panel is rendered to an image and sampled 3 pixels in from its right edge at half its
    // height. Test readinessPanelFollowsTheProject compares that colour with
    // LookOf(state).background.
    const QImage image = panel->grab().toImage();
    return image.pixelColor(image.width() - 3, image.height() / 2);
}

class ThrowingObject : public QObject {
public:
    // Every event sent to this object throws, so unhandledErrorReachesTheErrorBox can check that
    // an exception escaping event() ends as an error box.
    bool event(QEvent*) override { throw std::runtime_error("disk went away"); }
};

} // namespace

// Each slot gets new scripted notifier, dialogs, files and project windows from init(). The window
// is held here so that cleanup() can destroy it before the next init() replaces the services it
// points to.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test, so files like page.htm are rewritten by each fixture
    // rather than created fresh.
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedNotifier> notifier_;
    std::unique_ptr<ScriptedShellDialogs> dialogs_;
    std::unique_ptr<ScriptedProjectDialogs> files_;
    std::unique_ptr<RecordingProjectWindows> windows_;
    std::unique_ptr<MainWindow> window_;

    // Returns the absolute path of `name` inside the temporary folder, e.g. "bad.vlp" becomes the
    // folder path plus "/bad.vlp".
    std::string Path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    // The window works on the global CurrentProject and gets raw pointers to the four scripted
    // services. Assigning window_ destroys any window made earlier in the same test.
    MainWindow& Window() {
        window_ = std::make_unique<MainWindow>(
            CurrentProject,
            ShellServices{notifier_.get(), dialogs_.get(), files_.get(), windows_.get()});
        return *window_;
    }

    // Shows the window and runs its start-up sequence with `arguments`.
    MainWindow& Started(const QStringList& arguments = {}) {
        MainWindow& w = Window();
        // The arguments must be set before RunFirstActivation, which is where the start-up
        // sequence reads them.
        w.SetStartupArguments(arguments);
        w.show();
        w.RunFirstActivation();
        return w;
    }

    // A project file with one existing page (the first-viewed file when
    // `firstViewed`) and, with `missing`, entries whose files are gone.
    std::string ProjectFile(const std::string& name, bool firstViewed, bool missing = false) {
        TVLProject project;
        // Starting from ResetProject gives the fixture default settings. Only the name and tree
        // are set here.
        ResetProject(project);
        project.ProjName = "Sample";
        project.Root = std::make_unique<TDirData>();
        const std::string page = Path("page.htm");
        // The page is written to disk, so this entry counts as existing while the "gone" entries
        // below do not.
        WriteText(page, "<html><body>page</body></html>");
        auto entry = std::make_unique<TFileData>();
        entry->Name = "page.htm";
        entry->Path = page;
        // A fixed added-date makes the missing-files window's second column predictable in the
        // tests.
        entry->Added = "01.01.26 10:00:00";
        TFileData* added = project.Root->AddFile(std::move(entry));
        if (firstViewed) {
            // The first-viewed file is set both as a disk path and as the pak path of the entry
            // already in the tree.
            project.FirstShownDiskPath = page;
            project.FirstShownPakPath = PakPathOf(added);
        }
        if (missing) {
            // zeta is added before alpha, so openWithMissingFilesListsThemAndKeepsThem can see the
            // window list them alphabetically rather than in insertion order.
            for (const char* gone : {"zeta.htm", "alpha.htm"}) {
                auto lost = std::make_unique<TFileData>();
                lost->Name = gone;
                // The "gone" folder is never created, so both entries point at files that do not
                // exist.
                lost->Path = Path(std::string("gone/") + gone);
                lost->Added = "02.02.26 11:00:00";
                project.Root->AddFile(std::move(lost));
            }
        }
        const std::string path = Path(name);
        // A local notifier keeps any messages from writing the fixture out of notifier_, whose
        // boxes and questions the tests count.
        ScriptedNotifier quiet;
        // qFatal aborts the whole run, because every test that uses this fixture would otherwise
        // fail for an unrelated reason.
        if (!WriteProjectFile(project, path, quiet).Saved())
            qFatal("fixture project not written");
        // The tree belongs to this local project only, so it is released before returning. The
        // file on disk is what the test uses.
        FreeDirTree(project.Root);
        return path;
    }

    // Files of the sample publication as the project's tree, first-viewed
    // file index.htm.
    void FillWithSample(TVLProject& project) {
        // The sample publication is read straight from the source tree's examples folder.
        const fs::path sample = fs::path(TB_SOURCE_DIR) / "examples" / "sample-book";
        // A std::function is used because a lambda cannot call itself by name. Each subfolder
        // recurses into the node that AddDir returns.
        std::function<void(const fs::path&, TDirData&)> add = [&](const fs::path& folder,
                                                                  TDirData& into) {
            for (const auto& item : fs::directory_iterator(folder)) {
                if (item.is_directory()) {
                    auto sub = std::make_unique<TDirData>();
                    sub->Name = item.path().filename().string();
                    add(item.path(), *into.AddDir(std::move(sub)));
                } else {
                    auto file = std::make_unique<TFileData>();
                    file->Name = item.path().filename().string();
                    file->Path = item.path().string();
                    // The disk size is narrowed to a 32-bit field, which is enough for the
                    // sample's small files.
                    file->Size = static_cast<std::int32_t>(item.file_size());
                    TFileData* entry = into.AddFile(std::move(file));
                    // Only an index.htm lying in a folder without a Parent becomes the
                    // first-viewed file, so an index.htm in a subfolder is not chosen.
                    if (entry->Name == "index.htm" && !into.Parent) {
                        project.FirstShownDiskPath = entry->Path;
                        project.FirstShownPakPath = PakPathOf(entry);
                    }
                }
            }
        };
        // project.Root must already exist. buildOfTheSamplePublication calls this after Started
        // has opened a new project.
        add(sample, *project.Root);
    }

private slots:
    // Runs before every test. It empties the stored settings so start-up sees an empty store,
    // frees any leftover tree and resets the global project, settings and language.
    void init() {
        QVERIFY(dir_.isValid());
        QSettings(kSettingsOrganization, kSettingsApplication).clear();
        FreeDirTree(CurrentProject.Root);
        InitProgramDefaults(ProjectDefaults);
        ResetProject(CurrentProject);
        ProgramSettings = TProgramSettings{};
        Language = 0;
        LanguageStored = false;
        // Messages are assigned after Language is set to 0, so the texts match language 0, for
        // example "Připraven" and "Projekt" that later tests expect.
        AssignMessages();
        notifier_ = std::make_unique<ScriptedNotifier>();
        // The shell dialogs take notifier_ by reference, so the notifier is created first.
        dialogs_ = std::make_unique<ScriptedShellDialogs>(nullptr, *notifier_);
        files_ = std::make_unique<ScriptedProjectDialogs>();
        windows_ = std::make_unique<RecordingProjectWindows>();
        // qApp is a GuardedApplication because main() constructs one. Its notifier is re-pointed
        // each test because the previous notifier_ was just destroyed.
        static_cast<GuardedApplication*>(qApp)->SetErrorNotifier(notifier_.get());
    }

    void cleanup() {
        if (window_)
            window_->Controller().SetClosingProjectWindow(true);
        // The window goes first, while the services it points to are still alive. The next init()
        // replaces them.
        window_.reset();
        FreeDirTree(CurrentProject.Root);
    }

    void startupWithEmptyStoreAsksLanguageFirst() {
        // With an empty store the language question comes first. Answer 1 turns every later text
        // English, as the checks below show.
        dialogs_->languageAnswer = 1;
        MainWindow& w = Started();
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"language", "start"}));
        QCOMPARE(Language, 1);
        QCOMPARE(w.Actions().projectMenu->title(), QString("&Project"));
        QCOMPARE(w.Actions().toolOpen->toolTip(), QString("Open"));
        QCOMPARE(w.Actions().toolOpen->statusTip(), QString("Open project"));
        QCOMPARE(w.windowTitle(), QString("Tomebind3 - Project"));
        // Under the start dialog's default answer a new project is open, and it has produced no
        // message box.
        QVERIFY(w.Controller().ProjectOpen());
        QVERIFY(CurrentProject.IsNew);
        QVERIFY(w.CommandBar()->isVisible());
        QVERIFY(w.Actions().toolCommandBar->isChecked());
        QVERIFY(w.HasBackgroundTile());
        QCOMPARE(notifier_->boxes.size(), 0u);
        Shot(&w, "main_window_new_project_english");
    }

    void startupWithStoredSettingsSkipsLanguage() {
        // Language 1 is stored, then reset to 0. The check below that it is 1 again proves
        // start-up read it from the store.
        Language = 1;
        ScriptedNotifier quiet;
        QVERIFY(SaveSettings(GlobalSettingsRecords(), CurrentProject,
                             NewProjectDefaults::KeepStored, quiet));
        Language = 0;
        dialogs_->startAnswer = StartChoice::OpenProject; // and the dialog is cancelled
        MainWindow& w = Started();
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"start"}));
        QCOMPARE(Language, 1);
        QCOMPARE(w.Actions().open->text(), QString("&Open"));
        QCOMPARE(files_->openAsked.size(), 1u);
        QVERIFY(!w.Controller().ProjectOpen());
        QCOMPARE(w.windowTitle(), QString("Tomebind3"));
        // This pins the exact English text, so the panel check after it also proves the panel uses
        // that message.
        QCOMPARE(MsgStatusEmpty,
                 std::string(">>> PROJECT IS EMPTY <<< Insert any folder or file."));
        QCOMPARE(w.Readiness()->Text(), QString::fromStdString(MsgStatusEmpty));
    }

    void startupArgumentOpensProjectWithoutStartDialog() {
        const std::string project = ProjectFile("argument.vlp", true);
        // The argument carries surrounding spaces. The checks expect the project's file name
        // without them, so the argument is trimmed.
        MainWindow& w = Started({QString::fromStdString("  " + project + " ")});
        // Only the language question is asked, because the argument opened a project and the start
        // dialog was skipped.
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"language"}));
        QVERIFY(w.Controller().ProjectOpen());
        QCOMPARE(CurrentProject.FileName, project);
        QCOMPARE(ProgramSettings.LastProjFileName, project);
        QCOMPARE(w.windowTitle(), QString::fromStdString("Tomebind3 - " + project));
        QCOMPARE(w.Readiness()->State(), Readiness::Ready);
    }

    void startupArgumentThatIsNoFileShowsStartDialogSilently() {
        // A path to a file that does not exist falls back to the start dialog without any message
        // box.
        Started({QString::fromStdString(Path("absent.vlp"))});
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"language", "start"}));
        QCOMPARE(notifier_->boxes.size(), 0u);
    }

    void startupArgumentThatFailsToLoadSaysSoThenStartDialog() {
        const std::string damaged = Path("damaged.vlp");
        // A file holding only a few header bytes cannot be loaded. The expected single box starts
        // with MsgCannotOpenProject before the start dialog shows.
        WriteText(damaged, "VLPR");
        Started({QString::fromStdString(damaged)});
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"language", "start"}));
        QCOMPARE(notifier_->Boxes().size(), 1u);
        QVERIFY(notifier_->Boxes()[0].text.starts_with(MsgCannotOpenProject));
    }

    void terminateInStartDialogEndsWithoutProject() {
        dialogs_->startAnswer = StartChoice::Terminate;
        MainWindow& w = Started();
        // Terminate leaves the window hidden with no project, yet the settings were still written
        // on the way out.
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Controller().ProjectOpen());
        // The way out wrote the settings, the language among them.
        QVERIFY(QSettings(kSettingsOrganization, kSettingsApplication).contains("Language"));
    }

    // Each row gives a setup index and the Readiness value expected for it. The test uses setup to
    // index the steps list and expected to index the texts list.
    void readinessPanelFollowsTheProject_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("expected");
        QTest::newRow("no project") << 0 << int(Readiness::Empty);
        QTest::newRow("files, no first viewed") << 1 << int(Readiness::NoFirstViewed);
        QTest::newRow("first viewed gone from disk") << 2 << int(Readiness::NoFirstViewed);
        QTest::newRow("ready") << 3 << int(Readiness::Ready);
    }

    void readinessPanelFollowsTheProject() {
        QFETCH(int, setup);
        QFETCH(int, expected);
        dialogs_->startAnswer = StartChoice::OpenProject;
        if (setup > 0)
            files_->openAnswers.push_back(ProjectFile("state.vlp", setup >= 2));
        if (setup == 2) {
            // With the page deleted, opening shows the missing-files window modally. It must be
            // closed from a timer, or Started would block in its event loop.
            fs::remove(Path("page.htm"));
            AtNextModal([](QWidget* missingFiles) { missingFiles->close(); });
        }
        MainWindow& w = Started();
        const auto state = static_cast<Readiness>(expected);
        QCOMPARE(w.Readiness()->State(), state);
        QCOMPARE(PanelColour(w.Readiness()), LookOf(state).background);
        // expected is int(Readiness), so these three texts must follow the enum's order. For
        // example, the "ready" row can only pick MsgStatusReady at index 2 if Ready is 2.
        const std::vector<std::string> texts = {MsgStatusEmpty, MsgStatusNoFirstViewed,
                                                MsgStatusReady};
        QCOMPARE(w.Readiness()->Text(), QString::fromStdString(texts[expected]));
        // Indexed by setup, not by state. Setups 1 and 2 share the expected value 104.
        const std::vector<int> steps = {106, 104, 104, 105};
        QCOMPARE(dialogs_->steps.back(), steps[setup]);
        QCOMPARE(w.windowTitle(), setup == 0
                                      ? QString("Tomebind3")
                                      : QString::fromStdString("Tomebind3 - " + Path("state.vlp")));
        // Build is enabled as soon as any project is open, even one that is not ready.
        QCOMPARE(w.Actions().build->isEnabled(), setup > 0);
        if (setup != 2)
            Shot(&w, QString("main_window_state_%1").arg(setup));
    }

    void newWhileNewProjectOpenOffersToSaveIt() {
        MainWindow& w = Started();
        // Yes answers the question about the new project opened at start-up. The save answer then
        // writes it to first.vlp.
        notifier_->answers = {MsgAnswer::Yes};
        files_->saveAnswers = {Path("first.vlp")};
        w.Actions().toolNew->trigger();
        QCOMPARE(notifier_->Questions(), std::vector<std::string>{MsgSaveNewProjectAsk});
        // The save dialog is offered no file name because the new project never had one.
        QCOMPARE(files_->saveAsked, std::vector<std::string>{""}); // as save-as, no name
        QVERIFY(fs::exists(Path("first.vlp")));
        QVERIFY(CurrentProject.IsNew);
        // After New the project is new again and carries the language-0 default name.
        QCOMPARE(w.windowTitle(), QString("Tomebind3 - Projekt"));
    }

    void openAnotherProjectAsksEvenWhenUnchanged() {
        const std::string project = ProjectFile("good.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        // Cancel at the save question stops Open before its file dialog appears, even though
        // nothing changed.
        notifier_->answers = {MsgAnswer::Cancel};
        w.Actions().open->trigger();
        QCOMPARE(notifier_->Questions(), std::vector<std::string>{MsgSaveChangesAsk});
        QVERIFY(files_->openAsked.empty()); // cancelled before the dialog
        notifier_->answers = {MsgAnswer::No};
        files_->openAnswers = {project};
        w.Actions().open->trigger();
        // The open dialog is recorded as folder and file name joined by a bar, so it starts at the
        // current project's folder and name.
        QCOMPARE(files_->openAsked,
                 std::vector<std::string>{dir_.path().toStdString() + "|good.vlp"});
        QVERIFY(w.Controller().ProjectOpen());
    }

    // The rows are: no file at all, and two byte strings that the loader must reject, the second
    // zero-padded to 300 bytes.
    void openMissingOrDamagedFileLeavesNoProject_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("cut short") << QByteArray("VLPR\x18\0\0\0", 8);
        QTest::newRow("other version")
            << QByteArray("VLPR\x17\0\0\0\x01\x02\0\0\0", 13).leftJustified(300, '\0');
    }

    void openMissingOrDamagedFileLeavesNoProject() {
        QFETCH(QByteArray, content);
        const std::string path = Path("bad.vlp");
        // For the "missing" row no file is written, so the open dialog returns a path to nothing.
        if (!content.isEmpty())
            WriteText(path, content.toStdString());
        dialogs_->startAnswer = StartChoice::OpenProject;
        files_->openAnswers = {path};
        MainWindow& w = Started();
        QVERIFY(!w.Controller().ProjectOpen());
        QCOMPARE(w.windowTitle(), QString("Tomebind3"));
        QVERIFY(!w.Actions().save->isEnabled());
        const auto boxes = notifier_->Boxes();
        QVERIFY(!boxes.empty());
        QVERIFY(boxes.back().text.starts_with(MsgCannotOpenProject));
        QCOMPARE(boxes.back().caption, MsgErrorCaption);
        // The error box names the path that failed, for every row.
        QVERIFY(boxes.back().text.find(path) != std::string::npos);
    }

    void failureWhileOpeningLeavesNoProjectAndNoHourglass() {
        // RebuildTree throws in the middle of opening. The test expects the throw to be caught and
        // reported, with no project left half-open.
        struct FailingWindows : RecordingProjectWindows {
            void RebuildTree() override { throw std::runtime_error("tree view lost"); }
        };
        windows_ = std::make_unique<FailingWindows>();
        const std::string project = ProjectFile("breaks.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        QCOMPARE(dialogs_->calls, (std::vector<std::string>{"language", "start"}));
        QVERIFY(notifier_->Questions().empty()); // nothing half-open to save
        // A null override cursor means any wait cursor set during opening was restored despite the
        // exception.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        const auto boxes = notifier_->Boxes();
        QCOMPARE(boxes.size(), 1u);
        // The box text is the message, a newline, the path, ": " and the exception's text.
        QCOMPARE(boxes[0].text, MsgCannotOpenProject + "\n" + project + ": tree view lost");
        QCOMPARE(w.windowTitle(), QString("Tomebind3 - Projekt")); // the start dialog's choice
    }

    void openWithMissingFilesListsThemAndKeepsThem() {
        const std::string project = ProjectFile("missing.vlp", true, true);
        dialogs_->startAnswer = StartChoice::OpenProject;
        files_->openAnswers = {project};
        QStringList rows;
        QString title;
        // The lambda captures locals by reference. This works because it runs inside Started's
        // nested event loop, while rows and title still exist.
        AtNextModal([&](QWidget* modal) {
            auto* window = dynamic_cast<MissingFilesWindow*>(modal);
            QVERIFY(window);
            title = window->windowTitle();
            for (int row = 0; row < window->List()->rowCount(); ++row)
                rows << window->List()->item(row, 0)->text() + " / " +
                            window->List()->item(row, 1)->text();
            Shot(window, "missing_files_window");
            // accept() ends the modal window so opening can continue.
            window->accept();
        });
        MainWindow& w = Started();
        QCOMPARE(title, QString("Nenalezené soubory"));
        const QString gone = QString::fromStdString(Path("gone/"));
        // The rows come out alpha before zeta although the fixture added them the other way round.
        QCOMPARE(rows, (QStringList{gone + "alpha.htm / 02.02.26 11:00:00",
                                    gone + "zeta.htm / 02.02.26 11:00:00"}));
        QVERIFY(w.Controller().ProjectOpen());
        // Three files remain: the page and both missing entries, which are kept in the project,
        // not dropped.
        QCOMPARE(CurrentProject.Root->Files->size(), 3u);
        QCOMPARE(w.StatusText(), QString("Připraven"));
        QVERIFY(std::find(dialogs_->steps.begin(), dialogs_->steps.end(), 100) !=
                dialogs_->steps.end());
    }

    void saveAndSaveAs() {
        const std::string project = ProjectFile("saved.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        // ProjectEdited marks the project Modified, so the save that follows has something to
        // write.
        w.ProjectEdited();
        QVERIFY(CurrentProject.Modified);
        w.Actions().save->trigger();
        // The project's file exists, so Save writes it directly and asks for nothing.
        QVERIFY(files_->saveAsked.empty()); // the file exists: no dialog
        QVERIFY(!CurrentProject.Modified);
        // A successful save beeps once. The failing save in the next test expects no beep.
        QCOMPARE(notifier_->beeps, 1);

        files_->saveAnswers = {Path("copy.vlp")};
        w.Actions().saveAs->trigger();
        // Save As proposes the current file's name.
        QCOMPARE(files_->saveAsked, std::vector<std::string>{"saved.vlp"});
        QVERIFY(fs::exists(Path("copy.vlp")));
        QCOMPARE(CurrentProject.FileName, Path("copy.vlp"));
        QCOMPARE(w.windowTitle(), QString::fromStdString("Tomebind3 - " + Path("copy.vlp")));
        QCOMPARE(w.StatusText(), QString("Uloženo ..."));
        QVERIFY(notifier_->Boxes().empty());

        fs::remove(Path("copy.vlp")); // deleted meanwhile: save asks as save-as would
        files_->saveAnswers = {std::nullopt};
        w.Actions().save->trigger();
        // The second recorded request is this save, because copy.vlp no longer exists. The nullopt
        // answer cancels it.
        QCOMPARE(files_->saveAsked.size(), 2u);
    }

    void saveThatWritesNothingKeepsTheProjectChanged() {
        const std::string project = ProjectFile("kept.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        w.ProjectEdited();
        // The target folder does not exist, so the write fails. The project must keep its old file
        // name, its title and its Modified flag.
        files_->saveAnswers = {Path("no such folder/x.vlp")};
        w.Actions().saveAs->trigger();
        QVERIFY(CurrentProject.Modified);
        QCOMPARE(CurrentProject.FileName, project);
        QCOMPARE(w.windowTitle(), QString::fromStdString("Tomebind3 - " + project));
        QVERIFY(w.StatusText() != QString("Uloženo ..."));
        QCOMPARE(notifier_->beeps, 0);
        QCOMPARE(notifier_->Boxes().size(), 1u);
        QCOMPARE(notifier_->Boxes()[0].icon, MsgIcon::Error);

        // Closing then asks; Yes with a save that fails again keeps it open.
        notifier_->answers = {MsgAnswer::Yes};
        // With the project file removed, the save on closing must go through the save dialog,
        // which then also fails.
        fs::remove(project);
        files_->saveAnswers = {Path("no such folder/y.vlp")};
        w.Actions().close->trigger();
        QVERIFY(w.Controller().ProjectOpen());
    }

    void closeAsksOnlyWhenChanged() {
        const std::string project = ProjectFile("close.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        // An unchanged project closes without a question and leaves Save As disabled.
        w.Actions().close->trigger();
        QVERIFY(notifier_->Questions().empty());
        QVERIFY(!w.Controller().ProjectOpen());
        QCOMPARE(w.windowTitle(), QString("Tomebind3"));
        QCOMPARE(dialogs_->steps.back(), 106);
        QVERIFY(!w.Actions().saveAs->isEnabled());

        files_->openAnswers = {project};
        // No project is open now, so Open asks no save question and the list of answers can stay
        // empty.
        notifier_->answers = {};
        w.Actions().open->trigger();
        w.ProjectEdited(); // e.g. a file added in the project window
        notifier_->answers = {MsgAnswer::Cancel};
        w.Actions().close->trigger();
        QVERIFY(w.Controller().ProjectOpen());
        notifier_->answers = {MsgAnswer::Yes};
        files_->saveAnswers = {std::nullopt};
        fs::remove(project); // Yes, then the save dialog cancelled: closes unsaved
        w.Actions().close->trigger();
        QVERIFY(!w.Controller().ProjectOpen());
        // Two questions were asked: the cancelled close and the one answered Yes.
        QCOMPARE(notifier_->Questions().size(), 2u);
    }

    void exitAsksWhenChangedAndCancelKeepsEverything() {
        const std::string project = ProjectFile("exit.vlp", true);
        MainWindow& w = Started({QString::fromStdString(project)});
        w.ProjectEdited();
        notifier_->answers = {MsgAnswer::Cancel};
        // close() returns false when Cancel keeps the window. The settings are not written in that
        // case, as the Language key shows.
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QVERIFY(w.Controller().ProjectOpen());
        QVERIFY(!QSettings(kSettingsOrganization, kSettingsApplication).contains("Language"));

        notifier_->answers = {MsgAnswer::Yes};
        const auto before = fs::last_write_time(project);
        QVERIFY(w.close());
        // The comparison uses >= because a quick rewrite can land on the same timestamp.
        QVERIFY(fs::last_write_time(project) >= before);
        QVERIFY(!CurrentProject.Modified);
        QVERIFY(QSettings(kSettingsOrganization, kSettingsApplication).contains("Language"));
        // Each exit attempt asked once, so the question text appears twice.
        QCOMPARE(notifier_->Questions(),
                 (std::vector<std::string>{MsgSaveChangesAsk, MsgSaveChangesAsk}));
    }

    void exitWithoutChangesAsksNothing() {
        MainWindow& w = Started({QString::fromStdString(ProjectFile("calm.vlp", true))});
        QVERIFY(w.close());
        QVERIFY(notifier_->Questions().empty());
    }

    void wizardCancelledOrWithoutFolderLeavesNoProject() {
        MainWindow& w = Started();
        // No declines the question asked before the wizard. The wizard answer is still false, so
        // no project opens.
        notifier_->answers = {MsgAnswer::No};
        w.Actions().newWithWizard->trigger();
        QVERIFY(!w.Controller().ProjectOpen());

        windows_->wizardAnswer = true;
        // A blank folder from the wizard opens nothing and reports MsgNoSourceFolder.
        windows_->wizardFolder = "  ";
        w.Actions().newWithWizard->trigger();
        QVERIFY(!w.Controller().ProjectOpen());
        QCOMPARE(notifier_->Boxes().back().text, MsgNoSourceFolder);

        // The folder is trimmed and its trailing slash dropped before insertion, giving
        // "/data/book".
        windows_->wizardFolder = " /data/book/ ";
        w.Actions().newWithWizard->trigger();
        QVERIFY(w.Controller().ProjectOpen());
        QCOMPARE(windows_->calls.back(), std::string("insert book /data/book"));
        QVERIFY(CurrentProject.IsNew);
        QVERIFY(CurrentProject.Modified); // closing now asks before the work is lost
    }

    void attachedProjectWindowsTakeOverTheCommands() {
        // The window is built without project windows and gets them attached afterwards. The
        // recorded calls then prove the attached object is the one used.
        window_ = std::make_unique<MainWindow>(
            CurrentProject, ShellServices{notifier_.get(), dialogs_.get(), files_.get(), nullptr});
        window_->AttachProjectWindows(*windows_);
        window_->show();
        window_->RunFirstActivation();
        // A new project first closes whatever was open, then opens its windows.
        QCOMPARE(windows_->calls,
                 (std::vector<std::string>{"close window", "open windows", "empty root"}));
        // The empty folder list counts as content: the first-viewed file is next.
        QCOMPARE(window_->Readiness()->State(), Readiness::NoFirstViewed);
        QCOMPARE(dialogs_->steps.back(), 104);
        window_->Actions().close->trigger();
        QCOMPARE(windows_->calls.back(), std::string("close window"));
    }

    void tilesInOneColumnOrOneRow() {
        MainWindow& w = Started();
        QMdiArea* area = w.MdiArea();
        for (int i = 0; i < 3; ++i)
            area->addSubWindow(new QWidget)->show();
        // The middle window is minimized. Both tilings must restore it.
        area->subWindowList()[1]->showMinimized();
        const QRect viewport = area->viewport()->rect();
        // The sizes use integer division. For an 800-pixel-wide viewport, columns is 266, so the
        // windows sit at x 0, 266 and 532 and the last 2 pixels stay empty.
        const int columns = viewport.width() / 3;
        const int rows = viewport.height() / 3;

        w.Actions().tileVertical->trigger(); // side by side
        for (int i = 0; i < 3; ++i) {
            const QMdiSubWindow* window = area->subWindowList()[i];
            QVERIFY(!window->isMinimized());
            QCOMPARE(window->geometry(), QRect(i * columns, 0, columns, viewport.height()));
        }
        w.Actions().toolTileHorizontal->trigger(); // one above the other
        for (int i = 0; i < 3; ++i)
            QCOMPARE(area->subWindowList()[i]->geometry(),
                     QRect(0, i * rows, viewport.width(), rows));
    }

    void buildOfTheSamplePublication() {
        MainWindow& w = Started();
        // With only the empty new project, Build reports that no first-viewed file is set instead
        // of building.
        w.Actions().build->trigger(); // nothing chosen yet
        QCOMPARE(notifier_->Boxes().back().caption, MsgProjectNotSet);
        QCOMPARE(notifier_->Boxes().back().text, MsgFirstViewedMissing);

        FillWithSample(CurrentProject);
        CurrentProject.StdSkinType = 1; // the carried skin picture goes in too
        w.ProjectEdited();
        QCOMPARE(w.Readiness()->State(), Readiness::Ready);
        const std::string output = Path("book.exe");
        // The publication dialog starts in the folder of the last output, with the project's name,
        // as "earlier|Projekt" shows.
        ProgramSettings.LastOutputFileName = Path("earlier/old.exe");
        files_->publicationAnswers = {output};
        w.Actions().toolBuild->trigger();
        QCOMPARE(files_->publicationAsked, std::vector<std::string>{Path("earlier") + "|Projekt"});
        QVERIFY(fs::exists(output));
        // The published file must be more than a stub, so it has to exceed 1000 bytes.
        QVERIFY(fs::file_size(output) > 1000);
        QCOMPARE(ProgramSettings.LastOutputFileName, output);
        // Any question outside the scripted answers is counted, and the build must ask none.
        QCOMPARE(notifier_->unexpectedQuestions, 0);
        BuildProgressWindow* built = nullptr;
        // The visible build progress window is found among the top-level widgets. If several are
        // visible, the last one wins.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* candidate = dynamic_cast<BuildProgressWindow*>(top);
                candidate && candidate->isVisible())
                built = candidate;
        QVERIFY(built);
        QVERIFY(built->LogText().contains(QString::fromStdString(MsgDone)));
        QVERIFY(!built->LogText().contains(QString::fromUtf8("nulovou velikost")));
        Shot(built, "build_window");
        built->CloseWindow();

        files_->publicationAnswers = {std::nullopt}; // later builds keep the dialog's folder
        w.Actions().build->trigger();
        // With the previous answer cancelled, the dialog is asked with an empty folder part and
        // the project name.
        QCOMPARE(files_->publicationAsked.back(), std::string("|Projekt"));
        QCOMPARE(dialogs_->steps.back(), 0);
    }

    void missingFilesWindowInEnglishKeepsRowsInNameOrder() {
        // Language 1 makes Relabel use the English title and column header.
        Language = 1;
        MissingFilesWindow window;
        // The paths are added out of order, and two of them differ only in letter case.
        for (const char* path : {"/b/page.htm", "/a/Z.htm", "/a/b.htm", "/a/B.htm"})
            window.AddRow(path, "added");
        window.Relabel();
        QCOMPARE(window.windowTitle(), QString("Not found files"));
        QCOMPARE(window.List()->horizontalHeaderItem(1)->text(),
                 QString("When inserted to project"));
        QStringList order;
        for (int row = 0; row < window.List()->rowCount(); ++row)
            order << window.List()->item(row, 0)->text();
        QStringList expected = order;
        // The expected order is the rows sorted with the locale-aware compare, so the window must
        // keep its rows in that order.
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::localeAwareCompare(a, b) < 0;
        });
        QCOMPARE(order, expected);
        QCOMPARE(order.size(), 4);
        // Both case variants stay as separate rows rather than being merged.
        QVERIFY(order.indexOf("/a/b.htm") != order.indexOf("/a/B.htm"));
    }

    void fileDialogFiltersFindBothLetterCases() {
        QCOMPARE(NameFiltersOf(MsgProjectFilter),
                 (QStringList{"Projekty Vellumo (*.VLP *.vlp)", "Všechny soubory (*)"}));
        // Each "name|pattern" pair becomes a Qt name filter. An upper-case pattern gains its
        // lower-case twin, and "*.*" becomes "*".
        QCOMPARE(NameFiltersOf("Projekt Vellumo (*.VLP)|*.VLP|Všechny soubory|*.*"),
                 (QStringList{"Projekt Vellumo (*.VLP *.vlp)", "Všechny soubory (*)"}));
    }

    void unhandledErrorReachesTheErrorBox() {
        ThrowingObject thrower;
        QEvent poke(QEvent::User);
        // The event goes straight to the thrower. The exception must end as exactly one box whose
        // text is MsgErrorIntro followed by what(), with no icon.
        QCoreApplication::sendEvent(&thrower, &poke);
        QCOMPARE(notifier_->Boxes().size(), 1u);
        QCOMPARE(notifier_->Boxes()[0].caption, MsgErrorCaption);
        QCOMPARE(notifier_->Boxes()[0].text, MsgErrorIntro + "disk went away");
        QCOMPARE(notifier_->Boxes()[0].icon, MsgIcon::None);
    }

    void hintsGoToTheFirstStatusPanel() {
        MainWindow& w = Started();
        QStatusTipEvent tip(QStringLiteral("Uložit projekt..."));
        // A status tip shows in the status text. An empty tip brings back the ready text.
        QCoreApplication::sendEvent(&w, &tip);
        QCOMPARE(w.StatusText(), QString("Uložit projekt..."));
        QStatusTipEvent gone{QString()};
        QCoreApplication::sendEvent(&w, &gone);
        QCOMPARE(w.StatusText(), QString("Připraven"));
        QCOMPARE(w.Actions().toolSave->toolTip(), QString("Uložit"));
        // The project menu's default action is the wizard.
        QCOMPARE(w.Actions().projectMenu->defaultAction(), w.Actions().newWithWizard);
    }
};

int main(int argc, char** argv) {
    // The temporary home lives for the whole run. The XDG variables point stored configuration and
    // data into it, so no test reads or changes the user's own settings.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    // The offscreen platform is used unless a platform was already chosen, so the tests run
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must be a GuardedApplication, because init() casts qApp to one.
    GuardedApplication app(argc, argv);
    // The organization and application names match the ones the tests pass to QSettings when they
    // check or clear the stored settings.
    QCoreApplication::setOrganizationName(kSettingsOrganization);
    QCoreApplication::setApplicationName(kSettingsApplication);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
