// The small publication the viewer's window tests read, the prompts they
// record and the look-ups into a shown page they share.
#pragma once

#include "builder/skin_ini.h"
#include "link_point.h"
#include "package/publication.h"
#include "test_publication.h"
#include "ui_shots.h"
#include "viewer/hint_popup.h"
#include "viewer/link_sounds.h"
#include "viewer/page_browser.h"
#include "viewer/picture_window.h"
#include "viewer/reader_bar.h"
#include "viewer/search_window.h"
#include "viewer/skin_frame.h"
#include "viewer/viewer_language.h"
#include "viewer/viewer_window.h"
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>
#include <QTranslator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <optional>

namespace viewer_fixture {

// Encodes a solid image of w by h pixels as PNG bytes in memory and hands them back as a
// std::string, so a picture can sit in the publication's file list like any text file; BookSpec
// uses it for a 40 by 30 logo and a 1500 by 1200 picture.
inline std::string Png(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before QImage::save can write through it into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

inline std::string Lines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "<p>Line " + std::to_string(i) + "</p>";
    return lines;
}

// A short silent sound in the RIFF WAVE form.
inline std::string Wav() {
    // At 8000 samples a second, 800 one-byte samples last a tenth of a second.
    const std::uint32_t samples = 800;
    std::string wav = "RIFF";
    // RIFF numbers are little-endian, so the lowest byte goes first: 8000, which is 0x1F40, is
    // written as 0x40, 0x1F, 0, 0.
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&](std::uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk with its header
    // (8 + 16) and the data header (8) make 36, plus the 800 sample bytes, giving 836.
    u32(36 + samples);
    wav += "WAVEfmt ";
    // The fmt chunk is 16 bytes long: PCM format 1, one channel, 8000 samples a second, a byte
    // rate of 8000 (8000 × 1 channel × 1 byte), a block of 1 byte and 8 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav += "data";
    u32(samples);
    // Unsigned 8-bit PCM is centred on 0x80, so every sample is silence.
    wav += std::string(samples, static_cast<char>(0x80));
    return wav;
}

// The generated skin INI of a project with the given window settings.
inline std::string SkinIni(bool standardSkin, const std::string& pictureName) {
    // ResetProject runs first so that every window setting not assigned here keeps its reset
    // value; GenerateSkinIni then leaves its text in project.Window.GenIniText.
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

// Both names use backslashes, as the package paths in spec.files do; kSkinName is stored as a file
// and also put in every skin band string.
inline constexpr char kSkinName[] = "VELLUMO\\SKIN_INI\\USER_SKIN_1.INI";
inline constexpr char kSkinPicture[] = "VELLUMO\\SKIN_INI\\USER_SKIN_1.BMP";

// Builds on the default spec with fixed viewer options, a set of pages and the skin INI;
// standardSkin chooses the kind of skin the INI describes.
inline testpub::Spec BookSpec(bool standardSkin) {
    testpub::Spec spec = testpub::DefaultSpec();
    spec.options.ViewerLanguage = 1;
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
    // Every band index from kSkinIniUpTo800 through kSkinIniAbove1152 gets the same INI, so any
    // screen size leads to the one skin.
    for (std::size_t band = pkg::kSkinIniUpTo800; band <= pkg::kSkinIniAbove1152; ++band)
        spec.strings[band] = kSkinName;
    // START.HTM redirects to index.htm, LOOP.HTM refreshes itself, TOGONE.HTM and INDEX.HTM point
    // at GONE.HTM, which is not among these files, and TOWEB.HTM goes to the web.
    spec.files = {
        {"START.HTM", "<html><head><meta http-equiv=\"refresh\" content=\"0; url=index.htm\">"
                      "</head><body>Opening...</body></html>"},
        {"LOOP.HTM", "<html><head><meta http-equiv=\"refresh\" content=\"0\"></head>"
                     "<body>Again</body></html>"},
        {"TOGONE.HTM", "<meta http-equiv=\"refresh\" content=\"0; url=gone.htm\">Soon gone"},
        {"TOWEB.HTM", "<meta http-equiv=\"refresh\" content=\"0; url=http://example.org/\">"},
        {"NOTES.TXT", "<b>Not bold</b> & not a link\nSecond line"},
        {"README", "Plain words with no extension.\n"},
        {"DOCS\\REPORT.PDF", "%PDF-1.4 a report"},
        {"BOOK\\PODZIM.HTM", "<html><head><title>Podzim</title></head><body>" + Lines(80) +
                                  "<p>Na podzim padá žluté listí z javorů.</p></body></html>"},
        {"COLOURS.HTM",
         "<html><head><style>a.own { color: #0000fe; }</style></head>"
         "<body text=\"#333333\" link=\"#00aa00\"><p><a name=\"roots\">Roots</a> "
         "<a href=\"README\">Body link</a> <a href=\"INDEX.HTM\">Seen</a> <a class=\"own\" href=\"NOTES.TXT\">Own</a>"
         "</p></body></html>"},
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
    // The skin picture is read from the source tree and added only for the standard skin.
    if (standardSkin) {
        const auto bmp = testpub::ReadFile(TB_SOURCE_DIR "/resources/pictures/stdskin.bmp");
        spec.files.push_back({kSkinPicture, std::string(bmp.begin(), bmp.end())});
    }
    return spec;
}

// The prompts, recorded; questions get the prepared answer.
struct Recorder {
    // Every confirm question is answered with answer, and every askText gets typed.
    bool answer = false;
    QStringList questions;
    QStringList messages;
    QList<QUrl> opened;
    QString typed;

    // The lambdas capture this, so the Recorder has to outlive the ViewerPrompts it returns.
    // openExternal records the URL and always reports success.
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
        p.askText = [this](const QString&, const QString&) { return typed; };
        return p;
    }
};

// The format of the first fragment holding `text`.
inline QTextCharFormat FormatOf(PageBrowser* browser, const QString& text) {
    // Walks the blocks and their fragments in document order and returns the format of the first
    // match, or a default format when none matches. A fragment is a run with one format, so text
    // split across two formats is not found.
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    return {};
}

// True as soon as any fragment in the page carries an anchor format.
inline bool HasAnchor(PageBrowser* browser) {
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                return true;
    return false;
}

// Keeps the menu's order and leaves out separators.
inline QStringList MenuTexts(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text();
    return items;
}

// The href must match exactly as stored in the document; when no fragment matches, an invalid
// QColor comes back.
inline QColor LinkColour(PageBrowser* browser, const QString& href) {
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href)
                return it.fragment().charFormat().foreground().color();
    return {};
}

} // namespace viewer_fixture
