/*
 * The main reading window. It reads the skin and options from the publication, builds the menu,
 * the skin buttons or a plain reader bar, and the keyboard shortcuts. A clicked link goes through
 * Follow, which classifies it, resolves it against the current entry and hands it to a picture
 * window, the desktop or Navigate. Navigate records history and arms a page's meta refresh, while
 * GoBack, GoForward and refreshes call ShowPlace directly and add no history step. After the
 * window is shown, a worker thread builds the search index and hands it back on the window's
 * thread; closing saves the reading place.
 */
#include "viewer/viewer_window.h"

#include "viewer/hint_popup.h"
#include "viewer/link_sounds.h"
#include "viewer/link_target.h"
#include "viewer/page_browser.h"
#include "viewer/page_markup.h"
#include "viewer/page_style.h"
#include "viewer/page_taming.h"
#include "viewer/picture_window.h"
#include "viewer/reader_bar.h"
#include "viewer/reading_place.h"
#include "viewer/reader_texts.h"
#include "viewer/search_window.h"
#include "viewer/text_search.h"
#include "viewer/skin_frame.h"
#include "viewer/viewer_texts.h"

#include "model/printable_text.h"
#include "viewer/entry_limits.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <iostream>
#include <set>

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// When the widget reports no screen, the primary screen stands in, so callers always get a screen
// to measure.
QScreen* ScreenOf(const QWidget* widget) {
    QScreen* screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

// False on Qt's offscreen and minimal platforms, where no dialog box could be seen or answered.
bool ScreenForBoxes() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Bundles the four callbacks the window uses for every question and message, so the rest of the
// window never opens a dialog itself. Opening an address always goes to the desktop services, with
// or without a screen.
ViewerPrompts DesktopPrompts(QWidget* owner) {
    ViewerPrompts prompts;
    prompts.openExternal = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // Without a screen nobody could close a box and the program would
    // never end: messages go to stderr, questions get the safe answer.
    if (!ScreenForBoxes()) {
        // Answering no means quitting and external links are refused when no box can be shown.
        prompts.confirm = [](const QString&, const QString&) { return false; };
        prompts.inform = [](const QString&, const QString& text) {
            std::cerr << "vellumo: " << PrintableText(text.toStdString()) << '\n';
        };
        // An empty answer makes Find return at once.
        prompts.askText = [](const QString&, const QString&) { return QString(); };
        return prompts;
    }
    // Only OK counts as yes; closing the box or pressing Cancel counts as no.
    prompts.confirm = [owner](const QString& caption, const QString& text) {
        return QMessageBox::question(owner, caption, text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };
    prompts.inform = [owner](const QString& caption, const QString& text) {
        QMessageBox::information(owner, caption, text);
    };
    prompts.askText = [owner](const QString& caption, const QString& label) {
        return QInputDialog::getText(owner, caption, label);
    };
    return prompts;
}

// The reading-place file is derived from the publication's entries and its first shown page path,
// so each publication remembers its own place.
ViewerWindow::ViewerWindow(const Publication& publication, QWidget* parent)
    : QWidget(parent), publication_(publication), language_(publication.Options().ViewerLanguage),
      prompts_(DesktopPrompts(this)), browser_(new PageBrowser(this)),
      pageColours_(ProjectColours(publication.Options())), refreshTimer_(new QTimer(this)),
      placeFile_(ReadingPlaceFile(PublicationIdentity(publication.Items(),
                                                      publication.String(pkg::kFirstShownPakPath)))) {
    const TViewerOptions& options = publication_.Options();
    // The order matters: ReadSkin fills layout_ and skinPicture_ that ApplyWindowLook and
    // BuildSkinControls use, BuildReaderBar checks the skin buttons BuildSkinControls made, and
    // PlaceChildren runs last, once every child exists.
    ReadSkin();
    ApplyWindowLook();
    ApplyPageStyle(*browser_, options);
    // Pictures and style sheets a page names are read from the publication through LoadLinked,
    // resolved against the shown entry.
    browser_->SetResourceLoader([this](const QString& link) { return LoadLinked(link); });
    if (options.HintsEnabled) {
        hints_ = new HintPopup(HintStyleOf(options), this);
        browser_->SetHintPopup(hints_);
    }
    if (options.SoundEnabled) {
        // Gives null bytes when the sound is switched off or its entry cannot be found or read;
        // LinkSounds receives both sounds either way.
        const auto soundBytes = [this](bool on, pkg::ViewerString which) {
            return on ? BytesOrNull(Resolve(publication_.String(which)), viewer_limits::kSound)
                      : QByteArray();
        };
        sounds_ = new LinkSounds(soundBytes(options.OverSoundOn, pkg::kHotspotOverSnd),
                                 soundBytes(options.ClickSoundOn, pkg::kHotspotClickSnd), this);
        // Only the hover sound is wired here; the click sound is played by Follow.
        connect(browser_, &PageBrowser::linkEntered, sounds_, &LinkSounds::PlayOver);
    }
    // The raw link text goes to Follow, the same path skin commands and refreshes use.
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { Follow(url.toString()); });
    connect(browser_, &PageBrowser::backRequested, this, &ViewerWindow::GoBack);
    connect(browser_, &PageBrowser::menuRequested, this, &ViewerWindow::ShowMenu);
    // Each ArmRefresh restarts this one timer, so at most one refresh is pending; ShowPlace stops
    // it.
    refreshTimer_->setSingleShot(true);
    connect(refreshTimer_, &QTimer::timeout, this, &ViewerWindow::RunRefresh);
    BuildMenu();
    BuildSkinControls();
    BuildReaderBar();
    BuildShortcuts();
    PlaceChildren();
}

void ViewerWindow::BuildShortcuts() {
    // Takes either a member function or a lambda; each QShortcut is a child of the window and
    // lives as long as it does.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), &ViewerWindow::GoBack);
    shortcut(QKeySequence(Qt::Key_Backspace), &ViewerWindow::GoBack);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), &ViewerWindow::GoForward);
    // Find is offered only when the publication lets the reader select, matching the menu entry in
    // BuildMenu.
    if (publication_.Options().AllowSelect)
        shortcut(QKeySequence::Find, &ViewerWindow::Find);
    // A way out that needs no window manager and no visible button: the
    // window takes Esc, Ctrl+Q and Alt+F4 itself. Alt+F4 is a close
    // request (quitting at once when the publication says so); the others
    // ask first. The picture window keeps Esc for itself while it has the
    // keyboard.
    shortcut(QKeySequence(Qt::Key_Escape), &ViewerWindow::AskQuit);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &ViewerWindow::AskQuit);
    shortcut(QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    // The menu from the keyboard opens at the page's top left corner.
    const auto menuAtPage = [this] { ShowMenu(browser_->mapToGlobal(QPoint(8, 8))); };
    shortcut(QKeySequence(Qt::Key_Menu), menuAtPage);
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), menuAtPage);
}

