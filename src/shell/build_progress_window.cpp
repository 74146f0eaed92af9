/*
 * Runs one build on a worker thread while the dialog shows its progress. Build resets the
 * controls, makes a job through makeJob_, and hands the job a BuildRelay that queues the job's
 * reports back to this window's observer methods. A nested event loop keeps the window painting
 * until the worker posts its quit. The button, Escape and the close box all end in ButtonPressed
 * or closeEvent. These only set the shared cancel flag during a build, and close the window once
 * it is done. closeWhenBuilt_ and closing_ let a close asked for during a build happen after Build
 * returns, and only once.
 */
#include "shell/build_progress_window.h"

#include "shell/build_relay.h"
#include "shell/gradient_gauge.h"
#include "shell/guarded_application.h"
#include "shell/painted_strip.h"

#include "model/system_memory.h"
#include "texts/build_texts.h"
#include "texts/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <exception>
#include <stdexcept>
#include <thread>

namespace {

// The window has a fixed size and every control is placed at absolute pixel positions inside it.
constexpr int kClientWidth = 673;
constexpr int kClientHeight = 398;
constexpr int kStripHeight = 30;

// Colours as the window's design gives them (0x00BBGGRR values).
QColor FromBgr(unsigned value) {
    // Red comes from the lowest byte and blue from the third, so 0x00FF0808 gives red 8, green 8,
    // blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QLabel* AddLabel(QWidget* parent, int x, int y, const char* text, bool bold = false) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->move(x, y);
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // The label reaches to 4 pixels short of the parent's right edge and is as tall as its text;
    // at x 4 in the 185-wide information group that is 177 pixels.
    label->resize(parent->width() - x - 4, label->sizeHint().height());
    return label;
}

QGroupBox* AddGroup(QWidget* parent, QRect geometry, const char* title) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setGeometry(geometry);
    return group;
}

} // namespace

BuildProgressWindow::BuildProgressWindow(QWidget* owner, Notifier& notifier)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      notifier_(notifier) {
    // The dialog is deleted when it closes, so the pointer the caller holds is gone after
    // CloseWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    // The build reads the open project: nothing else may change it meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Tvorba elektronické publikace"));
    setFixedSize(kClientWidth, kClientHeight);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // Controls are made after the 11-pixel font is set, so that the label heights taken from
    // sizeHint use that font.
    CreateControls();
}

BuildProgressWindow::~BuildProgressWindow() = default;

void BuildProgressWindow::CreateControls() {
    info_ = AddGroup(this, {0, 0, 185, 129}, " Informace  ");
    AddLabel(info_, 4, 16, "Volná RAM:");
    freeMemory_ = AddLabel(info_, 8, 32, "0 KB");
    AddLabel(info_, 4, 48, "Volno ve swapu:");
    freeSwap_ = AddLabel(info_, 8, 64, "0 MB");
    AddLabel(info_, 4, 80, "Velikost dat [source/packed/ratio%]:");
    sizes_ = AddLabel(info_, 8, 96, "0 KB");

    processing_ = AddGroup(this, {187, 0, 486, 129}, " Zpracovává se ");
    AddLabel(processing_, 8, 24, "Soubor:");
    file_ = AddLabel(processing_, 16, 40, "NIC", true);
    AddLabel(processing_, 8, 80, "Místo na disku:");
    path_ = AddLabel(processing_, 16, 96, "NIC");

    QGroupBox* progress = AddGroup(this, {0, 133, 674, 105}, " Postup ");
    fileGauge_ = new GradientGauge(FromBgr(0x00FF0808), FromBgr(0x000808FF), progress);
    fileGauge_->setGeometry(16, 16, 641, 25);
    overallGauge_ = new GradientGauge(QColor(0, 0, 128), QColor(128, 0, 0), progress);
    overallGauge_->setGeometry(16, 56, 641, 41);
    // Both gauges start at 0 of 100 until the build sends its own maximum through GaugeMax.
    for (GradientGauge* gauge : {fileGauge_, overallGauge_}) {
        gauge->setRange(0, 100);
        gauge->setValue(0);
    }

    log_ = new QPlainTextEdit(QStringLiteral("LOG"), this);
    log_->setGeometry(0, 239, kClientWidth, 129);
    log_->setReadOnly(true);
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* strip = new StripWidget(Qt::blue, Qt::white, this);
    strip->setGeometry(0, kClientHeight - kStripHeight, kClientWidth, kStripHeight);

    button_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Storno"), this);
    button_->setGeometry(432, 370, 225, 25);
    // Without auto-default, Enter does not press the stop button.
    button_->setAutoDefault(false);
    // The strip overlaps the button's area, so the button must be stacked above it.
    button_->raise();
    // One handler serves both meanings of the button: stop while building, close once done.
    connect(button_, &QPushButton::clicked, this, [this] { ButtonPressed(); });
}

void BuildProgressWindow::ShowFigures(const BuildFigures& figures) {
    figures_ = figures;
    RefreshFigures();
}

void BuildProgressWindow::RefreshFigures() {
    const FigureTexts texts = FormatFigures(figures_, AvailPhysMem64(), AvailPageFile64());
    freeMemory_->setText(QString::fromStdString(texts.freeMemory));
    freeSwap_->setText(QString::fromStdString(texts.freeSwap));
    sizes_->setText(QString::fromStdString(texts.sizes));
}

