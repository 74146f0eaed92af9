// The viewer's window: the skin (a plain window or one framed by a skin
// picture), the page view and the reader's navigation through the
// publication.
#pragma once

#include "package/publication.h"
#include "viewer/navigation_history.h"
#include "viewer/picture_window.h"
#include "viewer/skin_layout.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class HintPopup;
class LinkSounds;
class PageBrowser;
class QMenu;
class QProgressBar;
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

    void Follow(const QString& href);
    void GoBack();
    void GoForward();
    void AskQuit();
    // Finds text in the page (only where the publication allows selecting).
    void Find();

    PageBrowser* Browser() const { return browser_; }
    const std::string& CurrentEntry() const { return currentEntry_; }
    const skin::Layout& Layout() const { return layout_; }
    bool DrawsSkinPicture() const { return !skinPicture_.isNull(); }
    PictureWindow* Picture() const { return picture_; }
    QMenu* Menu() const { return menu_; }
    const QList<SkinButton*>& Buttons() const { return buttons_; }
    QString ShownTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    HintPopup* hints_ = nullptr;
    LinkSounds* sounds_ = nullptr;
    QList<SkinButton*> buttons_;
    QPointer<PictureWindow> picture_;
    NavigationHistory history_;
    std::string currentEntry_;
    bool quitting_ = false;

    enum class Drag { None, Move, Resize };
    Drag drag_ = Drag::None;
    QPoint dragStart_;
    QRect dragGeometry_;
};