// Must run after BuildSkinControls, since buttons_ is filled there; without a skin picture
// buttons_ stays empty and the bar is always made.
void ViewerWindow::BuildReaderBar() {
    // A skin that draws its own menu or exit button needs no other; every
    // other window (the manual skin, a skin picture without those buttons)
    // gets the plain row.
    for (const SkinButton* button : buttons_)
        if (button->Action() == skin::Command::AskExit || button->Action() == skin::Command::Menu)
            return;
    // The bar's four signals lead to the same slots as the menu and the shortcuts.
    bar_ = new ReaderBar(language_, this);
    connect(bar_, &ReaderBar::backClicked, this, &ViewerWindow::GoBack);
    connect(bar_, &ReaderBar::forwardClicked, this, &ViewerWindow::GoForward);
    connect(bar_, &ReaderBar::menuClicked, this, &ViewerWindow::ShowMenu);
    connect(bar_, &ReaderBar::quitClicked, this, &ViewerWindow::AskQuit);
}

// The menu is built once in BuildMenu and only popped up here.
void ViewerWindow::ShowMenu(const QPoint& at) {
    menu_->popup(at);
}

// Setting the flag first makes BuildSearchIndex return early; the join then waits for the worker,
// which reads publication_ and this window, before they go away.
ViewerWindow::~ViewerWindow() {
    stopIndexing_ = true;
    if (indexer_.joinable())
        indexer_.join();
}

