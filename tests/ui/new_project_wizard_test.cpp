// The new-project wizard on its own: the page rules of Back and Next, the
// name and folder that must be there, the look buttons that show and hide
// the manual group, the filters that keep files out of the insertion at
// the end, the help topics, and that nothing it does marks the project
// changed. Screenshots of every page in both languages.
#include "recording_notifier.h"
#include "ui_shots.h"

#include "model/admission_filters.h"
#include "model/project_model.h"
#include "project_edit/folder_insertion.h"
#include "settings_ui/manual_viewer_group.h"
#include "settings_ui/new_project_wizard.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

std::set<std::string> NamesIn(const TDirData& folder, const std::string& prefix = "") {
    std::set<std::string> names;
    if (folder.Files)
        for (const auto& file : *folder.Files)
            names.insert(prefix + file->Name);
    if (folder.Dirs)
        for (const auto& sub : *folder.Dirs)
            for (const std::string& name : NamesIn(*sub, prefix + sub->Name + "/"))
                names.insert(name);
    return names;
}

} // namespace

class NewProjectWizardTest : public QObject {
    Q_OBJECT

private:
    TVLProject project_;
    TProjDef defaults_;
    WizardResult result_;
    std::vector<std::string> help_;
    std::unique_ptr<QTemporaryDir> disk_;
    std::unique_ptr<NewProjectWizard> wizard_;

    WizardHelpCalls RecordingHelp() {
        return {[this] { help_.push_back("suspend"); }, [this] { help_.push_back("resume"); },
                [this](int topic) { help_.push_back("topic " + std::to_string(topic)); },
                [this](int step) { help_.push_back("step " + std::to_string(step)); }};
    }

    void Open() {
        wizard_ = std::make_unique<NewProjectWizard>(nullptr, project_, defaults_, result_,
                                                     RecordingHelp());
        wizard_->show();
    }

    void GoToPage(int page) {
        while (wizard_->Page() < page) {
            QVERIFY(wizard_->NextButton()->isEnabled());
            wizard_->NextButton()->click();
        }
    }

    QString Disk(const char* name) const { return disk_->filePath(QString::fromUtf8(name)); }

private slots:
    void init() {
        Language = 0;
        AssignMessages();
        InitProgramDefaults(defaults_);
        defaults_.ProjName = "Kniha";
        ResetProject(project_, defaults_);
        project_.Root = std::make_unique<TDirData>();
        project_.Modified = 0;
        project_.SkipBak = 1;
        result_ = {};
        help_.clear();
        disk_ = std::make_unique<QTemporaryDir>();
        Open();
    }

    void cleanup() {
        wizard_.reset();
        Language = 0;
        AssignMessages();
    }

    // A blank name disables Next and leaves the defaults' name alone.
    void BlankNameDisablesNext() {
        QCOMPARE(wizard_->NameField()->text(), QString("Kniha"));
        QVERIFY(wizard_->NextButton()->isEnabled());
        QVERIFY(!wizard_->BackButton()->isEnabled());
        wizard_->NameField()->setText("   ");
        QVERIFY(!wizard_->NextButton()->isEnabled());
        QCOMPARE(defaults_.ProjName, std::string("Kniha"));
        wizard_->NameField()->setText(" Moje kniha");
        QVERIFY(wizard_->NextButton()->isEnabled());
        QCOMPARE(defaults_.ProjName, std::string(" Moje kniha"));
    }

    // Back is never enabled on page 1; from page 2 it goes back and is
    // disabled again; from page 4 it returns to the folder page, whose
    // Next follows the folder.
    void BackRules() {
        GoToPage(1);
        QVERIFY(wizard_->BackButton()->isEnabled());
        wizard_->BackButton()->click();
        QCOMPARE(wizard_->Page(), 0);
        QVERIFY(!wizard_->BackButton()->isEnabled());
        wizard_->FolderField()->setText(disk_->path());
        GoToPage(3);
        wizard_->FolderField()->setText(Disk("gone"));
        wizard_->BackButton()->click();
        QCOMPARE(wizard_->Page(), 2);
        QVERIFY(!wizard_->NextButton()->isEnabled());
        wizard_->FolderField()->setText(disk_->path());
        QVERIFY(wizard_->NextButton()->isEnabled());
    }

    // The folder must exist; it reaches the result trimmed. The field
    // starts with the user's documents folder, and Next on arriving follows
    // whether that exists here.
    void FolderMustExist() {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(wizard_->FolderField()->text(), QDir::toNativeSeparators(documents));
        GoToPage(2);
        QCOMPARE(wizard_->NextButton()->isEnabled(), QFileInfo(documents).isDir());
        wizard_->FolderField()->setText(Disk("absent"));
        QVERIFY(!wizard_->NextButton()->isEnabled());
        wizard_->FolderField()->setText("");
        QVERIFY(!wizard_->NextButton()->isEnabled());
        wizard_->FolderField()->setText("  " + disk_->path() + " ");
        QVERIFY(wizard_->NextButton()->isEnabled());
        QCOMPARE(result_.sourceFolder, disk_->path().toStdString());
        // A click in the tree puts that folder into the field.
        QDir(disk_->path()).mkdir("book");
        const QModelIndex book = wizard_->FolderModel()->index(Disk("book"));
        QVERIFY(book.isValid());
        emit wizard_->FolderTree()->clicked(book);
        QCOMPARE(wizard_->FolderField()->text(), Disk("book"));
        QCOMPARE(result_.sourceFolder, Disk("book").toStdString());
    }

