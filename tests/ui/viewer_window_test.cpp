// The viewer's window over a small publication: first page, links into a
// folder and back, pictures, style sheets, the options block, the skin
// picture's buttons and the questions it asks.
#include "builder/skin_ini.h"
#include "link_point.h"
#include "package/publication.h"
#include "test_publication.h"
#include "viewer/hint_popup.h"
#include "viewer/link_sounds.h"
#include "viewer/page_browser.h"
#include "viewer/picture_window.h"
#include "viewer/skin_frame.h"
#include "viewer/viewer_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Encodes a single-colour picture as PNG bytes in memory, so a package entry can hold a real image
// of a known size without a file on disk; the size is checked later, e.g. 40×30 for the logo and
// 1500×1200 for the big picture.
std::string Png(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Builds `count` short paragraphs. With 120 of them, the chapter page is taller than the 480-pixel
// window, so anchor jumps and a remembered scroll position give a scroll bar value above zero.
std::string Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "<p>Line " + std::to_string(i) + "</p>";
    return lines;
}

// A short silent sound in the RIFF WAVE form.
std::string Wav() {
    // Standard PCM WAVE layout, little-endian: 800 one-byte samples at 8000 Hz last a tenth of a
    // second.
    const std::uint32_t samples = 800;
    std::string wav = "RIFF";
    // Appends a 32-bit value low byte first, as the RIFF header requires.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&](std::uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts everything after these eight bytes: 4 for "WAVE", 8+16 for the fmt
    // chunk and 8 for the data header give 36, plus the 800 sample bytes.
    u32(36 + samples);
    wav += "WAVEfmt ";
    // The fmt chunk has 16 bytes: PCM format 1, one channel, 8000 samples per second, 8000 bytes
    // per second, 1-byte blocks and 8 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav += "data";
    u32(samples);
    // In 8-bit unsigned PCM, 0x80 is the midpoint, so every sample is silence.
    wav += std::string(samples, static_cast<char>(0x80));
    return wav;
}

// The generated skin INI of a project with the given window settings.
std::string SkinIni(bool standardSkin, const std::string& pictureName) {
    // Starts from a reset project so only these window settings differ. The 640×480 start size and
    // the caption are what the tests expect for the window's size and title.
    TVLProject project;
    ResetProject(project);
    project.StdSkinType = standardSkin;
    project.Window.Caption = "Field notes";
    project.Window.StartWidth = "640";
    project.Window.StartHeight = "480";
    project.Window.GenSkinBmpName = pictureName;
    GenerateSkinIni(project);
    return project.Window.GenIniText;
}

// Package paths use backslashes. The tests follow links with forward slashes but read CurrentEntry
// back in backslash form.
const char kSkinName[] = "VELLUMO\\SKIN_INI\\USER_SKIN_1.INI";
const char kSkinPicture[] = "VELLUMO\\SKIN_INI\\USER_SKIN_1.BMP";

