/*
 * Runs a build inside a modal dialog that is also the engine's observer. Build creates a
 * BuildEngine on the stack, and the engine reports through the BuildObserver methods. StopPoint
 * pumps the event queue, so the button, Escape and the close box can raise cancel_ while Run is
 * still working. running_, done_ and closeWhenDone_ let closeEvent put off a close until Run has
 * returned.
 */
#include "plain_build_window.h"

#include "builder/build_engine.h"
#include "model/system_memory.h"
#include "shell/messages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

PlainBuildWindow::PlainBuildWindow(QWidget* owner, Notifier& notifier)
    : QDialog(owner), notifier_(notifier), figures_(new QLabel(this)), group_(new QLabel(this)),
      file_(new QLabel(this)), path_(new QLabel(this)), fileGauge_(new QProgressBar(this)),
      totalGauge_(new QProgressBar(this)), log_(new QPlainTextEdit(this)),
      button_(new QPushButton(QStringLiteral("Storno"), this)) {
    button_->setMinimumWidth(225);
    // With WA_DeleteOnClose Qt deletes the dialog after it closes, so a caller must not keep using
    // it once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // One build at a time: the rest of the program waits until it is closed.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Tvorba elektronické publikace"));
    resize(673, 398);
    log_->setReadOnly(true);
    log_->setPlainText(QStringLiteral("LOG"));
    QFont bold = file_->font();
    bold.setBold(true);
    file_->setFont(bold);
    for (QProgressBar* gauge : {fileGauge_, totalGauge_})
        gauge->setFormat(QStringLiteral("%p%"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(figures_), static_cast<QWidget*>(group_),
                            static_cast<QWidget*>(file_), static_cast<QWidget*>(path_),
                            static_cast<QWidget*>(fileGauge_), static_cast<QWidget*>(totalGauge_)})
        layout->addWidget(widget);
    // Stretch factor 1 gives the log all the spare height, and the button sits on the right.
    layout->addWidget(log_, 1);
    layout->addWidget(button_, 0, Qt::AlignRight);
    connect(button_, &QPushButton::clicked, this, [this] { ButtonPressed(); });
}

PlainBuildWindow::~PlainBuildWindow() = default;

void PlainBuildWindow::RefreshFigures() {
    // Outside a build engine_ is null, so default figures are shown, still with the current free
    // memory and swap.
    const BuildFigures figures = engine_ ? engine_->Figures() : BuildFigures{};
    const FigureTexts texts = FormatFigures(figures, AvailPhysMem64(), AvailPageFile64());
    figures_->setText(QString::fromStdString(texts.freeMemory + "  |  " + texts.freeSwap + "  |  " +
                                             texts.sizes));
}

BuildResult PlainBuildWindow::Build(TVLProject& project, const std::string& output) {
    // engine lives only for this call; engine_ points to it only while Run executes and is cleared
    // as soon as Run returns.
    BuildEngine engine(project, *this, notifier_, CurrentBuildSettings());
    engine_ = &engine;
    running_ = true;
    // The flags are reset for each build, so a cancel left over from an earlier build does not
    // stop this one.
    cancel_ = false;
    done_ = false;
    log_->clear();
    // Run blocks here; events are handled only through the engine's StopPoint calls, and that is
    // how a cancel reaches it.
    const BuildReport report = engine.Run(output);
    engine_ = nullptr;
    running_ = false;
    done_ = report.done;
    if (!report.error.empty())
        LogLine(report.error);
    if (done_)
        button_->setText(QString::fromStdString(MsgCloseThisWindow));
    // A close asked for during the build was ignored by closeEvent; it is carried out now that
    // running_ is false.
    if (closeWhenDone_)
        close();
    // The first value is true only when the build ended as BuildEnd::Done, whatever report.done
    // says.
    return {report.end == BuildEnd::Done, report.refusedSkin};
}

void PlainBuildWindow::CloseWindow() {
    close();
}

void PlainBuildWindow::ButtonPressed() {
    // Every press sets cancel_. The window closes only once a build has reported done; otherwise
    // the press just asks the running build to stop.
    cancel_ = true;
    if (done_)
        close();
}

// Closing during a build only asks it to stop; the window goes once the
// build has returned.
void PlainBuildWindow::closeEvent(QCloseEvent* event) {
    // cancel_ is set here as well, so the close box stops a running build at its next StopPoint.
    cancel_ = true;
    if (running_) {
        closeWhenDone_ = true;
        event->ignore();
        return;
    }
    event->accept();
}

void PlainBuildWindow::reject() {
    ButtonPressed(); // Escape presses the button
}

void PlainBuildWindow::LogLine(const std::string& line) {
    log_->appendPlainText(QString::fromStdString(line));
}

void PlainBuildWindow::GroupTitle(const std::string& title) {
    group_->setText(QString::fromStdString(title));
}

void PlainBuildWindow::FileLabel(const std::string& text) {
    file_->setText(QString::fromStdString(text));
}

void PlainBuildWindow::PathLabel(const std::string& text) {
    path_->setText(QString::fromStdString(text));
}

QProgressBar* PlainBuildWindow::Gauge(int gauge) const {
    // Gauge 0 is the per-file bar; any other number selects the total bar.
    return gauge == 0 ? fileGauge_ : totalGauge_;
}

void PlainBuildWindow::GaugeMax(int gauge, int max) {
    Gauge(gauge)->setMaximum(max);
}

void PlainBuildWindow::GaugePosition(int gauge, int position) {
    Gauge(gauge)->setValue(position);
}

bool PlainBuildWindow::StopPoint() {
    // Handling pending events here lets clicks and close requests set cancel_ while the build
    // runs.
    QCoreApplication::processEvents();
    return cancel_;
}

QString PlainBuildWindow::LogText() const {
    return log_->toPlainText();
}
