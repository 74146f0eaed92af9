/*
 * A modal dialog holding one read-only, unwrapped plain text box in a fixed-pitch font. Load
 * fetches the content through LoadFileForViewing with the program settings and sets the title and
 * text. ShowFile loads the file, centres the dialog on its screen and runs it, and does nothing
 * when loading fails.
 */
#include "project_ui/file_viewer.h"

#include "model/program_settings.h"
#include "project_ui/file_view_text.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QFont FixedPitchFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFontInfo reports the font actually matched; when that font is not fixed-pitch, the system's
    // fixed font replaces it.
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

} // namespace

FileViewer::FileViewer(Notifier& notifier, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      notifier_(notifier), text_(new QPlainTextEdit(this)) {
    setModal(true);
    setSizeGripEnabled(true);
    resize(760, 560);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(FixedPitchFont());
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
}

bool FileViewer::Load(const TFileData& entry) {
    const std::optional<FileViewContent> content =
        LoadFileForViewing(entry, ProgramSettings, notifier_);
    if (!content)
        return false;
    setWindowTitle(QString::fromStdString(content->Caption));
    // The text is decoded as UTF-8 with its explicit length, so zero bytes inside it do not cut it
    // short.
    text_->setPlainText(
        QString::fromUtf8(content->Text.data(), static_cast<qsizetype>(content->Text.size())));
    return true;
}

void FileViewer::ShowFile(const TFileData& entry) {
    if (!Load(entry))
        return;
    // Centring uses the available geometry of the dialog's screen; with no screen the dialog stays
    // where it was.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

QString FileViewer::Text() const {
    return text_->toPlainText();
}

void FileViewer::keyReleaseEvent(QKeyEvent* event) {
    // Escape rejects the dialog when the key is released; every other key goes on to QDialog.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyReleaseEvent(event);
}
