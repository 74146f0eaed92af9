// The publication settings window: what marks the project changed and what
// does not, how stored values the controls cannot show are shown, the file
// pickers, the size input boxes, the colour and hint defaults, a first page
// chosen in the window reaching the built publication, and a screenshot of
// every page in both languages.
#include "recording_notifier.h"
#include "recording_observer.h"
#include "settings_project.h"
#include "ui_shots.h"

#include "builder/build_engine.h"
#include "package/package_reader.h"
#include "project_settings/chosen_entries.h"
#include "settings_ui/appearance_page.h"
#include "settings_ui/basic_page.h"
#include "settings_ui/colour_pages.h"
#include "settings_ui/colour_row.h"
#include "settings_ui/file_picker.h"
#include "settings_ui/manual_viewer_group.h"
#include "settings_ui/project_file_picker.h"
#include "settings_ui/publication_settings_window.h"
#include "settings_ui/settings_dialogs.h"
#include "settings_ui/texts_page.h"
#include "texts/messages.h"

#include "project_ui/project_file_list.h"
#include "project_ui/project_file_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include <deque>
#include <functional>
#include <memory>

namespace {

// Picks the entry named by `next` (its path inside the publication), or
// nothing when it is empty; records the extensions each pick offered.
class FakePicker : public FilePicker {
public:
    // Keeps a reference to the project it searches, so that project must outlive the picker;
    // cleanup resets picker_ before fixture_ for that reason.
    explicit FakePicker(TVLProject& project) : project_(project) {}
    // Records the pair as "first|second", e.g. ".HTM|.HTML" for the first page or ".DLL|" when the
    // second extension is empty. It then looks `next` up as a publication path, which the tests
    // give with forward slashes, and returns null (a cancelled pick) when `next` is empty.
    TFileData* PickFile(const std::string& extension1, const std::string& extension2) override {
        offered.push_back(extension1 + "|" + extension2);
        return next.empty() ? nullptr : FindEntryByPakPath(*project_.Root, next);
    }
    // Path inside the publication of the entry the next pick returns; cleared between clicks to
    // simulate a pick with nothing chosen.
    std::string next;
    // One entry per PickFile call, in call order, so tests can check both which pickers ran and
    // what they offered.
    std::vector<std::string> offered;

private:
    TVLProject& project_;
};

// Answers input boxes from a queue (none left: cancelled) and the colour
// dialog with `colourAnswer`; records error boxes.
class FakeDialogs : public SettingsDialogs {
public:
    // Each call records "caption|prompt|initial" and consumes one queued answer. An empty queue
    // and a queued std::nullopt both come back as a cancelled box, so a test queues exactly one
    // answer per button click.
    std::optional<std::string> AskText(QWidget*, const std::string& caption,
                                       const std::string& prompt,
                                       const std::string& initial) override {
        asked.push_back(caption + "|" + prompt + "|" + initial);
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Ignores the current colour; a reset colourAnswer makes every colour dialog count as
    // cancelled.
    std::optional<colour> ChooseColour(QWidget*, colour) override { return colourAnswer; }
    // Joins caption and text so tests can search the whole record for a fragment such as a limit
    // number.
    void ShowError(QWidget*, const std::string& caption, const std::string& text) override {
        errors.push_back(caption + "|" + text);
    }
    std::deque<std::optional<std::string>> answers;
    std::optional<colour> colourAnswer;
    std::vector<std::string> asked;
    std::vector<std::string> errors;
};

} // namespace

// Drives a PublicationSettingsWindow over a SettingsProject fixture, with the file picker and the
// dialogs replaced by the fakes above. A counter is incremented by the window's first-viewed
// callback.
class PublicationSettingsWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SettingsProject> fixture_;
    // Rebuilt in each init because it holds a reference to the newly made project.
    std::unique_ptr<FakePicker> picker_;
    // A plain member reused by every test; init assigns a fresh one so queues and records never
    // leak between tests.
    FakeDialogs dialogs_;
    // Incremented only through the callback handed to the window; one successful first-page pick
    // raises it by one, a DLL pick does not.
    int firstViewedChanges_ = 0;
    // Declared after the services it refers to, so default destruction also removes the window
    // before the picker and the fixture.
    std::unique_ptr<PublicationSettingsWindow> window_;

