// The viewer's window as a reader uses it beyond following links: pages
// that move on by themselves, entries of other kinds, the colours a page
// asks for, the ways back and out, its language, the remembered place and
// the search of the whole publication.
#include "viewer_fixture.h"

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;
using namespace viewer_fixture;

class ViewerReaderTest : public QObject {
    Q_OBJECT

private:
    fs::path dir_;
    std::optional<Publication> plain_;
    std::optional<Publication> skinned_;

    std::unique_ptr<ViewerWindow> Open(const Publication& publication, Recorder& recorder) {
        auto viewer = std::make_unique<ViewerWindow>(publication);
        viewer->SetPrompts(recorder.Prompts());
        if (!viewer->ShowFirstPage())
            return nullptr;
        viewer->Present();
        return viewer;
    }

private slots:
    void initTestCase() {
        dir_ = testpub::TempDir("ui_reader");
        // Places the windows remember stay in the test's folder.
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString((dir_ / "state").string()));
        testpub::Write(dir_ / "plain.bin", testpub::Bytes(BookSpec(false)));
        testpub::Write(dir_ / "skinned.bin", testpub::Bytes(BookSpec(true)));
        plain_.emplace(Publication::Open((dir_ / "plain.bin").string()));
        skinned_.emplace(Publication::Open((dir_ / "skinned.bin").string()));
    }

    void cleanupTestCase() { fs::remove_all(dir_); }

    void refreshMovesOnAndBackStaysOnThePage() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        viewer->Follow("START.HTM");
        QCOMPARE(viewer->CurrentEntry(), std::string("START.HTM"));
        QCOMPARE(viewer->PendingRefreshMs(), 0);
        QTRY_COMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QVERIFY(viewer->Browser()->toPlainText().contains("Welcome to the book."));
        // History holds both steps; going back shows the start page and
        // lets the reader stay there.
        viewer->GoBack();
        QCOMPARE(viewer->CurrentEntry(), std::string("START.HTM"));
        QCOMPARE(viewer->PendingRefreshMs(), -1);
        viewer->GoForward();
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        viewer->GoBack();
        viewer->GoBack();
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QVERIFY(recorder.messages.isEmpty());
    }

    void refreshLoopsWaitAndBadTargetsAreToldOnce() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        // A page refreshing itself without delay: shown again, then held
        // to at least a second between refreshes, never spinning.
        viewer->Follow("LOOP.HTM");
        QCOMPARE(viewer->PendingRefreshMs(), 0);
        QTest::qWait(50);
        QCOMPARE(viewer->CurrentEntry(), std::string("LOOP.HTM"));
        QVERIFY(viewer->PendingRefreshMs() >= 1000);
        viewer->GoBack();
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QCOMPARE(viewer->PendingRefreshMs(), -1);

        // A refresh to a missing entry names it once and stays put.
        viewer->Follow("TOGONE.HTM");
        QTRY_COMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages[0].contains("gone.htm"));
        QCOMPARE(viewer->CurrentEntry(), std::string("TOGONE.HTM"));
        QCOMPARE(viewer->PendingRefreshMs(), -1);

        // A refresh out of the publication asks as an external link does.
        viewer->Follow("TOWEB.HTM");
        QTRY_COMPARE(recorder.questions.size(), 1);
        QVERIFY(recorder.questions[0].contains("http://example.org/"));
        QVERIFY(recorder.opened.isEmpty());
        QCOMPARE(viewer->PendingRefreshMs(), -1);
    }

    void textEntriesShowAsTextAndOtherFilesGoToTheDesktop() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        // Reached by clicking a link: the text must not take the link's
        // format.
        viewer->Follow("COLOURS.HTM");
        const auto link = LinkPoint(viewer->Browser(), "NOTES.TXT");
        QVERIFY(link);
        QTest::mouseClick(viewer->Browser()->viewport(), Qt::LeftButton, {}, *link);
        QCOMPARE(viewer->CurrentEntry(), std::string("NOTES.TXT"));
        PageBrowser* browser = viewer->Browser();
        QCOMPARE(browser->toPlainText(), QString("<b>Not bold</b> & not a link\nSecond line"));
        QVERIFY(!HasAnchor(browser));
        const QTextCharFormat format = FormatOf(browser, "Not bold");
        QVERIFY(!format.fontUnderline());
        QVERIFY(format.fontFixedPitch() || QFontInfo(format.font()).fixedPitch());
        QVERIFY(SaveShot(viewer.get(), "vellumo_text_entry"));

        // No extension: the content tells.
        viewer->Follow("README");
        QCOMPARE(browser->toPlainText(), QString("Plain words with no extension.\n"));

        // A document goes to the desktop once the reader agrees, as a
        // private copy.
        viewer->Follow("DOCS/REPORT.PDF");
        QCOMPARE(recorder.questions.size(), 1);
        QVERIFY(recorder.questions[0].contains("DOCS\\REPORT.PDF"));
        QVERIFY(recorder.opened.isEmpty());
        recorder.answer = true;
        viewer->Follow("DOCS/REPORT.PDF");
        QCOMPARE(recorder.opened.size(), 1);
        QFile copy(recorder.opened[0].toLocalFile());
        QVERIFY(copy.fileName().endsWith("/REPORT.PDF"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("%PDF-1.4 a report"));
        QVERIFY(!(copy.permissions() & (QFileDevice::ExeOwner | QFileDevice::ReadOther)));
        QCOMPARE(viewer->CurrentEntry(), std::string("README"));
        QVERIFY(recorder.messages.isEmpty());
    }

    void nameAnchorsAreNotLinksAndThePageColoursWin() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        viewer->Follow("COLOURS.HTM");
        PageBrowser* browser = viewer->Browser();
        // <a name> keeps the body's text colour (the view's text colour),
        // not a link's.
        const QTextCharFormat roots = FormatOf(browser, "Roots");
        QVERIFY(!roots.fontUnderline());
        QVERIFY(!roots.hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(browser->palette().color(QPalette::Text), QColor("#333333"));
        // The body's link attribute beats the project's red; the page's
        // style sheet beats both.
        QCOMPARE(LinkColour(browser, "README"), QColor("#00aa00"));
        // A visited link takes the visited colour (the page sets none).
        QCOMPARE(LinkColour(browser, "INDEX.HTM"), QColor(0x80, 0, 0x80));
        QCOMPARE(LinkColour(browser, "NOTES.TXT"), QColor("#0000fe"));
        // Back on a page with no colours of its own, the project's apply.
        viewer->Follow("INDEX.HTM");
        QCOMPARE(LinkColour(browser, "GONE.HTM"), QColor(0xFF, 0, 0));
        QCOMPARE(browser->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void manualSkinHasAWayBackAndOutFromMouseAndKeyboard() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        ReaderBar* bar = viewer->Bar();
        QVERIFY(bar);
        QVERIFY(bar->isVisible());
        QCOMPARE(viewer->Browser()->geometry().top(), bar->height());
        QCOMPARE(viewer->Browser()->geometry().bottom(), viewer->height() - 1);
        QCOMPARE(bar->BackButton()->text(), QString("Back"));
        QCOMPARE(bar->QuitButton()->text(), QString("Quit"));
        QVERIFY(SaveShot(viewer.get(), "vellumo_manual_skin"));

        viewer->Follow("BOOK/CHAPTER 1/SEEDS.HTM");
        QTest::mouseClick(bar->BackButton(), Qt::LeftButton);
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QTest::mouseClick(bar->ForwardButton(), Qt::LeftButton);
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));

        // The menu from the keyboard, in both usual ways.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Menu),
                                        QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
            QTest::keySequence(viewer.get(), keys);
            QTRY_VERIFY(viewer->Menu()->isVisible());
            QCOMPARE(MenuTexts(viewer->Menu()),
                     (QStringList{"Back", "Forward", "First page", "Find", "Search the publication", "About", "Quit"}));
            QVERIFY(viewer->Menu()->grab().save(TB_BUILD_DIR "/screenshots/vellumo_menu.png"));
            viewer->Menu()->hide();
        }
        QTest::mouseClick(bar->MenuButton(), Qt::LeftButton);
        QTRY_VERIFY(viewer->Menu()->isVisible());
        viewer->Menu()->hide();

        // Esc, Ctrl+Q and Alt+F4 all reach the quit question without any
        // window manager.
        QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
        QTest::keyClick(viewer->Browser(), Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(viewer->Browser(), Qt::Key_F4, Qt::AltModifier);
        QTest::mouseClick(bar->QuitButton(), Qt::LeftButton);
        QCOMPARE(recorder.questions, QStringList(4, "Really terminate Field notes"));
        QVERIFY(viewer->isVisible());
        recorder.answer = true;
        QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    void speaksThePublicationsLanguage() {
        testpub::Spec spec = BookSpec(false);
        spec.options.ViewerLanguage = 0;
        testpub::Write(dir_ / "czech.bin", testpub::Bytes(spec));
        const Publication publication = Publication::Open((dir_ / "czech.bin").string());
        Recorder recorder;
        auto viewer = Open(publication, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QCOMPARE(MenuTexts(viewer->Menu()),
                 (QStringList{"Zpět", "Vpřed", "První stránka", "Hledat", "Hledat v publikaci",
                              "O programu", "Konec"}));
        QCOMPARE(viewer->Bar()->MenuButton()->text(), QString("Nabídka"));
        QTest::keyClick(viewer->Browser(), Qt::Key_Escape);
        QCOMPARE(recorder.questions, QStringList{"Opravdu ukončit Field notes"});
        viewer->Follow("GONE.HTM");
        QCOMPARE(recorder.messages, QStringList{"Soubor GONE.HTM v publikaci chybí."});

        // The standard buttons of the boxes speak Czech as well.
        if (!SpeakViewerLanguage(*QCoreApplication::instance(), 0))
            QSKIP("Qt's Czech translation is not installed here");
        QMessageBox box(QMessageBox::Question, "Dotaz", "?", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Zrušit"));
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(translator);
        QVERIFY(SpeakViewerLanguage(*QCoreApplication::instance(), 1));
        QMessageBox english(QMessageBox::Question, "Question", "?", QMessageBox::Cancel);
        QCOMPARE(english.button(QMessageBox::Cancel)->text(), QString("Cancel"));
    }

    void reopeningReturnsToTheLastPageAndScroll() {
        Recorder recorder;
        recorder.answer = true;
        int scroll = 0;
        {
            auto viewer = Open(*plain_, recorder);
            QVERIFY(viewer);
            QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
            viewer->Follow("BOOK/CHAPTER 1/SEEDS.HTM");
            QScrollBar* bar = viewer->Browser()->verticalScrollBar();
            bar->setValue(bar->maximum() / 2);
            scroll = bar->value();
            QVERIFY(scroll > 0);
            viewer->AskQuit();
            QVERIFY(!viewer->isVisible());
        }
        ViewerWindow again(*plain_);
        again.SetPrompts(recorder.Prompts());
        QVERIFY(again.ShowStartPage());
        again.Present();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        QTRY_COMPARE(again.Browser()->verticalScrollBar()->value(), scroll);
        // The menu's first page is still one step away.
        again.Menu()->actions()[2]->trigger();
        QCOMPARE(again.CurrentEntry(), std::string("INDEX.HTM"));

        // Another publication has a place of its own: it starts at its
        // first page.
        testpub::Spec spec = BookSpec(false);
        spec.files.push_back({"EXTRA.HTM", "another book"});
        testpub::Write(dir_ / "other.bin", testpub::Bytes(spec));
        const Publication other = Publication::Open((dir_ / "other.bin").string());
        ViewerWindow fresh(other);
        fresh.SetPrompts(recorder.Prompts());
        QVERIFY(fresh.ShowStartPage());
        QCOMPARE(fresh.CurrentEntry(), std::string("INDEX.HTM"));
    }

    void searchFindsACzechWordTypedWithoutAccentsAndOpensItsPage() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        // The index builds by itself once the first page is shown.
        QTRY_VERIFY(viewer->Indexed());
        SearchWindow* search = viewer->SearchPublication();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        search->Query()->setText("ZLUTE list");
        QTest::keyClick(search->Query(), Qt::Key_Return);
        QListWidget* results = search->Results();
        QCOMPARE(results->count(), 1);
        QVERIFY(results->item(0)->text().startsWith("Podzim\n"));
        QVERIFY(results->item(0)->text().contains("padá žluté listí z javorů"));
        QCOMPARE(search->Status()->text(), QString("Pages found: 1"));
        QVERIFY(SaveShot(search, "vellumo_search_results"));

        QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                          results->visualItemRect(results->item(0)).center());
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\PODZIM.HTM"));
        const auto marks = viewer->Browser()->extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks[0].cursor.selectedText(), QString("žluté"));
        // Scrolled down to the hit, below eighty lines.
        QVERIFY(viewer->Browser()->verticalScrollBar()->value() > 0);
        QVERIFY(SaveShot(viewer.get(), "vellumo_search_hit"));

        // Empty and enormous queries find nothing, quickly.
        for (const QString& query : {QString(), QString(10000, QChar('x'))}) {
            search->Query()->setText(query);
            QTest::keyClick(search->Query(), Qt::Key_Return);
            QCOMPARE(results->count(), 0);
            QCOMPARE(search->Status()->text(), QString("Nothing found."));
        }
        // Leaving the page drops the mark.
        viewer->GoBack();
        QVERIFY(viewer->Browser()->extraSelections().isEmpty());
    }
};

QTEST_MAIN(ViewerReaderTest)
#include "viewer_reader_test.moc"
