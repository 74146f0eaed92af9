// The viewer's window over the publication built from the sample: run by
// viewer_e2e.sh, which builds it and names it in TB_SAMPLE_PUBLICATION.
#include "link_point.h"
#include "package/publication.h"
#include "viewer/page_browser.h"
#include "viewer/viewer_window.h"

#include <QScrollBar>
#include <QTest>

// The test drives the viewer window over the built sample publication, with prompts that never
// block, and expects no message to be shown during the whole run.
class ViewerSampleTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheSampleBook() {
        const QByteArray path = qgetenv("TB_SAMPLE_PUBLICATION");
        // Stops with a readable reason when the script set no publication path, before
        // Publication::Open is given an empty name.
        QVERIFY2(!path.isEmpty(), "TB_SAMPLE_PUBLICATION names no publication");
        const Publication publication = Publication::Open(path.toStdString());
        QStringList messages;
        ViewerWindow viewer(publication);
        ViewerPrompts prompts;
        // Questions are answered no, external links are refused, and every informational text is
        // collected so the final check can fail and list them.
        prompts.confirm = [](const QString&, const QString&) { return false; };
        prompts.inform = [&](const QString&, const QString& text) { messages << text; };
        prompts.openExternal = [](const QUrl&) { return false; };
        viewer.SetPrompts(prompts);
        QVERIFY(viewer.ShowFirstPage());
        viewer.Present();
        // The window has to be exposed before the browser has a layout from which link positions
        // and screenshots can be taken.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        PageBrowser* browser = viewer.Browser();
        QVERIFY(browser->toPlainText().contains("Bramble Oak Field Notes"));

        // The rewritten link into the chapter folder, clicked.
        const auto link = LinkPoint(browser, "book/chapter 1/seeds.htm");
        QVERIFY(link);
        // LinkPoint gives the middle of the link's text in viewport coordinates, so the click is
        // sent to the viewport rather than to the browser itself.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, *link);
        // The entry is expected in upper case with backslashes, so the link "book/chapter
        // 1/seeds.htm" must land on "BOOK\\CHAPTER 1\\SEEDS.HTM".
        QCOMPARE(viewer.CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        QVERIFY(browser->toPlainText().contains("Acorns come down"));
        // Its picture came from the package.
        const QVariant leaf =
            browser->document()->resource(QTextDocument::ImageResource, QUrl("img/oak leaf.png"));
        QVERIFY(leaf.isValid());
        QVERIFY(!leaf.value<QPixmap>().isNull());
        QVERIFY(viewer.grab().save(qEnvironmentVariable("TB_SCREENSHOT_DIR") +
                                   "/vellumo_sample_chapter.png"));

        // Alt+Left goes back in the browsing history to the first page.
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(viewer.CurrentEntry(), std::string("INDEX.HTM"));
        QVERIFY(browser->toPlainText().contains("A year of small observations"));
        QVERIFY(
            viewer.grab().save(qEnvironmentVariable("TB_SCREENSHOT_DIR") + "/vellumo_sample.png"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

// QTEST_MAIN supplies main and creates the application object the window needs.
QTEST_MAIN(ViewerSampleTest)
#include "viewer_sample_test.moc"