    TVLProject& Project() { return fixture_->project; }
    // The manual look group on the Appearance page, which holds the caption, screen mode, colour
    // depth and size controls.
    ManualViewerGroup* Manual() { return window_->AppearanceTab()->ManualGroup(); }

    // Shows the window as the main window would, leaving it open.
    void Show() {
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Hiding and showing again makes the window reload from the project, which is how tests check
    // what a later opening displays.
    void Reopen() {
        window_->hide();
        Show();
    }

private slots:
    void init() {
        // Set before AssignMessages so the message texts, and the captions the window builds from
        // them, come from table 1.
        Language = 1;
        AssignMessages();
        fixture_ = std::make_unique<SettingsProject>();
        picker_ = std::make_unique<FakePicker>(Project());
        // Resets answers, colour answer, asked prompts and errors.
        dialogs_ = {};
        firstViewedChanges_ = 0;
        // The lambda counts first-viewed changes; the picker and dialogs are passed by reference,
        // so both must stay alive as long as the window.
        window_ = std::make_unique<PublicationSettingsWindow>(
            Project(),
            PublicationSettingsServices{*picker_, dialogs_, [this] { ++firstViewedChanges_; }});
    }
    // Window first, since it refers to the picker, the dialogs and the project; picker next, since
    // it refers to the project.
    void cleanup() {
        window_.reset();
        picker_.reset();
        fixture_.reset();
    }

    // One row per control: the user's change marks the project changed,
    // the viewer language and the look toggles included; showing the window
    // (which loads and clamps) does not.
    void changedStateFollowsTheAuthorsChangesOnly() {
        // `what` names the case in failure messages; `act` performs one author action on the
        // already shown window.
        struct Case {
            const char* what;
            std::function<void()> act;
        };
        // Each action changes exactly one control. Several of them end in a cancel or in nothing
        // picked, yet they still count as changes.
        const std::vector<Case> cases = {
            {"check box", [this] { window_->findChildren<QCheckBox*>().front()->click(); }},
            {"viewer language", [this] { window_->BasicTab()->EnglishViewer()->click(); }},
            {"skin INI look", [this] { window_->AppearanceTab()->SkinFilesButton()->click(); }},
            {"manual look", [this] { window_->AppearanceTab()->ManualButton()->click(); }},
            {"caption typed", [this] { QTest::keyClicks(Manual()->CaptionEdit(), "x"); }},
            {"resolution picked", [this] { Manual()->ScreenModeList()->activated(3); }},
            {"spin box", [this] { window_->HintsTab()->DelayBox()->stepUp(); }},
            {"default colour",
             [this] { window_->HintsTab()->Colours().front()->DefaultButton()->click(); }},
            {"band picker, nothing picked",
             [this] { window_->AppearanceTab()->BandButton(2)->click(); }},
            {"minimal size cancelled", [this] { Manual()->MinWidthButton()->click(); }},
            {"default scroll text", [this] { window_->TextsTab()->DefaultTextButton()->click(); }},
        };
        // Each case calls init and cleanup itself, so every row starts from a fresh project and
        // window rather than from the previous row's state.
        for (const Case& c : cases) {
            init();
            // 200 is out of range; showing writes 98 back without marking the project changed,
            // which the next two checks prove.
            Project().ViewerOptions.HintTransparency = 200; // clamped by showing
            Show();
            QVERIFY2(!Project().Modified, c.what);
            QCOMPARE(Project().ViewerOptions.HintTransparency, std::uint8_t{98});
            c.act();
            QVERIFY2(Project().Modified, c.what);
            // A second load must not clear the changed flag the action set.
            Reopen();
            QVERIFY2(Project().Modified, c.what); // showing again keeps it
            cleanup();
        }
    }

    // The English viewer button stores language 1. The two look buttons switch OwnSkins between 1
    // and 0 and the page between the skin-file and manual views.
    void viewerLanguageAndLookAreWritten() {
        Show();
        window_->BasicTab()->EnglishViewer()->click();
        QCOMPARE(Project().ViewerOptions.ViewerLanguage, std::uint8_t{1});
        window_->AppearanceTab()->SkinFilesButton()->click();
        QCOMPARE(Project().OwnSkins, bool8{1});
        QVERIFY(window_->AppearanceTab()->ShowsSkinFiles());
        window_->AppearanceTab()->ManualButton()->click();
        QCOMPARE(Project().OwnSkins, bool8{0});
        QVERIFY(!window_->AppearanceTab()->ShowsSkinFiles());
    }

    // Mode 7 and depth 12 match no list row. The lists fall back to 800x600 and 16 but leave both
    // stored values alone. Only an explicit pick of mode row 1 writes 1 even though the shown text
    // does not change, and the depth stays 12.
    void unknownScreenValuesShowTheFallbackAndStayUntilPicked() {
        Project().ScreenMode = 7;
        Project().ScreenBpp = 12;
        Show();
        QCOMPARE(Manual()->ScreenModeList()->currentText(), QStringLiteral("800x600"));
        QCOMPARE(Manual()->ScreenBppList()->currentText(), QStringLiteral("16"));
        QCOMPARE(Project().ScreenMode, 7);
        QCOMPARE(Project().ScreenBpp, 12);
        Manual()->ScreenModeList()->activated(1); // the row it already showed
        QCOMPARE(Project().ScreenMode, 1);
        QCOMPARE(Project().ScreenBpp, 12);
    }

    // Opened on the page asked for (Appearance after a build refused for its
    // skins); a negative page keeps the one last shown. A font no button
    // names leaves every font button clear.
    void opensOnTheAskedPage() {
        Project().ViewerOptions.DefaultFont = 2;
        // ShowOnPage runs the window modally, so the zero-delay accept closes it once its event
        // loop starts and the test can go on.
        QTimer::singleShot(0, window_.get(), &QDialog::accept);
        window_->ShowOnPage(PublicationSettingsWindow::kAppearancePage);
        QCOMPARE(window_->Pages()->currentIndex(), int(PublicationSettingsWindow::kAppearancePage));
        QVERIFY(window_->HtmlViewerTab()->FontButton(2)->isChecked());
        // Font 9 matches none of the four buttons 0 to 3 checked below. Page -1 must keep the
        // Appearance page from the previous opening.
        Project().ViewerOptions.DefaultFont = 9;
        QTimer::singleShot(0, window_.get(), &QDialog::accept);
        window_->ShowOnPage(-1);
        QCOMPARE(window_->Pages()->currentIndex(), int(PublicationSettingsWindow::kAppearancePage));
        for (int font = 0; font < 4; ++font)
            QVERIFY(!window_->HtmlViewerTab()->FontButton(font)->isChecked());
        QVERIFY(!Project().Modified);
    }

    // The first-page picker offers ".HTM|.HTML" and the DLL picker ".DLL|". Both labels show the
    // pick with backslashes, and only the first-page pick reaches the first-viewed callback and
    // sets kMarkFirstShown on the entry.
    void firstPageAndDllPickersOfferTheirExtensions() {
        Show();
        picker_->next = "book/texts/page.html";
        window_->BasicTab()->FirstShownButton()->click();
        picker_->next = "ext.dll";
        window_->BasicTab()->UserDllButton()->click();
        QCOMPARE(picker_->offered, (std::vector<std::string>{".HTM|.HTML", ".DLL|"}));
        QCOMPARE(window_->BasicTab()->FirstShownLabel()->text(),
                 QStringLiteral("book\\texts\\page.html"));
        QCOMPARE(window_->BasicTab()->UserDllLabel()->text(), QStringLiteral("ext.dll"));
        QCOMPARE(firstViewedChanges_, 1);
        const TFileData* page = FindEntryByPakPath(*Project().Root, "book/texts/page.html");
        QCOMPARE(Project().FirstShownDiskPath, page->Path);
        QVERIFY(page->Marks & kMarkFirstShown);

        // Nothing picked: the choice stays, the project still counts as changed.
        Project().Modified = 0;
        // With `next` empty the picker returns null: the stored path stays, but Modified is set
        // again from 0.
        picker_->next.clear();
        window_->BasicTab()->FirstShownButton()->click();
        QCOMPARE(Project().FirstShownPakPath, std::string("book\\texts\\page.html"));
        QVERIFY(Project().Modified);
    }

    // SkinIni2 fills band 1 while band 0 shows "NONE". Once the disk files are removed, reopening
    // shows "not selected" and "NONE", yet the stored publication paths remain in the project.
    void vanishedFilesShowAsNotSelectedWithTheFieldsKept() {
        TFileData* page = FindEntryByPakPath(*Project().Root, "book/texts/page.html");
        TFileData* skin = FindEntryByPakPath(*Project().Root, "skins/small.ini");
        ChooseEntry(Project(), ChosenFile::FirstShown, *page);
        ChooseEntry(Project(), ChosenFile::SkinIni2, *skin);
        Show();
        QCOMPARE(window_->AppearanceTab()->BandField(1)->text(),
                 QStringLiteral("skins\\small.ini"));
        QCOMPARE(window_->AppearanceTab()->BandField(0)->text(), QStringLiteral("NONE"));
        QFile::remove(QString::fromStdString(page->Path));
        QFile::remove(QString::fromStdString(skin->Path));
        Reopen();
        QCOMPARE(window_->BasicTab()->FirstShownLabel()->text(),
                 QString::fromStdString(MsgNotSelected));
        QCOMPARE(window_->AppearanceTab()->BandField(1)->text(), QStringLiteral("NONE"));
        QCOMPARE(Project().FirstShownPakPath, std::string("book\\texts\\page.html"));
        QCOMPARE(Project().Window.SkinIniPak[1], std::string("skins\\small.ini"));
    }

    // A band button writes only its own band (3 here, band 0 stays empty), and an empty pick keeps
    // it. "Set all" writes the picked INI into every one of the kSkinBands bands and fields, and
    // every INI picker offers ".INI|".
    void skinBandsChangeOneOrAll() {
        Show();
        picker_->next = "skins/large.ini";
        window_->AppearanceTab()->BandButton(3)->click();
        QCOMPARE(Project().Window.SkinIniPak[3], std::string("skins\\large.ini"));
        QCOMPARE(Project().Window.SkinIniPak[0], std::string());
        picker_->next.clear();
        window_->AppearanceTab()->BandButton(3)->click();
        QCOMPARE(Project().Window.SkinIniPak[3], std::string("skins\\large.ini"));
        picker_->next = "skins/small.ini";
        window_->AppearanceTab()->SetAllButton()->click();
        for (int band = 0; band < kSkinBands; ++band) {
            QCOMPARE(Project().Window.SkinIniPak[band], std::string("skins\\small.ini"));
            QCOMPARE(window_->AppearanceTab()->BandField(band)->text(),
                     QStringLiteral("skins\\small.ini"));
        }
        QCOMPARE(picker_->offered.back(), std::string(".INI|"));
    }

    // Answers to the size-after-start box: the stored text, or the error
    // shown and the old text kept.
    void startSizeAnswers() {
        // Worked cases: "50 %" drops the space, 150% is cut to 100%, 5% is raised to 10%, " 800 "
        // is trimmed. "abc" and "%" show the number error, and "0" shows an error mentioning
        // 16384; after an error the old "95%" stays.
        const struct {
            const char* answer;
            const char* stored;
            const char* error; // part of the error box, empty when none
        } cases[] = {
            {"50 %", "50%", ""},
            {"150%", "100%", ""},
            {"5%", "10%", ""},
            {" 800 ", "800", ""},
            {"abc", "95%", "Zadejte číslo!"},
            {"0", "95%", "16384"},
            {"%", "95%", "Zadejte číslo!"},
        };
        Show();
        for (const auto& c : cases) {
            // Reset before each case, so a refused answer can be told from an accepted one.
            Project().Window.StartWidth = "95%";
            dialogs_.errors.clear();
            dialogs_.answers = {std::string(c.answer)};
            Manual()->StartWidthButton()->click();
            QCOMPARE(Project().Window.StartWidth, std::string(c.stored));
            // An error box must appear exactly when the case names an error fragment.
            QCOMPARE(dialogs_.errors.empty(), std::string(c.error).empty());
            if (!dialogs_.errors.empty())
                QVERIFY2(dialogs_.errors.front().find(c.error) != std::string::npos, c.answer);
            else
                QCOMPARE(Manual()->StartWidthButton()->text(), QString::fromUtf8(c.stored));
        }
        // The first prompt carries the stored "95%" as its initial text.
        QCOMPARE(
            dialogs_.asked.front(),
            std::string("Zadejte minimální šířku okna|Zadejte v pixelech nebo procentech:|95%"));
    }

    void minimalSizeAnswers() {
        Show();
        const struct {
            std::optional<std::string> answer;
            std::int32_t stored;
            bool error;
        } cases[] = {
            {"300", 300, false}, {"abc", 300, false}, {std::nullopt, 300, false},
            {"-5", 300, true},   {"0", 0, false},     {"16385", 0, true},
        };
        // MinHeight is not reset between rows: "abc" and a cancel keep 300 without any error box,
        // "-5" is refused with an error, "0" is stored, and "16385" is refused, keeping 0.
        for (const auto& c : cases) {
            dialogs_.errors.clear();
            dialogs_.answers = {c.answer};
            Manual()->MinHeightButton()->click();
            QCOMPARE(Project().MinHeight, c.stored);
            QCOMPARE(!dialogs_.errors.empty(), c.error);
        }
        QCOMPARE(Manual()->MinHeightButton()->text(), QStringLiteral("0"));
        // The first box starts from the fixture's 128; the prompt comes from MsgValueInPixels
        // until SetMinimalSizePrompt replaces it for later boxes.
        QCOMPARE(dialogs_.asked.front(),
                 "Zadejte minimální výšku okna|" + MsgValueInPixels + "|128");
        Manual()->SetMinimalSizePrompt("Hodnota v pixelech:");
        Manual()->MinHeightButton()->click();
        QCOMPARE(dialogs_.asked.back(),
                 std::string("Zadejte minimální výšku okna|Hodnota v pixelech:|0"));
    }

    void coloursAndHintDefaults() {
        Show();
        HintsPage* hints = window_->HintsTab();
        // Colour row 2 on the hints page writes HintBackColor. After the reset, a cancelled dialog
        // on row 0 leaves HintTextColor at 0.
        dialogs_.colourAnswer = 0x123456;
        hints->Colours()[2]->ChooseButton()->click();
        QCOMPARE(Project().ViewerOptions.HintBackColor, colour{0x123456});
        dialogs_.colourAnswer.reset();
        hints->Colours()[0]->ChooseButton()->click(); // cancelled: nothing changes
        QCOMPARE(Project().ViewerOptions.HintTextColor, colour{0});
        auto* link = window_->HtmlViewerTab()->Colours().front();
        link->DefaultButton()->click();
        QCOMPARE(Project().ViewerOptions.LinkColor, colour{0xFF0000});

        // "All defaults" must restore colour 0x00FFFF, transparency 20 and duration 20 in both
        // project and box, while keeping HintsEnabled at 0 and the delay range at 0 to 16.
        Project().ViewerOptions.HintsEnabled = 0;
        hints->TransparencyBox()->setValue(60);
        hints->DurationBox()->setValue(200);
        QCOMPARE(Project().ViewerOptions.HintDuration, 200);
        hints->AllDefaultsButton()->click();
        const TViewerOptions& o = Project().ViewerOptions;
        QCOMPARE(o.HintBackColor, colour{0x00FFFF});
        QCOMPARE(o.HintTransparency, std::uint8_t{20});
        QCOMPARE(o.HintDuration, 20);
        QCOMPARE(hints->DurationBox()->value(), 20);
        QCOMPARE(o.HintsEnabled, bool8{0});
        QCOMPARE(hints->DelayBox()->minimum(), 0);
        QCOMPARE(hints->DelayBox()->maximum(), 16);
    }

    // A first page picked in the project file list's pick mode and a viewer
    // language chosen in the window reach the publication the build engine
    // writes.
    void firstPageChosenInTheWindowReachesThePublication() {
        int waits = 0;
        // The real picker. Its first hook is counted here, and the test expects it to run once for
        // a single pick.
        ProjectFilePicker picker(Project(), nullptr,
                                 FilePickHooks{[&waits] { ++waits; }, [] {}, [] {}});
        PublicationSettingsWindow window(Project(), PublicationSettingsServices{picker, dialogs_});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<std::string> offered;
        // The picker blocks in a modal ProjectFileList; this zero-delay callback runs inside that
        // loop. It records every offered row and selects only page.html before picking.
        QTimer::singleShot(0, this, [&offered] {
            auto* list = dynamic_cast<ProjectFileList*>(QApplication::activeModalWidget());
            QVERIFY(list != nullptr);
            const auto& rows = list->Table().Rows();
            RowSelection selected(rows.size(), false);
            for (std::size_t row = 0; row < rows.size(); ++row) {
                offered.push_back(rows[row].Entry->Name);
                selected[row] = rows[row].Entry->Name == "page.html";
            }
            list->Select(selected);
            list->Pick();
        });
        window.BasicTab()->FirstShownButton()->click();
        // Sorted because only the set of offered HTML entries matters, not the list's row order.
        std::sort(offered.begin(), offered.end());
        QCOMPARE(offered, (std::vector<std::string>{"index.htm", "page.html"}));
        QCOMPARE(waits, 1);
        QCOMPARE(window.BasicTab()->FirstShownLabel()->text(),
                 QStringLiteral("book\\texts\\page.html"));
        window.BasicTab()->EnglishViewer()->click();
        window.close();

        // rcData answers any name with these four bytes, and the reader below is given the same
        // length with the output file.
        const std::vector<std::uint8_t> stub = {'S', 'T', 'U', 'B'};
        BuildServices services = DefaultBuildServices();
        services.rcData = [&stub](const std::string&) -> std::optional<Bytes> { return stub; };
        RecordingObserver observer;
        // Answers No to any question the build asks.
        RecordingNotifier notifier(MsgAnswer::No);
        BuildSettings settings;
        // A single thread and a fixed skin seed, set explicitly for this run.
        settings.threads = 1;
        settings.skinSeed = 7;
        const std::string output = (fixture_->DiskFolder() / "book.run").string();
        const BuildReport report =
            BuildEngine(Project(), observer, notifier, settings, services).Run(output);
        QCOMPARE(int(report.end), int(BuildEnd::Done));

        const PackageReader reader(std::make_unique<FileSource>(output), stub.size());
        // The publication must carry the backslash path picked in the window and language 1 from
        // the English click; packed item names are upper-case with backslashes.
        QCOMPARE(reader.Strings()[pkg::kFirstShownPakPath], std::string("book\\texts\\page.html"));
        QCOMPARE(reader.Options().ViewerLanguage, std::uint8_t{1});
        bool packed = false;
        for (const TPakItem& item : reader.Items())
            packed = packed || std::string(item.Name) == "BOOK\\TEXTS\\PAGE.HTML";
        QVERIFY(packed);
    }

    void screenshotsOfEveryPageInBothLanguages() {
        // A chosen first page and skin band fill the fields, so the shots show values rather than
        // "not selected".
        TFileData* index = FindEntryByPakPath(*Project().Root, "index.htm");
        ChooseEntry(Project(), ChosenFile::FirstShown, *index);
        ChooseEntry(Project(), ChosenFile::SkinIni1,
                    *FindEntryByPakPath(*Project().Root, "skins/small.ini"));
        for (int language : {0, 1}) {
            Language = language;
            AssignMessages();
            for (int page = 0; page < window_->Pages()->count(); ++page) {
                window_->Pages()->setCurrentIndex(page);
                // Reopen reloads the window under the language just assigned, so each shot shows
                // that language's texts.
                Reopen();
                QVERIFY(SaveShot(window_.get(), QStringLiteral("publication_settings_%1_page%2")
                                                    .arg(language ? "en" : "cs")
                                                    .arg(page + 1)));
            }
            window_->Pages()->setCurrentIndex(PublicationSettingsWindow::kAppearancePage);
            window_->AppearanceTab()->SkinFilesButton()->click();
            QVERIFY(SaveShot(
                window_.get(),
                QStringLiteral("publication_settings_%1_page3_skins").arg(language ? "en" : "cs")));
            // Puts the manual look back, so the next language's page shots start from the same
            // view.
            window_->AppearanceTab()->ManualButton()->click();
        }
        // The last loop pass leaves Language at 1, so tab 0 carries that table's caption.
        QCOMPARE(window_->Pages()->tabText(0), QStringLiteral("Basic settings"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init before and cleanup
// after each.
QTEST_MAIN(PublicationSettingsWindowTest)
#include "publication_settings_window_test.moc"