// A thread that was ever started stays joinable until the destructor, so the index is built at
// most once per window, whether Present or SearchPublication asks first.
void ViewerWindow::StartIndexing() {
    if (indexer_.joinable())
        return;
    indexer_ = std::thread([this] {
        // Held as a shared, read-only index so the window and the search window can both keep it.
        auto index = std::make_shared<const SearchIndex>(BuildSearchIndex(publication_, stopIndexing_));
        // A stopped build is dropped instead of handed over as a partial index.
        if (stopIndexing_)
            return;
        // Handed over on the window's thread; dropped if the window is gone.
        QMetaObject::invokeMethod(this, [this, index] { TakeIndex(index); }, Qt::QueuedConnection);
    });
}

// Runs on the window's thread; an already open search window gets the index at once, and a later
// one gets it when SearchPublication creates it.
void ViewerWindow::TakeIndex(std::shared_ptr<const SearchIndex> index) {
    index_ = std::move(index);
    if (search_)
        search_->SetIndex(index_);
}

// The search window is made on first use and reused afterwards. index_ may still be null here;
// TakeIndex passes the index on when the build finishes.
SearchWindow* ViewerWindow::SearchPublication() {
    if (!search_) {
        search_ = new SearchWindow(language_, this);
        search_->SetIndex(index_);
        connect(search_, &SearchWindow::openRequested, this,
                [this](const QString& entry, const QString& word) {
                    // The word comes as written in the text, so it can be found again in the shown
                    // page.
                    OpenAt(entry.toStdString(), word);
                });
    }
    StartIndexing();
    search_->show();
    search_->raise();
    search_->Query()->setFocus();
    return search_;
}

// Only a different entry is navigated to, so opening a hit on the shown page adds no history step;
// a failed navigation ends here.
void ViewerWindow::OpenAt(const std::string& entry, const QString& word) {
    if (entry != currentEntry_ && !Navigate({entry, {}, 0}))
        return;
    // The first match in the whole document with default flags, which ignore case but not accents.
    const QTextCursor hit = browser_->document()->find(word);
    if (hit.isNull())
        return;
    // Marked with an extra selection, which shows whether or not the
    // publication lets the reader select.
    QTextEdit::ExtraSelection mark;
    mark.cursor = hit;
    mark.format.setBackground(QColor(255, 230, 0));
    mark.format.setForeground(Qt::black);
    browser_->setExtraSelections({mark});
    // The cursor is collapsed to the hit's end, so nothing is selected, yet the view still scrolls
    // to it.
    QTextCursor at(hit);
    at.clearSelection();
    browser_->setTextCursor(at);
    browser_->ensureCursorVisible();
}

void ViewerWindow::ReadSkin() {
    // The band of this screen names the skin INI; an empty name falls back
    // to the nearest band that has one.
    const QSize screen = ScreenOf(this)->size();
    const int band = skin::ResolutionBand(screen.width(), screen.height());
    std::string iniName;
    // Bands are tried outward, the lower one first at each distance. For band 2 the order is 2, 1,
    // 3, 0; for band 0 it is 0, 1, 2, 3. The four INI names are consecutive string ids starting at
    // kSkinIniUpTo800.
    for (int distance = 0; distance < 4 && iniName.empty(); ++distance)
        for (int candidate : {band - distance, band + distance})
            if (iniName.empty() && candidate >= 0 && candidate < 4)
                iniName = publication_.String(
                    static_cast<pkg::ViewerString>(pkg::kSkinIniUpTo800 + candidate));
    // A missing or damaged skin INI leaves the default window.
    const QByteArray ini =
        iniName.empty() ? QByteArray() : BytesOrNull(Resolve(iniName), viewer_limits::kSkinIni);
    // layout_ is replaced only when the INI could be read; otherwise it keeps its default.
    if (!ini.isNull())
        layout_ = skin::ReadLayout(ini.toStdString());
    // A layout that draws no picture leaves skinPicture_ null, which turns off skin buttons, skin
    // painting and dragging by the mover or resizer.
    if (!layout_.DrawsPicture())
        return;
    skinPicture_ = QImage::fromData(BytesOrNull(Resolve(layout_.picture), viewer_limits::kLinked));
    // Without its picture a frameless skin would leave the reader with no
    // way to move or close the window: fall back to the desktop's frame.
    if (skinPicture_.isNull() && layout_.window.border == skin::Border::None &&
        !layout_.window.fullScreen)
        layout_.window.border = skin::Border::Normal;
}