// Builds the publication shared by every test; tests that need other options copy it and change
// fields before writing their own file.
testpub::Spec BookSpec(bool standardSkin) {
    testpub::Spec spec = testpub::DefaultSpec();
    spec.options.ViewerLanguage = 1;
    // Colours are stored with red in the low byte. 0x0000FF is read back as QColor(0xFF, 0, 0),
    // and BackColor 0xE0FFFF as QColor(0xFF, 0xFF, 0xE0).
    spec.options.LinkColor = 0x0000FF;        // red
    spec.options.VisitedLinkColor = 0x800080; // purple
    spec.options.BackColor = 0xE0FFFF;
    spec.options.AllowSelect = 1;
    spec.options.AllowCopy = 0;
    spec.options.AlwaysVScroll = 1;
    spec.options.ConfirmExternal = 1;
    spec.options.SoundEnabled = 0;
    spec.strings[pkg::kFirstShownPakPath] = "index.htm";
    spec.strings[pkg::kExitAsk] = "Field notes";
    spec.strings[pkg::kScrollInfo] = "Drag the picture with the mouse.";
    // Every index from kSkinIniUpTo800 to kSkinIniAbove1152, inclusive, names the same INI.
    for (std::size_t band = pkg::kSkinIniUpTo800; band <= pkg::kSkinIniAbove1152; ++band)
        spec.strings[band] = kSkinName;
    spec.files = {
        {"INDEX.HTM",
         "<html><head><title>Contents</title>"
         "<link rel=\"stylesheet\" href=\"STYLE/MAIN.CSS\"></head><body>"
         "<h1>Field notes</h1><p>Welcome to the book.</p>"
         "<p><a href=\"BOOK/CHAPTER 1/SEEDS.HTM\" title=\"First chapter\">Seeds</a></p>"
         "<p><img src=\"IMG/LOGO.PNG\"></p>"
         "<p><a href=\"IMG/BIG.PNG\">Big picture</a> <a href=\"http://example.org/\">Web</a> "
         "<a href=\"javascript:alert(1)\">Script</a> <a href=\"GONE.HTM\">Gone</a></p>"
         "</body></html>"},
        {"BOOK\\CHAPTER 1\\SEEDS.HTM",
         "<html><body><a name=\"top\"></a><p>Seeds sleep in winter.</p>"
         "<a href=\"../../INDEX.HTM\">Contents</a>" +
             Lines(120) +
             "<p><a name=\"end\">The end.</a> <a href=\"#top\">Top</a></p>"
             "</body></html>"},
        {"STYLE\\MAIN.CSS", "h1 { color: #00ff00; }"},
        {"IMG\\LOGO.PNG", Png(40, 30, Qt::blue)},
        {"IMG\\BIG.PNG", Png(1500, 1200, Qt::darkGreen)},
        {kSkinName, SkinIni(standardSkin, kSkinPicture)},
    };
    // Only the standard-skin publication stores the picture. The plain publication's INI still
    // names kSkinPicture, but no entry holds it.
    if (standardSkin) {
        const auto bmp = testpub::ReadFile(TB_SOURCE_DIR "/resources/pictures/stdskin.bmp");
        spec.files.push_back({kSkinPicture, std::string(bmp.begin(), bmp.end())});
    }
    return spec;
}

// The prompts, recorded; questions get the prepared answer.
struct Recorder {
    // The value every confirm prompt returns. Tests flip it to true part way through to turn a
    // refused action into an accepted one.
    bool answer = false;
    QStringList questions;
    QStringList messages;
    QList<QUrl> opened;
    QString typed;

    // The lambdas capture `this`, so the Recorder must outlive the window that holds these
    // prompts. Every test declares it before the viewer, so it is destroyed after the viewer.
    ViewerPrompts Prompts() {
        ViewerPrompts p;
        p.confirm = [this](const QString&, const QString& text) {
            questions << text;
            return answer;
        };
        p.inform = [this](const QString&, const QString& text) { messages << text; };
        p.openExternal = [this](const QUrl& url) {
            opened << url;
            return true;
        };
        // Find reads its search text from `typed` instead of a dialog.
        p.askText = [this](const QString&, const QString&) { return typed; };
        return p;
    }
};

// Walks every fragment of the document and returns the foreground of the first one whose anchor
// href equals `href` exactly as written in the page. If nothing matches, it returns an invalid
// QColor, so a wrong href fails the comparison instead of crashing.
QColor LinkColour(PageBrowser* browser, const QString& href) {
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href)
                return it.fragment().charFormat().foreground().color();
    return {};
}

} // namespace

class ViewerWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds both publication files and any files written by single tests; cleanupTestCase removes
    // it all.
    fs::path dir_;
    std::optional<Publication> plain_;
    std::optional<Publication> skinned_;

    // Returns null when the first page cannot be shown, and calls Present only after a page is
    // loaded; callers check the result with QVERIFY before using it.
    std::unique_ptr<ViewerWindow> Open(const Publication& publication, Recorder& recorder) {
        auto viewer = std::make_unique<ViewerWindow>(publication);
        viewer->SetPrompts(recorder.Prompts());
        if (!viewer->ShowFirstPage())
            return nullptr;
        viewer->Present();
        return viewer;
    }

