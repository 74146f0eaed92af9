// The viewer window's handling of entries by kind: pages with their
// refresh and colours, plain text, and entries handed to the desktop.
#include "viewer/viewer_window.h"

#include "viewer/entry_limits.h"
#include "viewer/link_target.h"
#include "viewer/page_browser.h"
#include "viewer/page_markup.h"
#include "viewer/page_style.h"
#include "viewer/page_taming.h"
#include "viewer/reader_texts.h"
#include "viewer/reading_place.h"
#include "viewer/viewer_texts.h"

#include <QFile>
#include <QFontDatabase>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// A text entry is shown up to this many bytes: a page view holding tens
// of megabytes of text would take the machine's memory and minutes to lay
// out, and nobody reads that on screen.
constexpr qsizetype kLongestShownText = 1024 * 1024;
// The shortest wait of a refresh on a page that a refresh itself brought:
// a page refreshing to itself (or two pages to each other) with no delay
// would otherwise spin.
constexpr int kShortestChainedRefreshMs = 1000;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string HeadOf(const QByteArray& bytes) {
    return bytes.first(std::min<qsizetype>(bytes.size(), kSniffBytes)).toStdString();
}

// The first `limit` bytes, not splitting a UTF-8 sequence.
QByteArray Beginning(const QByteArray& bytes, qsizetype limit) {
    if (bytes.size() <= limit)
        return bytes;
    qsizetype end = limit;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.first(end);
}

// Text files are UTF-8 or, older ones, in the Central European Windows
// code page the authoring tool's users wrote them in.
QString DecodedText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows("windows-1250");
    return windows.isValid() ? QString(windows.decode(bytes)) : QString::fromLatin1(bytes);
}

QString PageText(const QByteArray& bytes) {
    // Pages may name their own character set; unnamed ones are UTF-8,
    // the form the authoring tool keeps its texts in.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

// A file name for the desktop: the entry's last step, with nothing that
// could leave the folder or hide the file.
QString OutsideFileName(const std::string& entryName) {
    const std::size_t slash = entryName.rfind('\\');
    QString name = Q(slash == std::string::npos ? entryName : entryName.substr(slash + 1));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}

} // namespace

EntryKind ViewerWindow::KindOfEntry(std::size_t index) const {
    const std::string& name = publication_.Items()[index].Name;
    if (KindKnownByName(name))
        return KindOf(name, {});
    return KindOf(name, HeadOf(BytesOrNull(index, viewer_limits::kPage)));
}

void ViewerWindow::UseTextColour() {
    // Text a page leaves uncoloured is drawn in the view's text colour.
    const QColor colour(Q(pageColours_.text));
    QPalette palette = browser_->palette();
    palette.setColor(QPalette::Text,
                     colour.isValid() ? colour : ColourOf(publication_.Options().FontColor));
    browser_->setPalette(palette);
}

void ViewerWindow::ShowPage(const QByteArray& bytes, const std::string& entry) {
    const std::string html = bytes.toStdString();
    const TamedPage page = TamePage(WithStyleSheetTypes(html));
    if (page.tooHeavy) {
        ShowText(bytes);
        Inform(Q(ViewerString(ViewerText::TooHeavy, language_)).arg(Q(entry)));
        return;
    }
    shownRefresh_ = FindMetaRefresh(html);
    pageColours_ = Overlaid(ProjectColours(publication_.Options()), BodyColours(html));
    UseTextColour();
    browser_->document()->setDefaultStyleSheet(Q(DefaultStyleSheet(pageColours_)));
    browser_->setHtml(PageText(QByteArray::fromStdString(page.html)));
    ColourVisitedLinks();
}

void ViewerWindow::ShowText(const QByteArray& bytes) {
    shownRefresh_.reset();
    pageColours_ = ProjectColours(publication_.Options());
    UseTextColour();
    QString text = DecodedText(Beginning(bytes, kLongestShownText));
    if (bytes.size() > kLongestShownText)
        text += QString::fromUtf8(Choose(reader_text::kTextCut, language_));
    // A fresh document and an explicit format: text typed into the view
    // would otherwise take the format under the cursor, which after a
    // click is the link's.
    browser_->clear();
    QTextCursor cursor(browser_->document());
    QTextCharFormat format;
    format.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    cursor.insertText(text, format);
    browser_->moveCursor(QTextCursor::Start);
}

void ViewerWindow::OpenOutside(std::size_t index) {
    const std::string& name = publication_.Items()[index].Name;
    if (publication_.Options().ConfirmExternal &&
        !prompts_.confirm(Q(ViewerString(ViewerText::Question, language_)),
                          QString::fromUtf8(Choose(reader_text::kOpenOutside, language_))
                              .arg(Q(name))))
        return;
    const QString failed = QString::fromUtf8(Choose(reader_text::kNotOpened, language_)).arg(Q(name));
    const QByteArray bytes = BytesOrNull(index, viewer_limits::kHandedOut);
    if (!outsideDir_)
        outsideDir_ = std::make_unique<QTemporaryDir>();
    if (bytes.isNull() || !outsideDir_->isValid()) {
        Inform(failed);
        return;
    }
    QFile file(outsideDir_->filePath(OutsideFileName(name)));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Readable by the reader only, and never executable.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!written || !prompts_.openExternal(QUrl::fromLocalFile(file.fileName())))
        Inform(failed);
}

bool ViewerWindow::ShowStartPage() {
    // The remembered page, when it is still a page of this publication.
    if (const auto place = LoadReadingPlace(placeFile_)) {
        const auto index = publication_.Find(place->entry);
        if (index && (KindOfEntry(*index) == EntryKind::Page ||
                      KindOfEntry(*index) == EntryKind::Text) &&
            Navigate({place->entry, {}, place->scroll}))
            return true;
    }
    return ShowFirstPage();
}

void ViewerWindow::ArmRefresh(const MetaRefresh& refresh) {
    refreshUrl_ = refresh.url;
    int wait = refresh.seconds * 1000;
    if (refreshing_)
        wait = std::max(wait, kShortestChainedRefreshMs);
    refreshTimer_->start(wait);
}

int ViewerWindow::PendingRefreshMs() const {
    return refreshTimer_->isActive() ? refreshTimer_->interval() : -1;
}

void ViewerWindow::RunRefresh() {
    refreshing_ = true;
    const LinkTarget target = ClassifyLink(refreshUrl_);
    const bool toItself =
        target.kind == LinkKind::Anchor || (target.kind == LinkKind::Entry && Resolve(target.path) &&
                                            publication_.Items()[*Resolve(target.path)].Name ==
                                                currentEntry_);
    if (toItself) {
        // The same page again: shown anew, not another step of history.
        if (ShowPlace({currentEntry_, target.fragment, browser_->verticalScrollBar()->value()}) &&
            shownRefresh_)
            ArmRefresh(*shownRefresh_);
    } else {
        Follow(Q(refreshUrl_));
    }
    refreshing_ = false;
}