// Full screen always means no frame. A tiny border keeps the title and the close and minimise
// buttons, without a maximise button.
void ViewerWindow::ApplyWindowLook() {
    const skin::WindowLook& look = layout_.window;
    Qt::WindowFlags flags = Qt::Window;
    if (look.border == skin::Border::None || look.fullScreen)
        flags |= Qt::FramelessWindowHint;
    else if (look.border == skin::Border::Tiny)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint;
    if (look.stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Set in the constructor, before the window is first shown.
    setWindowFlags(flags);
    // The skin may ask for another screen mode; changing the desktop's
    // resolution is not done (it would upset every other window).
    setMinimumSize(look.minWidth, look.minHeight);
    const QRect available = ScreenOf(this)->availableGeometry();
    // Start sizes are resolved against the free area of the screen and never fall below the skin's
    // minimum.
    const QSize start(
        std::max(skin::Resolve(look.startWidth, available.width()), look.minWidth),
        std::max(skin::Resolve(look.startHeight, available.height()), look.minHeight));
    resize(start);
    // Centred in the free area: with a 1280×800 area at the origin and an 800×600 start, the top
    // left lands at (239, 99).
    move(available.center() - QPoint(start.width() / 2, start.height() / 2));
    UpdateTitles();
}

void ViewerWindow::BuildSkinControls() {
    if (skinPicture_.isNull())
        return;
    // Each button runs its command with the point just under its own lower left corner, where the
    // menu then opens.
    for (const skin::Button& spec : layout_.buttons) {
        auto* button = new SkinButton(spec, skinPicture_, this);
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            RunCommand(button->Action(), button->mapToGlobal(QPoint(0, button->height())));
        });
        buttons_.append(button);
    }
    if (layout_.showProgress) {
        progress_ = new QProgressBar(this);
        progress_->setTextVisible(false);
        progress_->setRange(0, 100);
        progress_->setStyleSheet(QStringLiteral("QProgressBar { background: %1; border: none; }")
                                     .arg(ToQColor(layout_.progress.back).name()));
        // Shown from the start unless the skin wants it only while a page loads; ShowPlace shows
        // and hides it around each load.
        progress_->setVisible(!layout_.progress.onlyWhenWorking);
    }
}

void ViewerWindow::BuildMenu() {
    menu_ = new QMenu(this);
    menu_->addAction(Q(ViewerString(ViewerText::Back, language_)), this, &ViewerWindow::GoBack);
    menu_->addAction(Q(ViewerString(ViewerText::Forward, language_)), this,
                     &ViewerWindow::GoForward);
    menu_->addAction(Q(ViewerString(ViewerText::FirstPage, language_)), this,
                     [this] { ShowFirstPage(); });
    // Find is listed only when the publication lets the reader select, like its shortcut.
    if (publication_.Options().AllowSelect)
        menu_->addAction(Q(ViewerString(ViewerText::Find, language_)), this, &ViewerWindow::Find);
    menu_->addAction(QString::fromUtf8(Choose(reader_text::kSearchPublication, language_)), this,
                     &ViewerWindow::SearchPublication);
    menu_->addSeparator();
    // The version string is put into the About text's "%1".
    menu_->addAction(Q(ViewerString(ViewerText::About, language_)), this, [this] {
        prompts_.inform(
            Q(ViewerString(ViewerText::About, language_)),
            Q(ViewerString(ViewerText::AboutText, language_)).arg(QStringLiteral(VELLUMO_VERSION)));
    });
    menu_->addAction(Q(ViewerString(ViewerText::Quit, language_)), this, &ViewerWindow::AskQuit);
}