private slots:
    // The two shared publications are written and opened once; each test then builds its own
    // ViewerWindow over them.
    void initTestCase() {
        dir_ = testpub::TempDir("ui");
        testpub::Write(dir_ / "plain.bin", testpub::Bytes(BookSpec(false)));
        testpub::Write(dir_ / "skinned.bin", testpub::Bytes(BookSpec(true)));
        plain_.emplace(Publication::Open((dir_ / "plain.bin").string()));
        skinned_.emplace(Publication::Open((dir_ / "skinned.bin").string()));
    }

    void cleanupTestCase() { fs::remove_all(dir_); }

    void showsFirstPageFollowsALinkIntoAFolderAndBack() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        PageBrowser* browser = viewer->Browser();
        QVERIFY(browser->toPlainText().contains("Welcome to the book."));
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        // The size and title come from StartWidth, StartHeight and Caption in SkinIni.
        QCOMPARE(viewer->size(), QSize(640, 480));
        QCOMPARE(viewer->windowTitle(), QString("Field notes"));

        // The link is clicked at its on-screen position, so this checks the browser's own click
        // handling and not only Follow.
        const auto link = LinkPoint(browser, "BOOK/CHAPTER 1/SEEDS.HTM");
        QVERIFY(link);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, *link);
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        QVERIFY(browser->toPlainText().contains("Seeds sleep in winter."));

        // A link the rewriter left relative resolves from the page's folder.
        viewer->Follow("../../INDEX.HTM");
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        // The chapter has been visited: its link now has the visited colour.
        QCOMPARE(LinkColour(browser, "BOOK/CHAPTER 1/SEEDS.HTM"), QColor(0x80, 0, 0x80));
        // GONE.HTM was never visited, so it keeps the project's link red.
        QCOMPARE(LinkColour(browser, "GONE.HTM"), QColor(0xFF, 0, 0));

        // History at this point is INDEX, SEEDS, INDEX, so Backspace returns to the chapter.
        // Alt+Left then goes back one more step to the first INDEX, and Alt+Right goes forward
        // again.
        QTest::keyClick(browser, Qt::Key_Backspace);
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        // The right mouse button goes back as well.
        QTest::mouseClick(browser->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        // None of these steps may report a missing entry.
        QVERIFY(recorder.messages.isEmpty());
    }

    void anchorsScrollAndAreRemembered() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QScrollBar* bar = viewer->Browser()->verticalScrollBar();
        // The end anchor sits below 120 lines, so reaching it needs a positive scroll value.
        viewer->Follow("BOOK/CHAPTER 1/SEEDS.HTM#end");
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));
        const int end = bar->value();
        QVERIFY(end > 0);
        // A fragment-only link stays on the same page but adds its own history step. GoBack and
        // GoForward then restore each step's scroll value exactly.
        viewer->Follow("#top");
        QVERIFY(bar->value() < 20); // the anchor below the document's margin
        const int top = bar->value();
        viewer->GoBack();
        QCOMPARE(bar->value(), end);
        viewer->GoForward();
        QCOMPARE(bar->value(), top);
        // Two steps back go from #top past #end to the contents page.
        viewer->GoBack();
        viewer->GoBack();
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
    }

    void loadsPicturesAndStyleSheetsFromThePackage() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QTextDocument* doc = viewer->Browser()->document();
        // Resources are looked up by the page-relative URL the page uses.
        const QVariant logo = doc->resource(QTextDocument::ImageResource, QUrl("IMG/LOGO.PNG"));
        QVERIFY(logo.isValid());
        // Once laid out, the document keeps the decoded picture.
        QCOMPARE(logo.value<QPixmap>().size(), QSize(40, 30));
        // The style sheet coloured the heading.
        const QTextBlock heading = doc->findBlock(doc->find("Field notes").position());
        QCOMPARE(heading.begin().fragment().charFormat().foreground().color(), QColor(0, 255, 0));
        QCOMPARE(viewer->Browser()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE0));
        // AlwaysVScroll = 1 in BookSpec.
        QCOMPARE(viewer->Browser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    void opensALinkedPictureInItsOwnWindowAfterTheScrollInfo() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        viewer->Follow("IMG/BIG.PNG");
        // The scroll hint comes first as a message; the picture then opens in its own window, and
        // the page underneath stays INDEX.HTM.
        QCOMPARE(recorder.messages, QStringList{"Drag the picture with the mouse."});
        QVERIFY(viewer->Picture());
        QCOMPARE(viewer->Picture()->PictureSize(), QSize(1500, 1200));
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        // The guarded pointer clears when the picture window is deleted. QTRY_VERIFY keeps the
        // event loop running until that happens.
        QPointer<PictureWindow> picture = viewer->Picture();
        QTest::keyClick(picture, Qt::Key_Escape);
        QTRY_VERIFY(!picture);
    }

    void asksBeforeExternalLinksAndNeverRunsScripts() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        // The answer is still false, so the question is asked but nothing is opened.
        viewer->Follow("http://example.org/");
        QCOMPARE(recorder.questions.size(), 1);
        QVERIFY(recorder.opened.isEmpty());
        recorder.answer = true;
        viewer->Follow("http://example.org/");
        QCOMPARE(recorder.opened, QList<QUrl>{QUrl("http://example.org/")});
        // Neither link may reach openExternal; the count stays at the single web page.
        viewer->Follow("javascript:alert(1)");
        viewer->Follow("file:///etc/passwd");
        QCOMPARE(recorder.opened.size(), 1);
        QCOMPARE(recorder.messages.size(), 1); // the refused file link
        // A missing entry is named in a message, and the current page does not change.
        viewer->Follow("GONE.HTM");
        QCOMPARE(recorder.messages.size(), 2);
        QVERIFY(recorder.messages.last().contains("GONE.HTM"));
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
    }

    void copyingIsRefusedWhenNotAllowed() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        // Seeding the clipboard shows that copy() left it without the page text, since AllowCopy
        // is 0.
        QApplication::clipboard()->setText("before");
        viewer->Browser()->selectAll();
        QVERIFY(viewer->Browser()->textCursor().hasSelection());
        viewer->Browser()->copy();
        QVERIFY(!QApplication::clipboard()->text().contains("Welcome"));
    }

    void findsTextWhereSelectingIsAllowed() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        recorder.typed = "Big picture";
        viewer->Find();
        QCOMPARE(viewer->Browser()->textCursor().selectedText(), QString("Big picture"));
        // Again: the search wraps round to the same words.
        viewer->Find();
        QCOMPARE(viewer->Browser()->textCursor().selectedText(), QString("Big picture"));
        recorder.typed = "not in the page";
        viewer->Find();
        QCOMPARE(recorder.messages, QStringList{"The text was not found."});
    }

    void closingAsksTheQuitQuestion() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        // close() returns false because the quit question was refused and the close was ignored.
        QVERIFY(!viewer->close());
        QCOMPARE(recorder.questions, QStringList{"Really terminate Field notes"});
        QVERIFY(viewer->isVisible());
        recorder.answer = true;
        viewer->AskQuit();
        QVERIFY(!viewer->isVisible());
    }

    void drawsTheStandardSkinWithWorkingButtons() {
        Recorder recorder;
        auto viewer = Open(*skinned_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QVERIFY(viewer->DrawsSkinPicture());
        QVERIFY(viewer->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(viewer->Buttons().size(), 4);
        // The skin leaves margins of 11 left, 20 top, 8 right and 38 bottom: 621×422 inside the
        // 640×480 window.
        QCOMPARE(viewer->Browser()->geometry(), QRect(11, 20, 640 - 11 - 8, 480 - 20 - 38));

        viewer->Follow("BOOK/CHAPTER 1/SEEDS.HTM");
        // In this skin, button 0 quits, 1 goes back, 2 goes forward and 3 opens the menu, as the
        // clicks below show.
        SkinButton* back = viewer->Buttons()[1];
        QCOMPARE(back->geometry(), QRect(10, 480 - 25, 11, 11));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        QTest::mouseClick(viewer->Buttons()[2], Qt::LeftButton);
        QCOMPARE(viewer->CurrentEntry(), std::string("BOOK\\CHAPTER 1\\SEEDS.HTM"));

        QTest::mouseClick(viewer->Buttons()[3], Qt::LeftButton);
        QTRY_VERIFY(viewer->Menu()->isVisible());
        QStringList items;
        for (QAction* action : viewer->Menu()->actions())
            if (!action->isSeparator())
                items << action->text();
        QCOMPARE(items, (QStringList{"Back", "Forward", "First page", "About", "Quit"}));
        // Index 2 counts separators too, and it lands on "First page", so no separator comes
        // before it.
        viewer->Menu()->actions()[2]->trigger();
        QCOMPARE(viewer->CurrentEntry(), std::string("INDEX.HTM"));
        viewer->Menu()->hide();

        // The frame is drawn from the skin picture: its top left corner
        // carries the picture's pixels, and the screenshot is kept.
        const QImage shot = viewer->grab().toImage();
        const QImage skin(QString(TB_SOURCE_DIR "/resources/pictures/stdskin.bmp"));
        // Pixel (2,2) lies in the frame, outside the browser, so it must match the skin picture.
        QCOMPARE(shot.pixelColor(2, 2), skin.pixelColor(2, 2));
        QVERIFY(shot.save(TB_BUILD_DIR "/vellumo_window.png"));

        QTest::mouseClick(viewer->Buttons()[0], Qt::LeftButton);
        QCOMPARE(recorder.questions, QStringList{"Really terminate Field notes"});
        QVERIFY(viewer->isVisible());
    }

    void movesAndResizesByTheSkinsMoverAndResizer() {
        Recorder recorder;
        auto viewer = Open(*skinned_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        const QPoint start = viewer->pos();
        // The press point lies in the top strip, inside the skin's mover; dragging by (30, 20)
        // moves the window by the same amount.
        QTest::mousePress(viewer.get(), Qt::LeftButton, {}, QPoint(100, 6));
        QTest::mouseMove(viewer.get(), QPoint(130, 26));
        QTest::mouseRelease(viewer.get(), Qt::LeftButton, {}, QPoint(130, 26));
        QCOMPARE(viewer->pos(), start + QPoint(30, 20));
        // The resizer sits 19 pixels in from the bottom right corner.
        const QPoint grip(640 - 15, 480 - 15);
        QTest::mousePress(viewer.get(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(viewer.get(), grip + QPoint(-100, -50));
        QTest::mouseRelease(viewer.get(), Qt::LeftButton, {}, grip + QPoint(-100, -50));
        // Dragging by (-100, -50) gives 540×430, and the browser is laid out again with the same
        // margins: 521×372.
        QCOMPARE(viewer->size(), QSize(540, 430));
        QCOMPARE(viewer->Browser()->geometry(), QRect(11, 20, 540 - 11 - 8, 430 - 20 - 38));
    }

    void showsLinkTitlesInTheHintBubble() {
        Recorder recorder;
        auto viewer = Open(*plain_, recorder);
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        auto* hints = viewer->findChild<HintPopup*>();
        QVERIFY(hints);
        const auto link = LinkPoint(viewer->Browser(), "BOOK/CHAPTER 1/SEEDS.HTM");
        QVERIFY(link);
        QTest::mouseMove(viewer->Browser()->viewport(), *link);
        QTRY_VERIFY(hints->isVisible());
        QCOMPARE(hints->Text(), QString("First chapter"));
        // Hints are drawn partly transparent.
        QCOMPARE(hints->windowOpacity(), 0.8);
        // Leaving the link hides the hint at once, so a plain QVERIFY is used without waiting.
        QTest::mouseMove(viewer->Browser()->viewport(), QPoint(300, 400));
        QVERIFY(!hints->isVisible());
    }

    void optionsDecideQuittingSelectionAndSounds() {
        testpub::Spec spec = BookSpec(false);
        spec.options.QuitOnAltF4 = 1;
        spec.options.AllowSelect = 0;
        spec.options.HintsEnabled = 0;
        spec.options.SoundEnabled = 1;
        spec.options.OverSoundOn = 1;
        spec.options.ClickSoundOn = 1;
        spec.strings[pkg::kHotspotOverSnd] = "SOUNDS\\OVER.WAV";
        // The click sound names an entry the package lacks, so only the over sound loads.
        spec.strings[pkg::kHotspotClickSnd] = "SOUNDS\\MISSING.WAV";
        spec.files.push_back({"SOUNDS\\OVER.WAV", Wav()});
        // A file the viewer cannot show, placed to check that it is neither run nor handed to the
        // desktop.
        spec.files.push_back({"PLUGIN\\EXT.DLL", "MZ never loaded"});
        testpub::Write(dir_ / "options.bin", testpub::Bytes(spec));
        const Publication publication = Publication::Open((dir_ / "options.bin").string());
        Recorder recorder;
        auto viewer = Open(publication, recorder);
        QVERIFY(viewer);
        QVERIFY(!(viewer->Browser()->textInteractionFlags() & Qt::TextSelectableByMouse));
        QVERIFY(!viewer->findChild<HintPopup*>());
        auto* sounds = viewer->findChild<LinkSounds*>();
        QVERIFY(sounds);
        QVERIFY(sounds->HasOver());
        QVERIFY(!sounds->HasClick());
        // A file the viewer cannot show is named, never handed elsewhere.
        viewer->Follow("PLUGIN/EXT.DLL");
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages[0].contains("PLUGIN\\EXT.DLL"));
        QVERIFY(recorder.opened.isEmpty());
        // Alt+F4 (a close request) quits at once.
        QVERIFY(viewer->close());
        QVERIFY(recorder.questions.isEmpty());
    }

    void damagedSkinFilesLeaveTheDefaultWindow() {
        // One byte changed inside the skin INI's and the skin picture's
        // streams.
        std::vector<std::uint8_t> bytes = testpub::Bytes(BookSpec(true));
        for (const char* name : {kSkinName, kSkinPicture}) {
            // The offsets are taken from skinned_, which was built from the same spec, so they
            // point at the same streams inside these new bytes. Each changed byte lies halfway
            // into the item's packed data.
            const TPakItem& item = skinned_->Items()[*skinned_->Find(name)];
            // XOR with 0x55 always changes the byte, whatever its value.
            bytes[skinned_->Reader().HeaderOffset() + skinned_->Reader().Header().DataStart +
                  item.Offset + item.PackedSize / 2] ^= 0x55;
        }
        testpub::Write(dir_ / "badskin.bin", bytes);
        const Publication publication = Publication::Open((dir_ / "badskin.bin").string());
        Recorder recorder;
        auto viewer = Open(publication, recorder);
        QVERIFY(viewer);
        // With both skin files unreadable, the viewer falls back to a framed window with the
        // default title and still shows the first page.
        QVERIFY(!viewer->DrawsSkinPicture());
        QCOMPARE(viewer->windowTitle(), QString("Vellumo"));
        QVERIFY(!(viewer->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(viewer->Browser()->toPlainText().contains("Welcome to the book."));
    }

    void missingFirstPageIsReported() {
        testpub::Spec spec = BookSpec(false);
        // The stored first-page path is lowercase with backslashes, and the message must quote it
        // as stored.
        spec.strings[pkg::kFirstShownPakPath] = "book\\gone.htm";
        testpub::Write(dir_ / "nofirst.bin", testpub::Bytes(spec));
        const Publication publication = Publication::Open((dir_ / "nofirst.bin").string());
        Recorder recorder;
        // Built by hand instead of through Open, because Open would return null and hide the
        // failure's message.
        ViewerWindow viewer(publication);
        viewer.SetPrompts(recorder.Prompts());
        QVERIFY(!viewer.ShowFirstPage());
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages[0].contains("book\\gone.htm"));
    }
};

// QTEST_MAIN creates the application and runs the private slots in order. The .moc include is
// needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ViewerWindowTest)
#include "viewer_window_test.moc"
