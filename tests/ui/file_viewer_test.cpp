// The file viewer: an HTML page as the publication carries it, a text file
// as it is, the caption, the refusal of a missing file, Escape.
#include "project_ui/file_viewer.h"
#include "recording_notifier.h"
#include "ui_shots.h"

#include "texts/messages.h"

#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Each test's message boxes are collected by the recording notifier instead of being shown.
class FileViewerTest : public QObject {
    Q_OBJECT

private:
    fs::path dir_;
    TDirData root_;
    TDirData texts_;
    RecordingNotifier notifier_;

    // Builds an entry inside texts_ pointing at dir_/name; the file is written only when content
    // is given, so nullptr yields an entry whose file is missing.
    TFileData Entry(const std::string& name, const std::string* content) {
        const fs::path path = dir_ / name;
        if (content)
            std::ofstream(path, std::ios::binary) << *content;
        TFileData entry;
        // texts_ has root_ as its parent, which gives the caption its "texts\" prefix.
        entry.Dir = &texts_;
        entry.Name = name;
        entry.Path = path.string();
        return entry;
    }

private slots:
    void init() {
        // mkdtemp fills in the XXXXXX in place, so the pattern has to be a writable array; it
        // returns null on failure.
        char pattern[] = "/tmp/file_viewer_test.XXXXXX";
        QVERIFY(mkdtemp(pattern));
        dir_ = pattern;
        texts_.Name = "texts";
        texts_.Parent = &root_;
        notifier_ = {};
    }
    void cleanup() {
        // Language goes back to 0 because a test switches it to 1.
        Language = 0;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void showsHtmlAsThePublicationCarriesIt() {
        const std::string page = "<html><body>\r\n<a href=\"../index.htm\">Zpět</a>\r\n"
                                 "<img src=pics/kůň.gif>\r\n</body></html>\r\n";
        const TFileData entry = Entry("kapitola.htm", &page);
        FileViewer viewer(notifier_);
        QVERIFY(viewer.Load(entry));
        QCOMPARE(viewer.windowTitle(),
                 QString::fromStdString("texts\\kapitola.htm [" + entry.Path + "]"));
        // The expected text turns CRLF into LF, turns ../index.htm into index.htm, and quotes the
        // unquoted image source, prefixing it with the upper-case folder name TEXTS.
        QCOMPARE(viewer.Text(),
                 QStringLiteral("<html><body>\n<a href=\"index.htm\">Zpět</a>\n"
                                "<img src=\"TEXTS/pics/kůň.gif\">\n</body></html>\n"));
        viewer.show();
        QVERIFY(SaveShot(&viewer, "file_viewer"));
        QVERIFY(notifier_.boxes.empty());
    }

    void showsTextUnchangedAndKeepsItUntilTheNextFile() {
        const std::string text = "[Skin]\nhref=a.htm\n";
        const TFileData ini = Entry("skin.ini", &text);
        const TFileData gone = Entry("gone.txt", nullptr);
        FileViewer viewer(notifier_);
        QVERIFY(viewer.Load(ini));
        QCOMPARE(viewer.Text(), QString::fromStdString(text));
        // The box checked below is in the language set here, before the failed load.
        Language = 1;
        // The failed load returns false and leaves the previous file's text in place.
        QVERIFY(!viewer.Load(gone));
        QCOMPARE(viewer.Text(), QString::fromStdString(text));
        QCOMPARE(notifier_.boxes.size(), std::size_t{1});
        QCOMPARE(notifier_.boxes[0].caption, std::string("Chyba!"));
        QCOMPARE(notifier_.boxes[0].text,
                 std::string("Soubor nebyl nalezen na disku, nelze jej zobrazit!"));
    }

    void missingFileIsNeverShown() {
        const TFileData gone = Entry("gone.htm", nullptr);
        FileViewer viewer(notifier_);
        viewer.ShowFile(gone); // returns at once: no modal loop is entered
        QVERIFY(!viewer.isVisible());
        QCOMPARE(notifier_.boxes.size(), std::size_t{1});
    }

    void escapeClosesTheShownFile() {
        const std::string text = "x";
        const TFileData entry = Entry("a.txt", &text);
        FileViewer viewer(notifier_);
        // A zero timer fires once ShowFile is running its loop, so the viewer is already visible
        // when Escape reaches its text view.
        QTimer::singleShot(0, [&viewer] {
            QVERIFY(viewer.isVisible());
            QTest::keyClick(viewer.findChild<QPlainTextEdit*>(), Qt::Key_Escape);
        });
        viewer.ShowFile(entry);
        QVERIFY(!viewer.isVisible());
    }
};

QTEST_MAIN(FileViewerTest)
#include "file_viewer_test.moc"