// Runs from the constructor and on every resize.
void ViewerWindow::PlaceChildren() {
    const int w = width(), h = height();
    // The bar takes a strip at the top; the page fills the rest as the
    // skin places it.
    const int barHeight = bar_ ? bar_->sizeHint().height() : 0;
    if (bar_)
        bar_->setGeometry(0, 0, w, barHeight);
    browser_->setGeometry(
        ToQRect(skin::Place(layout_.htmlView, w, h - barHeight)).translated(0, barHeight));
    for (SkinButton* button : buttons_)
        button->setGeometry(ToQRect(skin::Place(button->Spec().at, w, h)));
    if (progress_)
        progress_->setGeometry(ToQRect(skin::Place(layout_.progress.at, w, h)));
}

// Only the menu command uses the point; None does nothing.
void ViewerWindow::RunCommand(skin::Command command, const QPoint& at) {
    switch (command) {
    case skin::Command::AskExit:
        AskQuit();
        break;
    case skin::Command::Back:
        GoBack();
        break;
    case skin::Command::Forward:
        GoForward();
        break;
    case skin::Command::Menu:
        ShowMenu(at);
        break;
    case skin::Command::None:
        break;
    }
}

void ViewerWindow::Present() {
    if (layout_.window.fullScreen)
        showFullScreen();
    else
        show();
    // Once the first page is up, the index builds beside the reader.
    QTimer::singleShot(0, this, &ViewerWindow::StartIndexing);
}

// The candidate names derived from the link and the shown entry are tried in order, and the first
// found wins, so the same relative link can resolve differently on different pages.
std::optional<std::size_t> ViewerWindow::Resolve(const std::string& path) const {
    for (const std::string& name : CandidateNames(path, currentEntry_))
        if (auto index = publication_.Find(name))
            return index;
    return std::nullopt;
}

