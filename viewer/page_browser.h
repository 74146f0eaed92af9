// The page view: a QTextBrowser whose pictures and style sheets come from
// the publication instead of the disk, which copies only when the
// publication allows it, goes back on a right click when asked to, and
// shows link titles in the publication's own hint bubble.
#pragma once

#include <QTextBrowser>

#include <functional>

class HintPopup;

class PageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Gives the bytes of a resource named by a link in the current page,
    // or a null QByteArray when the publication has no such file.
    using ResourceLoader = std::function<QByteArray(const QString& link)>;

    explicit PageBrowser(QWidget* parent = nullptr);

    void SetResourceLoader(ResourceLoader loader) { loader_ = std::move(loader); }
    void SetCopyAllowed(bool allowed) { copyAllowed_ = allowed; }
    void SetSelectAllowed(bool allowed);
    void SetRightClickBack(bool enabled) { rightClickBack_ = enabled; }
    // Null: link titles are not shown.
    void SetHintPopup(HintPopup* popup) { hints_ = popup; }

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void backRequested();
    // The reader asked for the menu: the Menu key, or the right button
    // when it does not go back. `at` is a global position.
    void menuRequested(const QPoint& at);
    // The mouse entered a link (for the over sound).
    void linkEntered(const QString& href);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // The title of the link under a viewport point, if it has one.
    QString TitleAt(const QPoint& viewportPos) const;

    ResourceLoader loader_;
    HintPopup* hints_ = nullptr;
    QString hoveredHref_;
    bool copyAllowed_ = false;
    bool rightClickBack_ = true;
};
