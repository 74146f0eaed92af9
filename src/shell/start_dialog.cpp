/*
 * Builds the frameless, always-on-top 500 by 400 start and about dialog: labels and four buttons
 * over a background picture. A mask picture is copied into that background column by column as a
 * MaskAnimation advances on a 100 ms timer, which runs only while the dialog is shown. Each paint
 * rebuilds an off-screen image from the background, overlays the mask's current columns and draws
 * the result in one go. ShowStartForm or ShowAboutForm sets the button texts and which buttons
 * show before exec.
 */
#include "shell/start_dialog.h"

#include "shell/maker_info.h"
#include "shell/packed_bitmap.h"

#include "texts/messages.h"

#include <QBasicTimer>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimerEvent>
#include <QUrl>

#include <exception>
#include <functional>

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 400;
constexpr int kMaskLeft = 165;
constexpr int kMaskTop = 170;
// Mask pixels of pure white are skipped, so the background shows through there.
const QRgb kTransparent = qRgb(255, 255, 255);

// A missing or damaged picture is simply not drawn.
QImage Picture(const char* name) {
    try {
        // RGB32 gives one QRgb per pixel, which paintEvent reads and writes directly through scan
        // lines.
        return LoadPackedBitmap(name).convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception&) {
        // With a null background paintEvent only fills the window colour; a null mask has no rows
        // or columns to copy.
        return {};
    }
}

// A label that reacts to clicks and double clicks.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> clicked,
               std::function<void()> doubleClicked)
        : QLabel(text, parent), clicked_(std::move(clicked)),
          doubleClicked_(std::move(doubleClicked)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && clicked_)
            clicked_();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && doubleClicked_)
            doubleClicked_();
    }

private:
    std::function<void()> clicked_;
    std::function<void()> doubleClicked_;
};

QLabel* Place(QLabel* label, int x, int y) {
    label->move(x, y);
    // Sized to its text after moving, as the labels sit at fixed positions with no layout.
    label->adjustSize();
    return label;
}

void Style(QLabel* label, const QColor& colour, bool bold, bool underline = false) {
    QFont font = label->font();
    font.setBold(bold);
    font.setUnderline(underline);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Bold and underline change the text width, so the label is sized again.
    label->adjustSize();
}

void OpenAddress(const QString& url) {
    QDesktopServices::openUrl(QUrl(url)); // a failure is of no consequence
}

} // namespace

// The initialiser list reads mask_.width(), so mask_ must be declared, and thus built, before
// animation_; a null mask gives a zero-width animation.
StartDialog::StartDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      background_(Picture("LOGOZLB")), mask_(Picture("MORLANE_MASK")),
      hidden_(Picture("ZORVEK_JE_THEBEST__A_VY_SE_MI_NEHRABTE_V_RESOURCES")),
      offscreen_(kWidth, kHeight, QImage::Format_RGB32),
      animation_(mask_.width(), [] { return QRandomGenerator::global()->bounded(10); }),
      timer_(new QBasicTimer) {
    setWindowTitle(QStringLiteral("Vellumo"));
    setFixedSize(kWidth, kHeight);
    // The whole client area is painted from the off-screen picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(11);
    // Set before the controls are made, so every label inherits the 11-pixel font and is measured
    // with it.
    setFont(small);
    CreateControls();
}

StartDialog::~StartDialog() {
    timer_->stop();
    delete timer_;
}

void StartDialog::CreateControls() {
    const QColor navy(0, 0, 128);
    auto* web = new ClickLabel(
        QString::fromLatin1(kMakerWebName), this,
        [] { OpenAddress(QString::fromLatin1(kMakerWebPage)); },
        [] { OpenAddress(QString::fromLatin1(kMakerWebPage)); });
    auto* mail = new ClickLabel(
        QString::fromLatin1(kMakerMail), this,
        [] { OpenAddress(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMail)); },
        [] { OpenAddress(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMail)); });
    for (QLabel* label : {static_cast<QLabel*>(web), static_cast<QLabel*>(mail)}) {
        Style(label, navy, true, true);
        label->setCursor(Qt::PointingHandCursor);
    }
    Place(web, 318, 134);
    Place(mail, 302, 154);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(9, 270, 312, 121);
    Place(new QLabel(QString::fromLatin1(kProductLine), this), 16, 274);
    // Only a double click on the maker line shows its notice; a single click does nothing.
    auto* maker = new ClickLabel(QString::fromLatin1(kMakerLine), this, nullptr, [this] {
        QMessageBox::information(this, QStringLiteral("Vellumo"),
                                 QString::fromLatin1(kMakerNotice));
    });
    Style(maker, QColor(64, 0, 0), false);
    Place(maker, 16, 292);
    Place(new QLabel(QStringLiteral("Made for authors of small and large e-books."), this), 16,
          312);
    Place(new QLabel(QStringLiteral("Free to use under the terms of its licence."), this), 16, 325);
    Place(new QLabel(QStringLiteral("Version 3.0.0"), this), 16, 357);
    Place(new QLabel(QStringLiteral("Registration: free edition"), this), 16, 373);
    author_ = new ClickLabel(QString::fromLatin1(kAuthorName), this, nullptr,
                             [this] { AuthorDoubleClicked(); });
    Style(author_, palette().color(QPalette::WindowText), true);
    Place(author_, 177, 275);

    auto* version = new QLabel(QStringLiteral("VL 8.1"), this);
    QFont large = version->font();
    large.setPixelSize(23);
    version->setFont(large);
    Style(version, QColor(149, 0, 0), true);
    Place(version, 8, 232);

    auto button = [this](int y) {
        auto* b = new QPushButton(this);
        b->setGeometry(328, y, 161, 25);
        return b;
    };
    open_ = button(270);
    wizard_ = button(302);
    continue_ = button(334);
    close_ = button(366);
    open_->setDefault(true);
    // Choice numbers are the StartChoice values ShowStartDialog casts them to: 1 open, 2 without
    // wizard, 3 with wizard. The on-screen order is open, wizard, continue.
    connect(open_, &QPushButton::clicked, this, [this] { Choose(1); });
    connect(continue_, &QPushButton::clicked, this, [this] { Choose(2); });
    connect(wizard_, &QPushButton::clicked, this, [this] { Choose(3); });
    // Ends with kResultNo instead of accepting; ShowStartDialog treats any result other than
    // Accepted as Terminate.
    connect(close_, &QPushButton::clicked, this, [this] { done(kResultNo); });
}

