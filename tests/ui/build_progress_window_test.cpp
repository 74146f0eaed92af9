// The build progress window driven by scripted builds on the worker
// thread: log lines, labels and gauges, the button that stops a build and
// then closes the window, Escape and the close box, and a window that
// stays responsive while the build works.
#include "recording_notifier.h"
#include "shell/build_progress_window.h"
#include "shell/gradient_gauge.h"
#include "shell/painted_strip.h"
#include "ui_shots.h"

#include "model/project_model.h"
#include "texts/build_texts.h"
#include "texts/messages.h"

#include <QCloseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using Script = std::function<BuildReport(BuildObserver&, Notifier&, BuildFigures&)>;

// A build that runs `script` on the worker thread.
class ScriptedJob : public BuildJob {
public:
    explicit ScriptedJob(Script script) : script_(std::move(script)) {}
    BuildReport Run(BuildObserver& observer, Notifier& notifier) override {
        return script_(observer, notifier, figures_);
    }
    BuildFigures Figures() const override { return figures_; }

private:
    Script script_;
    BuildFigures figures_;
};

BuildJobFactory Scripted(Script script) {
    return
        [script](TVLProject&, const std::string&) { return std::make_unique<ScriptedJob>(script); };
}

// Three files packed and a publication written.
BuildReport CompleteBuild(BuildObserver& o, Notifier&, BuildFigures& figures) {
    o.GroupTitle("Processing 3");
    o.GaugeMax(1, 3);
    o.GaugeMax(0, 3);
    for (int i = 1; i <= 3; ++i) {
        o.FileLabel("[" + std::to_string(i) + "] BOOK\\PAGE" + std::to_string(i) + ".HTM");
        o.PathLabel("/tmp/book/page" + std::to_string(i) + ".htm");
        o.GaugePosition(0, 3);
        o.GaugePosition(1, i);
        figures.sourceTotal += 4096;
        figures.packedTotal += 1024;
        o.FiguresChanged();
        o.LogLine("packed " + std::to_string(i));
    }
    o.LogLine(MsgDone);
    BuildReport report;
    report.end = BuildEnd::Done;
    report.done = true;
    return report;
}

// Works until it is asked to stop, as a long compression would, and
// reports how it ended; gives up after a few seconds so a broken window
// fails the test instead of hanging it.
BuildReport WorkUntilStopped(BuildObserver& o, Notifier& notifier, BuildFigures&) {
    o.LogLine("packing");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!o.StopPoint()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            o.LogLine("never stopped");
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    o.LogLine(MsgTerminatedByUser);
    notifier.Show(MsgTerminatedByUser, MsgBuildBroken, MsgIcon::Error);
    BuildReport report;
    report.end = BuildEnd::Abandoned;
    report.done = true;
    return report;
}

} // namespace

class BuildProgressWindowTest : public QObject {
    Q_OBJECT

private:
    RecordingNotifier notifier_;
    TVLProject project_;

private slots:
    void init() {
        Language = 1;
        AssignMessages();
        notifier_ = {};
    }
    void cleanup() {
        Language = 0;
        AssignMessages();
    }

    // A finished build leaves its log, labels, figures and full gauges;
    // the button reads "Close this window..." and closes the window.
    void FinishedBuildShowsEverything() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        QCOMPARE(window->Button()->text(), QStringLiteral("Storno"));
        QCOMPARE(window->LogText(), QStringLiteral("LOG"));
        window->SetJobFactory(Scripted(CompleteBuild));
        const BuildResult result = window->Build(project_, "/tmp/out.bin");

        QVERIFY(result.written && !result.settingsRequested);
        QVERIFY(window->Done());
        QCOMPARE(window->Button()->text(), QStringLiteral("Close this window..."));
        const QStringList log = window->LogText().split('\n');
        QCOMPARE(log, (QStringList{"packed 1", "packed 2", "packed 3", "Done."}));
        QCOMPARE(window->GroupText(), QStringLiteral("Processing 3"));
        QCOMPARE(window->FileText(), QStringLiteral("[3] BOOK\\PAGE3.HTM"));
        QCOMPARE(window->PathText(), QStringLiteral("/tmp/book/page3.htm"));
        for (GradientGauge* gauge : {window->FileGauge(), window->OverallGauge()}) {
            QCOMPARE(gauge->value(), gauge->maximum());
            QCOMPARE(gauge->text(), QStringLiteral("100%"));
        }
        QVERIFY(window->FiguresText().endsWith(QStringLiteral("12.00 KB / 3.00 KB / 75.00%")));
        QVERIFY(SaveShot(window, "build_progress_window"));

        QTest::mouseClick(window->Button(), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
    }

    // The button works while the build is busy on its thread: the window
    // handles the click, the build sees the stop, the box it shows reaches
    // the window's notifier, and a second press closes the window.
    void ButtonStopsARunningBuild() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        window->SetJobFactory(Scripted(WorkUntilStopped));
        QString captionWhileRunning;
        QTimer::singleShot(50, window, [&] {
            captionWhileRunning = window->Button()->text();
            QVERIFY(window->Running());
            QTest::mouseClick(window->Button(), Qt::LeftButton);
        });
        const BuildResult result = window->Build(project_, "/tmp/out.bin");