BuildResult BuildProgressWindow::Build(TVLProject& project, const std::string& output) {
    button_->setText(QString::fromStdString(TextBreakButton()));
    // State from a previous build is cleared first; cancel_ must be false or the new build would
    // stop at its first stop point.
    cancel_ = false;
    done_ = false;
    running_ = true;
    figures_ = {};
    log_->clear();
    fileGauge_->setValue(0);
    overallGauge_->setValue(0);

    // The job is made here, on the window's thread, so it captures the settings as they are now.
    std::unique_ptr<BuildJob> job = makeJob_(project, output);
    // The relay reports to this window and its notifier, reads figures from the job on the worker
    // thread, and shows them here through ShowFigures.
    BuildRelay relay(
        this, *this, notifier_, cancel_, [&job] { return job->Figures(); },
        [this](const BuildFigures& figures) { ShowFigures(figures); });
    BuildReport report;
    QEventLoop loop;
    std::atomic<bool> finished{false};
    // job, report, relay and loop are captured by reference; this is valid only because the thread
    // is joined before this function returns.
    std::thread worker([&] {
        try {
            // The relay serves as both observer and notifier of the build.
            report = job->Run(relay, relay);
        } catch (const std::exception& error) {
            report = {};
            report.error = error.what();
        }
        // finished is set before the quit is posted, so the wait below sees it once the loop has
        // ended normally.
        finished = true;
        // Queued behind every report of the build, so the loop ends only
        // after the window has shown them all.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The nested loop keeps the window repainting and its button answering while the worker runs.
    loop.exec();
    // The loop also ends when the application is asked to quit. The build
    // is then abandoned at its next stop point; until it returns, the
    // window keeps answering it, since its messages wait for this thread.
    while (!finished) {
        // The build stops at its next stop point; the flag is set again on each pass.
        cancel_ = true;
        // The call waits for events instead of spinning, and it serves the worker's blocking calls
        // for messages and questions.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // What the build reported last must reach the window before the relay
    // it went through is gone.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The worker has already set finished, so the join returns promptly.
    worker.join();

    running_ = false;
    // Only a build that reports done lets the button close the window.
    done_ = report.done;
    // An error that escaped the build: logged, and shown as every
    // unhandled error of the program is.
    if (!report.error.empty() && report.end == BuildEnd::Failed) {
        LogLine(report.error);
        ShowUnhandledError(notifier_, std::runtime_error(report.error));
    }
    if (done_)
        button_->setText(QString::fromStdString(MsgCloseThisWindow));
    RefreshFigures();
    // closeEvent set this flag if a close was asked for during the build.
    if (closeWhenBuilt_)
        CloseWindow();
    // The skin refusal from the report becomes settingsRequested in the result.
    return {report.end == BuildEnd::Done, report.refusedSkin};
}

void BuildProgressWindow::CloseWindow() {
    // closing_ is set once closeEvent accepts, so a second close during that close does nothing.
    if (closing_)
        return;
    closeWhenBuilt_ = false;
    close();
}

void BuildProgressWindow::ButtonPressed() {
    // Setting the flag after a build has no effect, so it is set unconditionally.
    cancel_ = true;
    if (done_)
        CloseWindow();
}

// A close during a build only asks it to stop; the window goes once the
// build has returned.
void BuildProgressWindow::closeEvent(QCloseEvent* event) {
    // The flag is set first, so a close during a build stops the build at its next stop point.
    cancel_ = true;
    if (running_) {
        closeWhenBuilt_ = true;
        event->ignore();
        return;
    }
    // The close goes ahead; WA_DeleteOnClose then frees the window.
    closing_ = true;
    event->accept();
}

void BuildProgressWindow::reject() {
    ButtonPressed(); // Escape presses the button
}

void BuildProgressWindow::LogLine(const std::string& line) {
    log_->appendPlainText(QString::fromStdString(line));
}

void BuildProgressWindow::GroupTitle(const std::string& title) {
    processing_->setTitle(QString::fromStdString(title));
}

void BuildProgressWindow::FileLabel(const std::string& text) {
    file_->setText(QString::fromStdString(text));
}

void BuildProgressWindow::PathLabel(const std::string& text) {
    path_->setText(QString::fromStdString(text));
}

GradientGauge* BuildProgressWindow::Gauge(int gauge) const {
    // Gauge 0 is the file gauge; any other number selects the overall gauge.
    return gauge == 0 ? fileGauge_ : overallGauge_;
}

void BuildProgressWindow::GaugeMax(int gauge, int max) {
    Gauge(gauge)->setMaximum(max);
}

void BuildProgressWindow::GaugePosition(int gauge, int position) {
    // A position past the maximum is clamped, so 120 with a maximum of 100 shows 100.
    Gauge(gauge)->setValue(std::min(position, Gauge(gauge)->maximum()));
}

QString BuildProgressWindow::LogText() const {
    return log_->toPlainText();
}

QString BuildProgressWindow::FiguresText() const {
    // The three figure labels, one per line, in the order they appear in the window.
    return freeMemory_->text() + '\n' + freeSwap_->text() + '\n' + sizes_->text();
}

QString BuildProgressWindow::GroupText() const {
    return processing_->title();
}

QString BuildProgressWindow::FileText() const {
    return file_->text();
}

QString BuildProgressWindow::PathText() const {
    return path_->text();
}
