// The program settings window: what a showing loads, what confirming and
// cancelling store, the language switch that acts at once, the parser
// warning and the help topics of its pages.
#include "recording_notifier.h"
#include "shell/help_window.h"
#include "shell/program_settings_window.h"
#include "ui_shots.h"

#include "model/program_settings.h"
#include "model/project_model.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class ProgramSettingsWindowTest : public QObject {
    Q_OBJECT

private:
    TProgramSettings settings_;
    TVLProject project_;
    TProjDef defaults_;
    RecordingNotifier notifier_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<ProgramSettingsWindow> window_;

    int ParserWarnings() const {
        int count = 0;
        for (const RecordedBox& box : notifier_.boxes)
            count += box.caption == MsgBewareCaption && box.text == MsgParserOffWarning &&
                     box.icon == MsgIcon::Warning;
        return count;
    }

private slots:
    void init() {
        Language = 0;
        AssignMessages();
        settings_ = {};
        settings_.Memory_allocation_type = kAllocVirtual;
        settings_.Parser_debugsave = true;
        settings_.Info_About_Parsing = true;
        settings_.UseFlatScrollBar = false;
        project_ = {};
        project_.SkipBak = 0;
        project_.SkipTildeFirst = 1;
        project_.SkipTildeLast = 1;
        project_.SkipListed = 1;
        project_.SkipList = "exe;tmp";
        defaults_ = {};
        defaults_.SkipBak = 1;
        defaults_.SkipList = "DEFAULT";
        notifier_ = {};
        help_ = std::make_unique<HelpWindow>(nullptr, nullptr, nullptr);
        window_ = std::make_unique<ProgramSettingsWindow>(nullptr, notifier_, settings_, project_,
                                                          defaults_, help_.get());
    }

    void cleanup() {
        window_.reset();
        help_.reset();
        Language = 0;
        AssignMessages();
    }

    // A showing loads the settings and the project's rules (not the
    // defaults); the first showing opens the skip-files page.
    void ShowingLoadsSettingsAndProjectRules() {
        window_->show();
        const ProgramSettingsForm form = window_->Form();
        QVERIFY(form.useVirtualAlloc && !form.useGetMem && !form.useGlobalAlloc);
        QVERIFY(form.allowParser && form.debugSave && form.doMetas && form.infoAboutParsing);
        QVERIFY(!form.cram);
        QVERIFY(!form.skipBak && form.skipTildeFirst && form.skipTildeLast && form.skipListed);
        QCOMPARE(form.skipList, std::string("exe;tmp"));
        QVERIFY(!form.flatScrollBars);
        QVERIFY(form.czech && !form.english);
        QCOMPARE(window_->Pages()->currentIndex(), 2);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Nastavení programu"));
        QVERIFY(SaveShot(window_.get(), "program_settings_window"));
    }

    // Confirming stores every control, the rules into both the project and
    // the defaults, rebuilds the refused-extension table, and always stores
    // cramming as off.
    void ConfirmStoresEverything() {
        settings_.Parser_removeln = true;
        window_->show();
        ProgramSettingsForm form = window_->Form();
        form.useVirtualAlloc = false;
        form.useGlobalAlloc = true;
        form.debugSave = false;
        form.doMetas = false;
        form.flatScrollBars = true;
        form.skipBak = true;
        form.skipTildeLast = false;
        form.skipList = "htm;;gif;";
        window_->SetForm(form);
        QTest::mouseClick(window_->ConfirmButton(), Qt::LeftButton);

        QCOMPARE(window_->result(), int(QDialog::Accepted));
        QCOMPARE(settings_.Memory_allocation_type, std::uint8_t(kAllocGlobal));
        QVERIFY(!settings_.Parser_debugsave && !settings_.Parser_dometas);
        QVERIFY(!settings_.Parser_removeln);
        QVERIFY(settings_.UseFlatScrollBar && settings_.Allow_parser);
        for (bool8 flag : {project_.SkipBak, defaults_.SkipBak})
            QCOMPARE(flag, bool8(1));
        for (bool8 flag : {project_.SkipTildeLast, defaults_.SkipTildeLast})
            QCOMPARE(flag, bool8(0));
        QCOMPARE(defaults_.SkipTildeFirst, bool8(1));
        QCOMPARE(project_.SkipList, std::string("htm;;gif;"));
        QCOMPARE(defaults_.SkipList, std::string("htm;;gif;"));
        QCOMPARE(int(project_.SkipCount), 2);
        QCOMPARE(project_.SkipExt[0], std::string("HTM"));
        QCOMPARE(project_.SkipExt[1], std::string("GIF"));
    }

    // The memory buttons are read GlobalAlloc first, then VirtualAlloc,
    // else GetMem.
    void MemoryTypeFromButtons_data() {
        QTest::addColumn<bool>("getMem");
        QTest::addColumn<bool>("global");
        QTest::addColumn<bool>("virtualAlloc");
        QTest::addColumn<int>("stored");
        QTest::newRow("GetMem") << true << false << false << 0;
        QTest::newRow("GlobalAlloc") << false << true << false << 1;
        QTest::newRow("VirtualAlloc") << false << false << true << 2;
        QTest::newRow("none checked") << false << false << false << 0;
    }
    void MemoryTypeFromButtons() {
        QFETCH(bool, getMem);
        QFETCH(bool, global);
        QFETCH(bool, virtualAlloc);
        QFETCH(int, stored);
        ProgramSettingsForm form;
        form.useGetMem = getMem;
        form.useGlobalAlloc = global;
        form.useVirtualAlloc = virtualAlloc;
        StoreProgramSettingsForm(form, settings_, project_, defaults_);
        QCOMPARE(int(settings_.Memory_allocation_type), stored);
    }

    // Cancelling stores nothing, but a language chosen meanwhile stays and
    // the messages follow it at once.
    void CancelKeepsOnlyTheLanguage() {
        const TProgramSettings before = settings_;
        window_->show();
        ProgramSettingsForm form = window_->Form();
        form.useGetMem = true;
        form.useVirtualAlloc = false;
        form.skipBak = true;
        form.skipList = "zzz";
        window_->SetForm(form);
        window_->Pages()->setCurrentIndex(3);
        QTest::mouseClick(window_->EnglishButton(), Qt::LeftButton);
        QCOMPARE(Language, 1);
        QCOMPARE(MsgCloseWindow, std::string("Close window"));
        QCOMPARE(window_->CancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tomebind3 settings"));
        QCOMPARE(window_->EnglishButton()->text(), QStringLiteral("English language"));
        QVERIFY(SaveShot(window_.get(), "program_settings_window_english"));
        QTest::mouseClick(window_->CancelButton(), Qt::LeftButton);

        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QVERIFY(settings_ == before);
        QCOMPARE(project_.SkipBak, bool8(0));
        QCOMPARE(project_.SkipList, std::string("exe;tmp"));
        QCOMPARE(defaults_.SkipList, std::string("DEFAULT"));
        QCOMPARE(Language, 1);

        QTest::mouseClick(window_->CzechButton(), Qt::LeftButton);
        QCOMPARE(Language, 0);
        QCOMPARE(MsgCloseWindow, std::string("Zavřít okno"));
        QCOMPARE(window_->CancelButton()->text(), QStringLiteral("Storno"));
    }

    // Every uncheck of the rewriting box warns once, also one made by a
    // showing that loads Allow_parser false over a box still checked.
    void UncheckingTheParserWarnsOncePerUncheck() {
        window_->show();
        QCOMPARE(ParserWarnings(), 0);
        window_->ParserBox()->click();
        QCOMPARE(ParserWarnings(), 1);
        window_->ParserBox()->click(); // checked again: no warning
        QCOMPARE(ParserWarnings(), 1);
        window_->hide();

        settings_.Allow_parser = false;
        window_->show();
        QCOMPARE(ParserWarnings(), 2);
        window_->hide();
        window_->show(); // already unchecked: nothing turns off
        QCOMPARE(ParserWarnings(), 2);
    }

    // Minimising and restoring the open window keeps the user's unconfirmed
    // changes and the page's help topic; only the program's showing reloads.
    void RestoringFromMinimisedKeepsChanges() {
        help_->show();
        help_->ShowHelpStep(105);
        window_->show();
        ProgramSettingsForm form = window_->Form();
        form.skipBak = true;
        form.skipList = "tmp";
        form.allowParser = false;
        window_->SetForm(form);
        const int warnings = ParserWarnings();
        window_->setWindowState(Qt::WindowMinimized);
        window_->setWindowState(Qt::WindowNoState);
        QVERIFY(window_->isVisible());
        QVERIFY(window_->Form() == form);
        QCOMPARE(ParserWarnings(), warnings);
        QCOMPARE(help_->State().Current(), 7u);
        window_->hide();
        QCOMPARE(help_->State().Current(), 105u);
    }

    // While the window is open the help shows its pages' topics; afterwards
    // the remembered step comes back.
    void HelpFollowsThePagesAndComesBack() {
        help_->show();
        help_->ShowHelpStep(105);
        window_->show();
        QCOMPARE(help_->State().Current(), 7u); // the skip-files page
        help_->ShowHelpStep(103);               // steps wait while suspended
        QCOMPARE(help_->State().Current(), 7u);
        for (int page : {0, 1, 3}) {
            window_->Pages()->setCurrentIndex(page);
            QCOMPARE(help_->State().Current(), unsigned(HelpTopicOfSettingsPage(page)));
        }
        window_->hide();
        QCOMPARE(help_->State().Current(), 105u);
        QCOMPARE(help_->Text(), QString::fromStdString(HelpText(105)));
        // The page last open is shown again.
        window_->show();
        QCOMPARE(window_->Pages()->currentIndex(), 3);
    }
};

QTEST_MAIN(ProgramSettingsWindowTest)
#include "program_settings_window_test.moc"