        QCOMPARE(captionWhileRunning, QString::fromStdString(TextBreakButton()));
        QVERIFY(!result.written);
        QVERIFY(window->LogText().endsWith(QString::fromStdString(MsgTerminatedByUser)));
        QCOMPARE(notifier_.boxes.size(), std::size_t(1));
        QCOMPARE(notifier_.boxes[0].text, MsgBuildBroken);
        QCOMPARE(window->Button()->text(), QStringLiteral("Close this window..."));
        QTest::keyClick(window, Qt::Key_Escape); // Escape presses the button
        QTRY_VERIFY(window.isNull());
    }

    // Escape during a build only asks it to stop.
    void EscapeDuringABuildStopsIt() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        window->SetJobFactory(Scripted(WorkUntilStopped));
        QTimer::singleShot(50, window, [&] { QTest::keyClick(window, Qt::Key_Escape); });
        window->Build(project_, "/tmp/out.bin");
        QVERIFY(window);
        QVERIFY(window->CancelRequested());
        QVERIFY(window->isVisible());
        window->CloseWindow();
        QTRY_VERIFY(window.isNull());
    }

    // The close box during a build stops it; the window stays until the
    // build has returned and then goes.
    void CloseBoxDuringABuildWaitsForIt() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        window->SetJobFactory(Scripted(WorkUntilStopped));
        bool stillThere = false;
        QTimer::singleShot(50, window, [&] {
            window->close();
            stillThere = window && window->isVisible();
        });
        window->Build(project_, "/tmp/out.bin");
        QVERIFY(stillThere);
        QVERIFY(!window || !window->isVisible());
        QTRY_VERIFY(window.isNull());
    }

    // When the application is asked to quit during a build, the build is
    // abandoned at its next stop point and its last reports and box still
    // reach the window; nothing waits on a window that stopped answering.
    void QuitDuringABuildAbandonsIt() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        window->SetJobFactory(Scripted(WorkUntilStopped));
        QTimer::singleShot(50, window, [] { QCoreApplication::exit(0); });
        const BuildResult result = window->Build(project_, "/tmp/out.bin");
        // Undo the quit for the tests that follow: a finished exec clears it.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();

        QVERIFY(!result.written);
        QVERIFY(window->LogText().endsWith(QString::fromStdString(MsgTerminatedByUser)));
        QCOMPARE(notifier_.boxes.size(), std::size_t(1));
        QCOMPARE(notifier_.boxes[0].text, MsgBuildBroken);
        QCOMPARE(window->Button()->text(), QStringLiteral("Close this window..."));
        window->CloseWindow();
        QTRY_VERIFY(window.isNull());
    }

    // A build that ends without the done flag (nothing packed, an error)
    // keeps the stop caption; an escaped error is logged and reported.
    void FailedBuildKeepsItsCaption() {
        QPointer<BuildProgressWindow> window = new BuildProgressWindow(nullptr, notifier_);
        window->show();
        window->SetJobFactory(Scripted([](BuildObserver&, Notifier&, BuildFigures&) -> BuildReport {
            throw std::runtime_error("cannot read /tmp/book/page.htm");
        }));
        const BuildResult result = window->Build(project_, "/tmp/out.bin");
        QVERIFY(!result.written);
        QVERIFY(!window->Done());
        QCOMPARE(window->Button()->text(), QString::fromStdString(TextBreakButton()));
        QVERIFY(window->LogText().contains(QStringLiteral("cannot read /tmp/book/page.htm")));
        QCOMPARE(notifier_.boxes.size(), std::size_t(1));
        QCOMPARE(notifier_.boxes[0].caption, MsgErrorCaption);
        window->Button()->click(); // only sets the cancel flag
        QVERIFY(window && window->CancelRequested());
        window->CloseWindow();
        QTRY_VERIFY(window.isNull());
    }

    // The gauge text is the whole percentage; an empty range shows 0 %.
    void GaugePercent_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("percent");
        QTest::newRow("start") << 0 << 3 << 0 << 0;
        QTest::newRow("a third") << 0 << 3 << 1 << 33;
        QTest::newRow("full") << 0 << 8 << 8 << 100;
        QTest::newRow("empty range") << 0 << 0 << 0 << 0;
        QTest::newRow("huge") << 0 << 2000000000 << 1999999999 << 99;
    }
    void GaugePercent() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, percent);
        QCOMPARE(GradientGauge::Percent(minimum, maximum, value), percent);
    }

    // The settings window's strip is one shade lighter, each byte wrapping.
    void StripShadeWraps() {
        QCOMPARE(StripShadeOf(QColor(240, 10, 232)), QColor(8, 34, 0));
        QCOMPARE(StripShadeOf(QColor(212, 208, 200)), QColor(236, 232, 224));
    }
};

QTEST_MAIN(BuildProgressWindowTest)
#include "build_progress_window_test.moc"
