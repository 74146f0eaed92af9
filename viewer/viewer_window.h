// The viewer's window: the skin (a plain window or one framed by a skin
// picture), the page view and the reader's navigation through the
// publication.
#pragma once

#include "package/publication.h"
#include "viewer/entry_kind.h"
#include "viewer/navigation_history.h"
#include "viewer/page_meta.h"
#include "viewer/picture_window.h"
#include "viewer/skin_layout.h"

#include <QPointer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

class HintPopup;
class LinkSounds;
class PageBrowser;
class QMenu;
class QProgressBar;
class QTemporaryDir;
class QTimer;
class ReaderBar;
class SearchIndex;
class SearchWindow;
class SkinButton;

// The boxes and the desktop the window talks to; tests put their own in.
struct ViewerPrompts {
    // A question; true when the reader agrees.
    std::function<bool(const QString& caption, const QString& text)> confirm;
    std::function<void(const QString& caption, const QString& text)> inform;
    std::function<bool(const QUrl& url)> openExternal;
    // A line of text from the reader; empty when cancelled.
    std::function<QString(const QString& caption, const QString& label)> askText;
};
ViewerPrompts DesktopPrompts(QWidget* owner);

// False on the offscreen and minimal platforms, where a box would wait for
// a click that never comes.
bool ScreenForBoxes();

class ViewerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewerWindow(const Publication& publication, QWidget* parent = nullptr);
    ~ViewerWindow() override;

    void SetPrompts(ViewerPrompts prompts) { prompts_ = std::move(prompts); }
    // Shows the window as its skin asks (full screen or at its start size).
    void Present();
    // False (after telling the reader) when the first page is missing or
    // damaged.
    bool ShowFirstPage();
    // Where the reader left this publication last time, or the first page.
    bool ShowStartPage();

    void Follow(const QString& href);
    void GoBack();
    void GoForward();
    void AskQuit();
    // Finds text in the page (only where the publication allows selecting).
    void Find();
    // Opens the window that searches every page of the publication.
    SearchWindow* SearchPublication();
    // Shows a page with `word` marked and scrolled to.
    void OpenAt(const std::string& entry, const QString& word);
    // True once the word index of the publication is built.
    bool Indexed() const { return index_ != nullptr; }

    PageBrowser* Browser() const { return browser_; }
    const std::string& CurrentEntry() const { return currentEntry_; }
    const skin::Layout& Layout() const { return layout_; }
    bool DrawsSkinPicture() const { return !skinPicture_.isNull(); }
    PictureWindow* Picture() const { return picture_; }
    QMenu* Menu() const { return menu_; }
    // Opens the reader's menu (Back, Forward, First page, ...) at `at`.
    void ShowMenu(const QPoint& at);
    // The plain button row of skins without their own buttons; null when
    // the skin draws its own.
    ReaderBar* Bar() const { return bar_; }
    // The pending move of a page's refresh, in milliseconds; -1 when none.
    int PendingRefreshMs() const;
    const QList<SkinButton*>& Buttons() const { return buttons_; }
    QString ShownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ReadSkin();
    void ApplyWindowLook();
    void BuildSkinControls();
    void BuildMenu();
    void BuildShortcuts();
    void BuildReaderBar();
    void PlaceChildren();
    void RunCommand(skin::Command command, const QPoint& at);

    std::optional<std::size_t> Resolve(const std::string& path) const;
    // Throws for a damaged entry.
    // The entry's content; one recorded larger than `limit` is refused
    // before it is decompressed.
    QByteArray EntryBytes(std::size_t index, std::size_t limit) const;
    // Null for a missing (no index) or damaged entry.
    QByteArray BytesOrNull(std::optional<std::size_t> index, std::size_t limit) const;
    QByteArray LoadLinked(const QString& link) const;
    // Shows a page and records it in the history.
    bool Navigate(const HistoryPlace& place);
    // Shows a page without touching the history.
    bool ShowPlace(const HistoryPlace& place);
    void ShowPicture(std::size_t index);
    // The kind of a resolved entry; reads it only when the name says nothing.
    EntryKind KindOfEntry(std::size_t index) const;
    // A page too complex to lay out shows as its text, with a message
    // naming `entry`.
    void ShowPage(const QByteArray& bytes, const std::string& entry);
    void ShowText(const QByteArray& bytes);
    void UseTextColour();
    // Hands an entry the viewer cannot show to the desktop, after asking.
    void OpenOutside(std::size_t index);
    void ArmRefresh(const MetaRefresh& refresh);
    // Builds the word index on a worker thread; the first page never
    // waits for it.
    void StartIndexing();
    void TakeIndex(std::shared_ptr<const SearchIndex> index);
    void RunRefresh();
    void ColourVisitedLinks();
    void UpdateTitles();
    void Inform(const QString& text) const;

    const Publication& publication_;
    std::uint8_t language_;
    ViewerPrompts prompts_;
    skin::Layout layout_;
    QImage skinPicture_;
    PageBrowser* browser_;
    QProgressBar* progress_ = nullptr;
    QMenu* menu_ = nullptr;
    ReaderBar* bar_ = nullptr;
    HintPopup* hints_ = nullptr;
    LinkSounds* sounds_ = nullptr;
    QList<SkinButton*> buttons_;
    QPointer<PictureWindow> picture_;
    NavigationHistory history_;
    std::string currentEntry_;
    // Colours of the shown page: the project's, with the page's body
    // attributes over them.
    PageColours pageColours_;
    // The refresh the shown page asks for.
    std::optional<MetaRefresh> shownRefresh_;
    QTimer* refreshTimer_;
    std::string refreshUrl_;
    // Set while a refresh moves the page: the next refresh of a chain
    // waits at least a second, so a loop cannot spin.
    bool refreshing_ = false;
    // Where entries handed to the desktop are written; made on first use.
    std::unique_ptr<QTemporaryDir> outsideDir_;
    // Where the reader's place in this publication is kept between runs.
    std::filesystem::path placeFile_;
    QPointer<SearchWindow> search_;
    std::shared_ptr<const SearchIndex> index_;
    std::atomic<bool> stopIndexing_{false};
    std::thread indexer_;
    // A scroll position to take once the window is shown; -1 when none.
    int pendingScroll_ = -1;
    bool quitting_ = false;

    enum class Drag { None, Move, Resize };
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QRect dragGeometry_;
};
