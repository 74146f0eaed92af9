// Where a link sits on screen in the viewer's page, for tests that click it.
#pragma once

#include "viewer/page_browser.h"

#include <QPoint>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

// The middle of the link with `href` in the browser's viewport.
inline std::optional<QPoint> LinkPoint(PageBrowser* browser, const QString& href) {
    QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(doc);
                cursor.setPosition(it.fragment().position() + it.fragment().length() / 2);
                return browser->cursorRect(cursor).center();
            }
    return std::nullopt;
}