// Errors from Publication::Read pass through as exceptions; BytesOrNull and ShowPlace catch them.
QByteArray ViewerWindow::EntryBytes(std::size_t index, std::size_t limit) const {
    const std::vector<std::uint8_t> bytes = publication_.Read(index, limit);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Only links to entries of the publication load anything; any other link gives empty bytes, so the
// page draws nothing from outside.
QByteArray ViewerWindow::LoadLinked(const QString& link) const {
    const LinkTarget target = ClassifyLink(link.toStdString());
    if (target.kind != LinkKind::Entry)
        return {};
    // A damaged picture or style sheet shows as missing; the page itself
    // still opens.
    return BytesOrNull(Resolve(target.path), viewer_limits::kLinked);
}

// Turns both a missing index and any std::exception from reading into a null QByteArray, so
// callers only test isNull.
QByteArray ViewerWindow::BytesOrNull(std::optional<std::size_t> index, std::size_t limit) const {
    if (!index)
        return {};
    try {
        return EntryBytes(*index, limit);
    } catch (const std::exception&) {
        return {};
    }
}

// The message names the path recorded in the publication, while the lookup uses FirstPageName.
// False when the page is missing or could not be shown.
bool ViewerWindow::ShowFirstPage() {
    const std::string recorded = publication_.String(pkg::kFirstShownPakPath);
    const std::string name = publication_.FirstPageName();
    if (!publication_.Find(name)) {
        Inform(Q(ViewerString(ViewerText::MissingEntry, language_)).arg(Q(recorded)));
        return false;
    }
    return Navigate({name, {}, 0});
}

void ViewerWindow::Follow(const QString& href) {
    const LinkTarget target = ClassifyLink(href.toStdString());
    // Script links are ignored silently and play no click sound; every other link plays it first.
    if (target.kind == LinkKind::Script)
        return;
    if (sounds_)
        sounds_->PlayClick();
    switch (target.kind) {
    case LinkKind::External: {
        const QUrl url(Q(target.url));
        if (publication_.Options().ConfirmExternal &&
            !prompts_.confirm(
                Q(ViewerString(ViewerText::Question, language_)),
                Q(ViewerString(ViewerText::ExternalConfirm, language_)).arg(url.toString())))
            return;
        prompts_.openExternal(url);
        return;
    }
    case LinkKind::Refused:
        Inform(Q(ViewerString(ViewerText::RefusedLink, language_)).arg(Q(target.url)));
        return;
    case LinkKind::Anchor:
        // A jump within the page stores the current scroll and adds a history step without
        // reloading the page.
        history_.SetCurrentScroll(browser_->verticalScrollBar()->value());
        history_.Visit({currentEntry_, target.fragment, 0});
        browser_->scrollToAnchor(Q(target.fragment));
        return;
    default:
        break;
    }
    // Resolved against the shown entry, as LoadLinked does.
    const auto index = Resolve(target.path);
    if (!index) {
        Inform(Q(ViewerString(ViewerText::MissingEntry, language_)).arg(Q(target.path)));
        return;
    }
    const std::string& name = publication_.Items()[*index].Name;
    switch (KindOfEntry(*index)) {
    case EntryKind::Picture:
        ShowPicture(*index);
        return;
    case EntryKind::Other:
        OpenOutside(*index);
        return;
    case EntryKind::Runnable:
        Inform(Q(ViewerString(ViewerText::NotShowable, language_)).arg(Q(name)));
        return;
    case EntryKind::Page:
    case EntryKind::Text:
        // A fragment in the link is passed on; otherwise the page opens at its top.
        Navigate({name, target.fragment, 0});
        return;
    }
}

// The scroll is read before ShowPlace replaces the content and is stored for the place being left;
// a failed ShowPlace leaves the history unchanged.
bool ViewerWindow::Navigate(const HistoryPlace& place) {
    const int scroll = browser_->verticalScrollBar()->value();
    if (!ShowPlace(place))
        return false;
    history_.SetCurrentScroll(scroll);
    history_.Visit(place);
    // Only a newly visited page moves on by itself: going back to it lets
    // the reader stay.
    if (shownRefresh_)
        ArmRefresh(*shownRefresh_);
    return true;
}

// Shows a place without touching history. Read errors and missing entries are reported before any
// state changes, so a failed call leaves the current page, its refresh and its marks as they were.
bool ViewerWindow::ShowPlace(const HistoryPlace& place) {
    const auto index = publication_.Find(place.entry);
    QByteArray bytes;
    try {
        if (index)
            bytes = EntryBytes(*index, viewer_limits::kPage);
    } catch (const std::exception& error) {
        Inform(Q(publication_.Path() + ": " + place.entry + ": " + error.what()));
        return false;
    }
    if (!index) {
        Inform(Q(ViewerString(ViewerText::MissingEntry, language_)).arg(Q(place.entry)));
        return false;
    }
    if (progress_)
        progress_->setVisible(true);
    // Any refresh of the page being left is cancelled, and the marks of an earlier search hit are
    // cleared.
    refreshTimer_->stop();
    browser_->setExtraSelections({});
    // Set before the page is shown, because ColourVisitedLinks and Resolve work relative to the
    // current entry.
    currentEntry_ = place.entry;
    const std::string head = bytes.first(std::min<qsizetype>(bytes.size(), kSniffBytes)).toStdString();
    // Decided again from the name and the first bytes; every kind other than text is shown as a
    // page.
    if (KindOf(place.entry, head) == EntryKind::Text)
        ShowText(bytes);
    else
        ShowPage(bytes, place.entry);

    // A fragment takes precedence over a stored scroll position.
    if (!place.fragment.empty())
        browser_->scrollToAnchor(Q(place.fragment));
    else
        browser_->verticalScrollBar()->setValue(place.scroll);
    // Before the window is shown the page has no height to scroll in: the
    // place is taken once it has.
    pendingScroll_ = browser_->verticalScrollBar()->value() != place.scroll ? place.scroll : -1;
    if (progress_) {
        progress_->setValue(100);
        progress_->setVisible(!layout_.progress.onlyWhenWorking);
    }
    UpdateTitles();
    return true;
}

// The current scroll is stored first, so going forward again returns to it. ShowPlace adds no step
// and arms no refresh; at the start of history nothing happens.
void ViewerWindow::GoBack() {
    history_.SetCurrentScroll(browser_->verticalScrollBar()->value());
    if (const auto place = history_.Back())
        ShowPlace(*place);
}

void ViewerWindow::GoForward() {
    history_.SetCurrentScroll(browser_->verticalScrollBar()->value());
    if (const auto place = history_.Forward())
        ShowPlace(*place);
}

// Only one picture window is open at a time: the previous one is closed before the next opens. A
// non-empty scroll-info text of the publication is shown before each picture.
void ViewerWindow::ShowPicture(std::size_t index) {
    const std::string& name = publication_.Items()[index].Name;
    const QImage image = QImage::fromData(BytesOrNull(index, viewer_limits::kLinked));
    if (image.isNull()) {
        Inform(Q(ViewerString(ViewerText::NotShowable, language_)).arg(Q(name)));
        return;
    }
    const std::string& info = publication_.String(pkg::kScrollInfo);
    if (!info.empty())
        prompts_.inform(Q(ViewerString(ViewerText::Information, language_)), Q(info));
    if (picture_)
        picture_->close();
    picture_ = new PictureWindow(
        image, Q(ViewerString(ViewerText::PictureTitle, language_)).arg(Q(name)), this);
    picture_->show();
}

// Walks every text fragment of the shown page. Only anchors in the default link colour whose
// targets resolve to entries already visited are recoloured; merging the format keeps the rest of
// each fragment's look.
void ViewerWindow::ColourVisitedLinks() {
    // The page's own link colours stay; only links drawn in the default
    // link colour turn to the visited colour.
    const QColor linkColour(Q(pageColours_.link));
    const QColor visitedColour(Q(pageColours_.visited));
    QTextDocument* document = browser_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.foreground().color() != linkColour)
                continue;
            const LinkTarget target = ClassifyLink(format.anchorHref().toStdString());
            const auto index = target.kind == LinkKind::Entry ? Resolve(target.path) : std::nullopt;
            if (!index || !history_.WasVisited(publication_.Items()[*index].Name))
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            QTextCharFormat visited;
            visited.setForeground(visitedColour);
            cursor.mergeCharFormat(visited);
        }
    }
}

