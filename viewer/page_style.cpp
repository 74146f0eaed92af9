/*
 * Turns the publication's stored viewer options into Qt values and applies them to the page view.
 * ColourOf decodes the packed colours that the other functions share. ApplyPageStyle sets the
 * palette, the default font and link rule, the scroll bar policy and the browser's selection, copy
 * and right-click flags.
 */
#include "viewer/page_style.h"

#include "viewer/hint_popup.h"
#include "viewer/page_browser.h"

#include <QTextDocument>

QColor ColourOf(std::uint32_t stored) {
    // Red comes from the low byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33, and the
    // top byte is ignored.
    return QColor(static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
                  static_cast<int>((stored >> 16) & 0xFF));
}

QFont DefaultFontOf(std::uint8_t defaultFont) {
    struct Face {
        const char* family;
        QFont::StyleHint hint;
    };
    static constexpr Face kFaces[] = {{"Times New Roman", QFont::Serif},
                                      {"Courier New", QFont::TypeWriter},
                                      {"Arial", QFont::SansSerif},
                                      {"MS Sans Serif", QFont::SansSerif}};
    // An index past the table falls back to the first entry, so any stored value still yields a
    // font.
    const Face& face = kFaces[defaultFont < std::size(kFaces) ? defaultFont : 0];
    QFont font(QString::fromLatin1(face.family));
    // The style hint lets Qt pick a face of the same kind when the named family is not installed.
    font.setStyleHint(face.hint);
    return font;
}

HintStyle HintStyleOf(const TViewerOptions& o) {
    HintStyle style;
    style.text = ColourOf(o.HintTextColor);
    style.shadow = ColourOf(o.HintShadowColor);
    style.back = ColourOf(o.HintBackColor);
    style.transparencyPercent = o.HintTransparency;
    style.delaySteps = o.HintDelay;
    style.durationSteps = o.HintDuration;
    return style;
}

void ApplyPageStyle(PageBrowser& browser, const TViewerOptions& o) {
    QPalette palette = browser.palette();
    palette.setColor(QPalette::Base, ColourOf(o.BackColor));
    palette.setColor(QPalette::Text, ColourOf(o.FontColor));
    palette.setColor(QPalette::Link, ColourOf(o.LinkColor));
    palette.setColor(QPalette::LinkVisited, ColourOf(o.VisitedLinkColor));
    browser.setPalette(palette);
    browser.document()->setDefaultFont(DefaultFontOf(o.DefaultFont));
    // The link colour also goes into the document's default style sheet, as one rule for every
    // anchor.
    browser.document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }").arg(ColourOf(o.LinkColor).name()));
    browser.setVerticalScrollBarPolicy(o.AlwaysVScroll ? Qt::ScrollBarAlwaysOn
                                                       : Qt::ScrollBarAsNeeded);
    browser.SetSelectAllowed(o.AllowSelect != 0);
    browser.SetCopyAllowed(o.AllowCopy != 0);
    browser.SetRightClickBack(o.RightClickBack != 0);
}
