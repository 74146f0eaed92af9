#include "viewer/page_browser.h"

#include "viewer/hint_popup.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

PageBrowser::PageBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Every link goes through the window's navigation: nothing is opened
    // by Qt itself, neither pages nor the desktop's handlers.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    SetSelectAllowed(false);
    viewport()->setMouseTracking(true);
}

void PageBrowser::SetSelectAllowed(bool allowed) {
    Qt::TextInteractionFlags flags = Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard;
    if (allowed)
        flags |= Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    setTextInteractionFlags(flags);
}

QVariant PageBrowser::loadResource(int type, const QUrl& name) {
    if (!loader_)
        return {};
    const QByteArray bytes = loader_(name.toString());
    if (bytes.isNull())
        return {};
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return QString::fromUtf8(bytes);
    return bytes;
}

QMimeData* PageBrowser::createMimeDataFromSelection() const {
    // Copying and dragging out both start here.
    if (!copyAllowed_)
        return new QMimeData;
    return QTextBrowser::createMimeDataFromSelection();
}

void PageBrowser::mousePressEvent(QMouseEvent* event) {
    if (hints_)
        hints_->Cancel();
    if (event->button() == Qt::RightButton && rightClickBack_) {
        emit backRequested();
        event->accept();
        return;
    }
    QTextBrowser::mousePressEvent(event);
}

QString PageBrowser::TitleAt(const QPoint& viewportPos) const {
    const QPoint docPos =
        viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int pos = document()->documentLayout()->hitTest(docPos, Qt::ExactHit);
    if (pos < 0)
        return {};
    // A cursor's format is that of the character before it.
    QTextCursor cursor(document());
    cursor.setPosition(pos + 1);
    return cursor.charFormat().toolTip();
}

void PageBrowser::mouseMoveEvent(QMouseEvent* event) {
    const QString href = anchorAt(event->position().toPoint());
    if (href != hoveredHref_) {
        hoveredHref_ = href;
        if (!href.isEmpty())
            emit linkEntered(href);
        if (hints_) {
            const QString title = href.isEmpty() ? QString() : TitleAt(event->position().toPoint());
            if (title.isEmpty())
                hints_->Cancel();
            else
                hints_->Schedule(title, event->globalPosition().toPoint());
        }
    }
    QTextBrowser::mouseMoveEvent(event);
}

void PageBrowser::keyPressEvent(QKeyEvent* event) {
    if (!copyAllowed_ &&
        (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))) {
        event->accept();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void PageBrowser::contextMenuEvent(QContextMenuEvent* event) {
    // The right button belongs to the history (or to nothing): no menu
    // that could copy, select all or show the source.
    event->accept();
}

bool PageBrowser::viewportEvent(QEvent* event) {
    // Link titles show in the publication's own hint bubble, or not at all.
    if (event->type() == QEvent::ToolTip)
        return true;
    if (event->type() == QEvent::Leave && hints_) {
        hoveredHref_.clear();
        hints_->Cancel();
    }
    return QTextBrowser::viewportEvent(event);
}