// The page's own title is used only when the skin asks for it and the page has one; otherwise the
// skin's caption is used.
QString ViewerWindow::ShownTitle() const {
    const QString title = browser_->documentTitle().trimmed();
    if (layout_.textToDocTitle && !title.isEmpty())
        return title;
    return Q(layout_.window.caption);
}

void ViewerWindow::UpdateTitles() {
    setWindowTitle(ShownTitle());
    // A repaint, since the skin may draw the title itself.
    update();
}

// Every error message goes out under the Error caption.
void ViewerWindow::Inform(const QString& text) const {
    prompts_.inform(Q(ViewerString(ViewerText::Error, language_)), text);
}

// quitting_ is set before close so closeEvent does not ask a second time. With no exit word in the
// publication, "Vellumo" is used.
void ViewerWindow::AskQuit() {
    const std::string& word = publication_.String(pkg::kExitAsk);
    if (prompts_.confirm(Q(ViewerString(ViewerText::Question, language_)),
                         Q(QuitQuestion(word.empty() ? "Vellumo" : word, language_)))) {
        quitting_ = true;
        close();
    }
}

// An empty answer, from Cancel or from having no screen, does nothing.
void ViewerWindow::Find() {
    const QString text = prompts_.askText(Q(ViewerString(ViewerText::Find, language_)),
                                          Q(ViewerString(ViewerText::FindPrompt, language_)));
    if (text.isEmpty())
        return;
    // From the selection on, then once more from the top.
    if (browser_->find(text))
        return;
    browser_->moveCursor(QTextCursor::Start);
    if (!browser_->find(text))
        prompts_.inform(Q(ViewerString(ViewerText::Find, language_)),
                        Q(ViewerString(ViewerText::NotFound, language_)));
}