void StartDialog::RelabelStartDialog() {
    // Any language other than 1 gets the Czech texts; the close button's text is set by each form
    // instead.
    const bool english = Language == 1;
    open_->setText(english ? QStringLiteral("Open project") : QStringLiteral("Otevřít projekt"));
    wizard_->setText(english ? QStringLiteral("New project wizard")
                             : QStringLiteral("Průvodce novým projektem"));
    continue_->setText(english ? QStringLiteral("Continue without wizard")
                               : QStringLiteral("Pokračovat bez průvodce"));
}

void StartDialog::ShowStartForm() {
    RelabelStartDialog();
    close_->setText(QString::fromStdString(MsgTerminateProgram));
    for (QPushButton* b : {open_, wizard_, continue_})
        b->setVisible(true);
}

void StartDialog::ShowAboutForm() {
    RelabelStartDialog();
    close_->setText(QString::fromStdString(MsgCloseWindow));
    for (QPushButton* b : {open_, wizard_, continue_})
        b->setVisible(false);
}

void StartDialog::Choose(int choice) {
    startChoice_ = choice;
    accept();
}

// Escape, like the close button, answers No.
void StartDialog::reject() {
    done(kResultNo);
}

bool StartDialog::Animating() const {
    return timer_->isActive();
}

void StartDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The double-click count starts again with each showing.
    doubleClicks_ = 0;
    timer_->start(100, this);
    if (open_->isVisible())
        open_->setFocus();
}

void StartDialog::hideEvent(QHideEvent* event) {
    // Stopping here makes Animating report false while the dialog is hidden.
    timer_->stop();
    QDialog::hideEvent(event);
}

QRect StartDialog::MaskRect() const {
    // Only its top and bottom are used; AdvanceAnimation replaces both sides.
    return QRect(QPoint(kMaskLeft, kMaskTop),
                 QPoint(kMaskLeft + mask_.width() - 50, kMaskTop + mask_.height() - 1));
}

void StartDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() != timer_->timerId())
        return QDialog::timerEvent(event);
    AdvanceAnimation();
}

void StartDialog::AdvanceAnimation() {
    animation_.Tick();
    QRect area = MaskRect();
    area.setLeft(kMaskLeft);
    // The repainted strip spans the revealed width: with width 64 it covers x 165 to 229.
    area.setRight(kMaskLeft + animation_.Width());
    update(area);
}

void StartDialog::AuthorDoubleClicked() {
    ++doubleClicks_;
    // A repaint is requested from the tenth double click on, while paintEvent draws the extra
    // picture only from the eleventh.
    if (doubleClicks_ >= 10)
        update();
}

void StartDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    {
        // The background is copied afresh on every paint, erasing the columns drawn last time
        // before the current ones go on.
        QPainter off(&offscreen_);
        off.drawImage(0, 0, background_);
    }
    // Clamped to the mask's last column; with width 8, LastColumn is -2 and no column is drawn.
    const int last = std::min(animation_.LastColumn(), mask_.width() - 1);
    for (int y = 0; y < mask_.height() && kMaskTop + y < kHeight; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(mask_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(offscreen_.scanLine(kMaskTop + y));
        // Columns run from the start column to last. Pixels beyond the dialog's right edge are
        // dropped, as the outer loop drops rows below its bottom.
        for (int x = std::max(0, animation_.FirstColumn()); x <= last; ++x)
            if (from[x] != kTransparent && kMaskLeft + x < kWidth)
                to[kMaskLeft + x] = from[x];
    }
    painter.drawImage(0, 0, offscreen_);
    // More than ten double clicks on the author label since the dialog was shown draw the third
    // picture at 20, 88, if it loaded.
    if (doubleClicks_ > 10 && !hidden_.isNull())
        painter.drawImage(20, 88, hidden_);
}
