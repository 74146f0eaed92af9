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
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

namespace {

constexpr int kClientWidth = 673;
constexpr int kClientHeight = 398;
constexpr int kStripHeight = 30;

// Colours as the window's design gives them (0x00BBGGRR values).
QColor FromBgr(unsigned value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QLabel* AddLabel(QLayout* layout, const char* text, bool bold = false) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setAttribute(Qt::WA_TranslucentBackground);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    layout->addWidget(label);
    return label;
}

// A figure keeps the width of its longest value, so the window neither
// cuts it nor changes size while the build runs.
QLabel* AddFigure(QLayout* layout, const QString& longest) {
    QLabel* label = AddLabel(layout, "");
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(longest) + 2);
    return label;
}

// A name or path can be of any length: it takes the room there is.
QLabel* AddName(QLayout* layout, bool bold = false) {
    QLabel* label = AddLabel(layout, "NIC", bold);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

BuildProgressWindow::BuildProgressWindow(QWidget* owner, Notifier& notifier)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      notifier_(notifier) {
    setAttribute(Qt::WA_DeleteOnClose);
    // The build reads the open project: nothing else may change it meanwhile.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Tvorba elektronické publikace"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    CreateControls();
    const QSize needed = layout()->sizeHint();
    setFixedSize(std::max(kClientWidth, needed.width()), std::max(kClientHeight, needed.height()));
}

FigureTexts LongestFigures() {
    // A machine with 1 TB free, and a publication at the package's 4 GB
    // limit that packs to more than it read (generated skin files count
    // as packed but not as read).
    constexpr std::int64_t kTerabyte = std::int64_t{1} << 40;
    BuildFigures figures;
    figures.sourceTotal = std::uint64_t{1} << 20;
    figures.packedTotal = (std::uint64_t{1} << 32) - 1;
    return FormatFigures(figures, kTerabyte - 1, kTerabyte - 1);
}

BuildProgressWindow::~BuildProgressWindow() = default;

void BuildProgressWindow::CreateControls() {
    const FigureTexts longest = LongestFigures();
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(4);

    auto* top = new QHBoxLayout;
    info_ = new QGroupBox(QStringLiteral(" Informace  "));
    auto* info = new QVBoxLayout(info_);
    info->setSpacing(1);
    AddLabel(info, "Volná RAM:");
    freeMemory_ = AddFigure(info, QString::fromStdString(longest.freeMemory));
    AddLabel(info, "Volno ve swapu:");
    freeSwap_ = AddFigure(info, QString::fromStdString(longest.freeSwap));
    AddLabel(info, "Velikost dat [source/packed/ratio%]:");
    sizes_ = AddFigure(info, QString::fromStdString(longest.sizes));
    info->addStretch();
    top->addWidget(info_);

    processing_ = new QGroupBox(QStringLiteral(" Zpracovává se "));
    auto* processing = new QVBoxLayout(processing_);
    AddLabel(processing, "Soubor:");
    file_ = AddName(processing, true);
    processing->addSpacing(12);
    AddLabel(processing, "Místo na disku:");
    path_ = AddName(processing);
    processing->addStretch();
    top->addWidget(processing_, 1);
    window->addLayout(top);

    auto* progressGroup = new QGroupBox(QStringLiteral(" Postup "));
    auto* progress = new QVBoxLayout(progressGroup);
    fileGauge_ = new GradientGauge(FromBgr(0x00FF0808), FromBgr(0x000808FF));
    fileGauge_->setFixedHeight(25);
    overallGauge_ = new GradientGauge(QColor(0, 0, 128), QColor(128, 0, 0));
    overallGauge_->setFixedHeight(41);
    for (GradientGauge* gauge : {fileGauge_, overallGauge_}) {
        gauge->setRange(0, 100);
        gauge->setValue(0);
        progress->addWidget(gauge);
    }
    window->addWidget(progressGroup);

    log_ = new QPlainTextEdit(QStringLiteral("LOG"));
    log_->setMinimumHeight(129);
    log_->setReadOnly(true);
    log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window->addWidget(log_, 1);

    auto* strip = new StripWidget(Qt::blue, Qt::white);
    strip->setFixedHeight(kStripHeight);
    auto* bottom = new QHBoxLayout(strip);
    bottom->setContentsMargins(0, 2, 16, 3);
    button_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                              QStringLiteral("Storno"));
    button_->setMinimumWidth(225);
    button_->setAutoDefault(false);
    bottom->addStretch();
    bottom->addWidget(button_);
    window->addWidget(strip);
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
    cancel_ = false;
    done_ = false;
    running_ = true;
    figures_ = {};
    log_->clear();
    fileGauge_->setValue(0);
    overallGauge_->setValue(0);

    std::unique_ptr<BuildJob> job = makeJob_(project, output);
    BuildRelay relay(
        this, *this, notifier_, cancel_, [&job] { return job->Figures(); },
        [this](const BuildFigures& figures) { ShowFigures(figures); });
    BuildReport report;
    QEventLoop loop;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            report = job->Run(relay, relay);
        } catch (const std::exception& error) {
            report = {};
            report.error = error.what();
        }
        finished = true;
        // Queued behind every report of the build, so the loop ends only
        // after the window has shown them all.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application is asked to quit. The build
    // is then abandoned at its next stop point; until it returns, the
    // window keeps answering it, since its messages wait for this thread.
    while (!finished) {
        cancel_ = true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // What the build reported last must reach the window before the relay
    // it went through is gone.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    worker.join();

    running_ = false;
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
    if (closeWhenBuilt_)
        CloseWindow();
    return {report.end == BuildEnd::Done, report.refusedSkin};
}

void BuildProgressWindow::CloseWindow() {
    if (closing_)
        return;
    closeWhenBuilt_ = false;
    close();
}

void BuildProgressWindow::ButtonPressed() {
    cancel_ = true;
    if (done_)
        CloseWindow();
}

// A close during a build only asks it to stop; the window goes once the
// build has returned.
void BuildProgressWindow::closeEvent(QCloseEvent* event) {
    cancel_ = true;
    if (running_) {
        closeWhenBuilt_ = true;
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
}

void BuildProgressWindow::reject() {
    ButtonPressed(); // Escape presses the button
}

void BuildProgressWindow::CollectingFiles(bool collecting) {
    if (showWait_)
        showWait_(collecting);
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
    return gauge == 0 ? fileGauge_ : overallGauge_;
}

void BuildProgressWindow::GaugeMax(int gauge, int max) {
    Gauge(gauge)->setMaximum(max);
}

// The file gauge's steps for one file (read, rewritten, compressed) come
// in a burst once the file's turn comes, files being packed in parallel
// ahead of it; painted at once, each step shows instead of only the last
// value of the burst, so the gauge moves for every file.
void BuildProgressWindow::GaugePosition(int gauge, int position) {
    GradientGauge* bar = Gauge(gauge);
    bar->setValue(std::min(position, bar->maximum()));
    if (gauge == 0 && bar->isVisible())
        bar->repaint();
}

QString BuildProgressWindow::LogText() const {
    return log_->toPlainText();
}

QString BuildProgressWindow::FiguresText() const {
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