    // The second look button hides and disables the manual group and sets
    // OwnSkins; the first shows it again and clears it.
    void LookButtonsHideTheManualGroup() {
        project_.OwnSkins = 1; // whatever the defaults held, the look shown counts
        wizard_.reset();
        Open();
        QCOMPARE(project_.OwnSkins, bool8(0));
        GoToPage(1);
        QVERIFY(wizard_->ManualGroup()->isVisible());
        wizard_->OwnSkinsButton()->click();
        QCOMPARE(project_.OwnSkins, bool8(1));
        QVERIFY(!wizard_->ManualGroup()->isVisible());
        QVERIFY(!wizard_->ManualGroup()->isEnabled());
        wizard_->StandardLookButton()->click();
        QCOMPARE(project_.OwnSkins, bool8(0));
        QVERIFY(wizard_->ManualGroup()->isVisible() && wizard_->ManualGroup()->isEnabled());
        // The group writes the project's fields, as in the settings window.
        const bool8 before = project_.FullScreen;
        wizard_->ManualGroup()->FullScreen()->click();
        QCOMPARE(project_.FullScreen, bool8(before ? 0 : 1));
        QCOMPARE(project_.Modified, bool8(0));
    }

    // The filters start from the project; an empty list offers the usual
    // extensions. After the list is changed to htm;gif with its box
    // checked, the insertion at the end leaves those files out; the
    // others go in, and the wizard itself never marks the project changed.
    void FiltersKeepListedExtensionsOut() {
        QCOMPARE(wizard_->ExtensionField()->text(),
                 QString("EXE;WMV;CCD;CC2;CC1;CC3;HLP;JS;SWF;VB;VBS;CNT;SYS;TMP;CFG"));
        QCOMPARE(project_.SkipList, std::string("EXE;WMV;CCD;CC2;CC1;CC3;HLP;JS;SWF;VB;VBS;CNT;SYS;TMP;CFG"));
        const fs::path root = disk_->path().toStdString();
        for (const char* name : {"index.htm", "logo.gif", "page.html", "notes.txt", "old.bak",
                                 "texts/ch1.HTM", "texts/pic.png", "texts/run.exe"})
            Touch(root / name);
        wizard_->FolderField()->setText(disk_->path());
        GoToPage(3);
        wizard_->SkipListedBox()->setChecked(true);
        wizard_->ExtensionField()->setText("htm;gif");
        QCOMPARE(project_.SkipListed, bool8(1));
        QCOMPARE(project_.SkipList, std::string("htm;gif"));
        QVERIFY(IsSkippedFile(project_, "a.HTM"));
        wizard_->NextButton()->click(); // OK on the last page
        QCOMPARE(wizard_->result(), int(QDialog::Accepted));
        QCOMPARE(project_.Modified, bool8(0));

        RecordingNotifier notifier;
        const InsertResult inserted =
            InsertDiskFolder(project_, nullptr, "root", result_.sourceFolder,
                             InsertMode::ContentIntoRoot, notifier);
        QCOMPARE(inserted.status, InsertStatus::Inserted);
        QCOMPARE(NamesIn(*project_.Root),
                 (std::set<std::string>{"page.html", "notes.txt", "texts/pic.png",
                                        "texts/run.exe"}));
    }

    // The help window shows the topic of every page (0 on the last) and
    // leaves the wizard's topics when it closes, by Cancel or Escape.
    void HelpFollowsThePages() {
        wizard_->FolderField()->setText(disk_->path());
        GoToPage(3);
        wizard_->BackButton()->click();
        QTest::keyClick(wizard_.get(), Qt::Key_Escape);
        QVERIFY(!wizard_->isVisible());
        QCOMPARE(wizard_->result(), int(QDialog::Rejected));
        QCOMPARE(help_, (std::vector<std::string>{"suspend", "topic 1", "topic 2", "topic 3",
                                                  "topic 0", "topic 3", "resume", "step 0"}));
    }

    // Run modally: OK gives the project the typed name; Cancel leaves it.
    void RunGivesTheProjectTheTypedName() {
        wizard_.reset();
        project_.ProjName = "Projekt";
        for (bool finish : {false, true}) {
            QTimer::singleShot(0, [this, finish] {
                auto* wizard = dynamic_cast<NewProjectWizard*>(QApplication::activeModalWidget());
                QVERIFY(wizard);
                wizard->NameField()->setText(" Atlas ");
                wizard->FolderField()->setText(disk_->path());
                if (!finish) {
                    wizard->CancelButton()->click();
                    return;
                }
                for (int i = 0; i < 4; ++i)
                    wizard->NextButton()->click();
            });
            QCOMPARE(RunNewProjectWizard(nullptr, project_, defaults_, result_), finish);
            QCOMPARE(project_.ProjName, std::string(finish ? "Atlas" : "Projekt"));
        }
        QCOMPARE(result_.sourceFolder, disk_->path().toStdString());
    }

    // Every page, both languages.
    void Screenshots() {
        for (int language : {0, 1}) {
            Language = language;
            AssignMessages();
            wizard_.reset();
            Open();
            QCOMPARE(wizard_->NextButton()->text(),
                     QString::fromUtf8(language ? "Next step" : "Další krok"));
            QVERIFY(wizard_->width() >= 632 && wizard_->height() >= 337);
            wizard_->FolderField()->setText(disk_->path());
            for (int page = 0; page < 4; ++page) {
                GoToPage(page);
                QVERIFY(SaveShot(wizard_.get(), QStringLiteral("wizard_page%1_%2")
                                                     .arg(page + 1)
                                                     .arg(language ? "en" : "cs")));
            }
        }
    }
};

QTEST_MAIN(NewProjectWizardTest)
#include "new_project_wizard_test.moc"