// Any close, from Alt+F4 or the window manager, asks first unless the publication quits on Alt+F4
// or AskQuit has already asked. The reading place is saved only when an entry is shown.
void ViewerWindow::closeEvent(QCloseEvent* event) {
    const std::string& word = publication_.String(pkg::kExitAsk);
    const bool leaving = quitting_ || publication_.Options().QuitOnAltF4 ||
                         prompts_.confirm(Q(ViewerString(ViewerText::Question, language_)),
                                          Q(QuitQuestion(word.empty() ? "Vellumo" : word, language_)));
    if (!leaving) {
        event->ignore();
        return;
    }
    if (!currentEntry_.empty())
        SaveReadingPlace(placeFile_, {currentEntry_, browser_->verticalScrollBar()->value()});
    event->accept();
}

// Draws only with a skin picture. The active state is passed, so the frame and its text can look
// different when the window loses focus; changeEvent repaints on each change.
void ViewerWindow::paintEvent(QPaintEvent*) {
    if (skinPicture_.isNull())
        return;
    QPainter painter(this);
    const bool active = isActiveWindow();
    PaintSkinFrame(painter, layout_, skinPicture_, size(), active);
    if (layout_.showSkinText)
        PaintSkinText(painter, layout_, size(), active, ShownTitle());
}

void ViewerWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pendingScroll_ < 0)
        return;
    // Deferred until after layout. pendingScroll_ is read when the timer fires, so a place shown
    // in between wins.
    QTimer::singleShot(0, this, [this] {
        if (pendingScroll_ >= 0)
            browser_->verticalScrollBar()->setValue(pendingScroll_);
        pendingScroll_ = -1;
    });
}

// The children follow every size change, the skin's relative places included.
void ViewerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceChildren();
}

void ViewerWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}

// Only with a skin, the left button, and a press inside the mover or resizer rectangles; every
// other press is handled as usual.
void ViewerWindow::mousePressEvent(QMouseEvent* event) {
    if (skinPicture_.isNull() || event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const bool onResizer = layout_.allowResizer &&
                           ToQRect(skin::Place(layout_.resizer, width(), height())).contains(at);
    const bool onMover =
        layout_.allowMover && ToQRect(skin::Place(layout_.mover, width(), height())).contains(at);
    if (!onResizer && !onMover)
        return QWidget::mousePressEvent(event);
    // The desktop moves and resizes windows best itself; where it cannot
    // (no window manager), the window follows the mouse.
    QWindow* handle = windowHandle();
    // The resizer acts as the bottom right corner. A successful system move or resize takes over,
    // and no manual drag starts.
    if (handle && (onResizer ? handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge)
                             : handle->startSystemMove()))
        return;
    // The press point and the window's geometry are kept, and each move is measured from them.
    drag_ = onResizer ? Drag::Resize : Drag::Move;
    dragStart_ = event->globalPosition().toPoint();
    dragGeometry_ = geometry();
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event) {
    // Measured from the press: pressed at (100, 100) and now at (130, 90), the window moves by
    // (30, −10) from where it started. Resizing stays at or above the minimum size set in
    // ApplyWindowLook.
    const QPoint delta = event->globalPosition().toPoint() - dragStart_;
    if (drag_ == Drag::Move)
        move(dragGeometry_.topLeft() + delta);
    else if (drag_ == Drag::Resize)
        resize(dragGeometry_.size() + QSize(delta.x(), delta.y()));
    else
        QWidget::mouseMoveEvent(event);
}

void ViewerWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends a manual drag, and later moves go to the widget as usual.
    drag_ = Drag::None;
    QWidget::mouseReleaseEvent(event);
}
