// The small windows around the main window: step-by-step help, the start
// dialog and its animation, the about form, the licence, the language
// question, the creation steps and the wait window.
#include "recording_notifier.h"
#include "shell/creation_steps_window.h"
#include "shell/help_window.h"
#include "shell/language_question.h"
#include "shell/licence_terms.h"
#include "shell/licence_window.h"
#include "shell/qt_shell_dialogs.h"
#include "shell/start_dialog.h"
#include "shell/wait_window.h"
#include "ui_shots.h"

#include "model/project_model.h"
#include "texts/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <deque>

namespace {

// Presses `button` once the modal loop it belongs to is running.
void PressWhenShown(QPushButton* button) {
    QTimer::singleShot(0, button, [button] { button->click(); });
}

} // namespace

class ShellDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Language = 0;
        AssignMessages();
    }

    // Before its first showing the help window ignores workflow steps but
    // takes topics; once shown, steps count; suspended, they wait until
    // the remembered topic is resumed.
    void HelpStepsAndTopics() {
        HelpWindow help(nullptr, nullptr, nullptr);
        QCOMPARE(help.Text(), QString::fromStdString(HelpText(0)));
        help.ShowHelpStep(104);
        QCOMPARE(help.Text(), QString::fromStdString(HelpText(0)));
        QVERIFY(help.MoreButton()->isEnabled());
        help.ShowHelpTopic(3);
        QCOMPARE(help.State().Current(), 3u);
        QVERIFY(!help.MoreButton()->isEnabled()); // and nothing enables it again

        help.show();
        help.ShowHelpStep(104);
        QCOMPARE(help.State().Current(), 104u);
        QVERIFY(help.Text().startsWith(QStringLiteral("Teď musíte vybrat")));
        help.SuspendHelp();
        help.ShowHelpTopic(5);
        help.ShowHelpStep(105);
        QCOMPARE(help.State().Current(), 5u);
        help.ResumeHelp();
        QCOMPARE(help.State().Current(), 104u);
        help.ShowHelpStep(0); // after a build: the general text
        QCOMPARE(help.Text(), QString::fromStdString(HelpText(0)));
        QVERIFY(SaveShot(&help, "help_window"));

        QTest::mouseClick(help.HideButton(), Qt::LeftButton);
        QVERIFY(!help.isVisible());
    }

    // Every topic and step has its own text; other numbers give the
    // general one.
    void HelpTexts_data() {
        QTest::addColumn<unsigned>("number");
        QTest::addColumn<QString>("start");
        const std::pair<unsigned, const char*> rows[] = {
            {1, "Zadejte identifikační"},   {2, "Zvolíte-li použití skin"},
            {3, "Napište kořenovou"},       {4, "Zde se nastavuje program"},
            {5, "Vyberte nejvhodnější"},    {6, "HTML parser upravuje"},
            {7, "Vyberte přípony"},         {8, "Ostatní nastavení."},
            {100, "Soubory, které nebyly"}, {101, "Vyberte název a umístění"},
            {102, "Pracuji ..."},           {103, "Nejprve musíte vložit"},
            {104, "Teď musíte vybrat"},     {105, "Teď zbývá jen"},
            {106, "Nemáte otevřen žádný"},  {0, "Zde je nápověda"},
            {9, "Zde je nápověda"},         {107, "Zde je nápověda"},
        };
        for (const auto& [number, start] : rows)
            QTest::addRow("%u", number) << number << QString::fromUtf8(start);
    }
    void HelpTexts() {
        QFETCH(unsigned, number);
        QFETCH(QString, start);
        QVERIFY(QString::fromStdString(HelpText(number)).startsWith(start));
    }

    // The band is revealed, wiped from its start column, and hidden again;
    // the random draws choose between the ways.
    void MaskAnimationRunsThroughItsPhases() {
        std::deque<int> draws{7, 2, 0};
        MaskAnimation a(40, [&draws] {
            const int d = draws.front();
            draws.pop_front();
            return d;
        });
        for (int i = 0; i < 5; ++i)
            a.Tick();
        QCOMPARE(a.Phase(), 0);
        QCOMPARE(a.Width(), 40);
        a.Tick(); // 48 > 40: full width, phase 1
        QCOMPARE(a.Phase(), 1);
        QCOMPARE(a.Width(), 40);
        QCOMPARE(a.LastColumn(), 30);
        for (int i = 0; i < 6; ++i)
            a.Tick(); // S 48 > 40 with a draw of 7: back from the end
        QCOMPARE(a.Phase(), 2);
        QCOMPARE(a.Start(), 40);
        for (int i = 0; i < 5; ++i)
            a.Tick(); // S 0 < 1 with a draw of 2: phase 1 again
        QCOMPARE(a.Phase(), 1);
        QCOMPARE(a.Start(), 1);
        for (int i = 0; i < 5; ++i)
            a.Tick(); // S 41 > 40 with a draw of 0: hide
        QCOMPARE(a.Phase(), 3);
        QCOMPARE(a.Start(), 0);
        for (int i = 0; i < 5; ++i)
            a.Tick();
        QCOMPARE(a.Phase(), 0);
        QCOMPARE(a.Width(), 1);
        QCOMPARE(a.Start(), 1);
        QVERIFY(draws.empty());
    }

    // The start form offers the choices and "Terminate program"; each
    // choice closes with OK, the close button with No.
    void StartFormChoices_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("choice");
        QTest::newRow("open") << 0 << int(QDialog::Accepted) << 1;
        QTest::newRow("wizard") << 1 << int(QDialog::Accepted) << 3;
        QTest::newRow("continue") << 2 << int(QDialog::Accepted) << 2;
        QTest::newRow("terminate") << 3 << StartDialog::kResultNo << 3;
    }
    void StartFormChoices() {
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(int, choice);
        Language = 1;
        AssignMessages();
        StartDialog dialog(nullptr);
        dialog.ShowStartForm();
        QCOMPARE(dialog.CloseButton()->text(), QStringLiteral("Terminate program"));
        QCOMPARE(dialog.WizardButton()->text(), QStringLiteral("New project wizard"));
        QPushButton* buttons[] = {dialog.OpenButton(), dialog.WizardButton(),
                                  dialog.ContinueButton(), dialog.CloseButton()};
        PressWhenShown(buttons[button]);
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.StartChoice(), choice);
        QVERIFY(!dialog.Animating());
    }

    // The about form has only the close button, reading "Close window".
    void AboutFormHasOnlyTheCloseButton() {
        StartDialog dialog(nullptr);
        dialog.ShowAboutForm();
        dialog.show();
        QCOMPARE(dialog.CloseButton()->text(), QStringLiteral("Zavřít okno"));
        QVERIFY(!dialog.OpenButton()->isVisible());
        QVERIFY(!dialog.WizardButton()->isVisible());
        QVERIFY(!dialog.ContinueButton()->isVisible());
        QVERIFY(dialog.Animating());
        QVERIFY(SaveShot(&dialog, "about_dialog"));
        dialog.hide();
        QVERIFY(!dialog.Animating());
    }

    // Ten double clicks on the author's name do not show the hidden
    // picture; the eleventh does. Showing again starts counting anew.
    void HiddenPictureAfterElevenDoubleClicks() {
        StartDialog dialog(nullptr);
        dialog.ShowStartForm();
        dialog.show();
        QVERIFY(SaveShot(&dialog, "start_dialog"));
        const QImage before = dialog.grab().toImage();
        for (int i = 0; i < 10; ++i)
            QTest::mouseDClick(dialog.AuthorLabel(), Qt::LeftButton);
        QVERIFY(!dialog.HiddenPictureShown());
        QTest::mouseDClick(dialog.AuthorLabel(), Qt::LeftButton);
        QVERIFY(dialog.HiddenPictureShown());
        const QImage after = dialog.grab().toImage();
        QVERIFY(before.pixel(30, 98) != after.pixel(30, 98));
        QVERIFY(SaveShot(&dialog, "start_dialog_hidden_picture"));
        dialog.hide();
        dialog.show();
        QCOMPARE(dialog.DoubleClicks(), 0);
    }

    // The band is drawn over the background where its pixels are not
    // white, only in the columns the animation has revealed.
    void BandIsDrawnWhereRevealed() {
        StartDialog dialog(nullptr);
        dialog.ShowStartForm();
        dialog.show();
        const QImage hidden = dialog.grab().toImage();
        while (dialog.Animation().Phase() == 0)
            dialog.AdvanceAnimation();
        const QImage shown = dialog.grab().toImage();
        QVERIFY(SaveShot(&dialog, "start_dialog_band"));
        // The band's middle row, inside and right of the drawn columns.
        const int y = 170 + 24;
        int changed = 0;
        for (int x = 165; x <= 165 + dialog.Animation().LastColumn(); ++x)
            changed += hidden.pixel(x, y) != shown.pixel(x, y);
        QVERIFY(changed > dialog.Animation().LastColumn() / 2);
        const int beyond = 165 + dialog.Animation().LastColumn() + 1;
        QCOMPARE(shown.pixel(beyond, y), hidden.pixel(beyond, y));
        // White is transparent: the corner of the band's box keeps the background.
        QCOMPARE(shown.pixel(166, 171), hidden.pixel(166, 171));
    }

    // The licence opens in the interface language; the list switches.
    void LicenceFollowsLanguageAndList() {
        LicenceWindow licence(nullptr);
        Language = 1;
        licence.show();
        QCOMPARE(licence.Choice()->currentIndex(), 1);
        QCOMPARE(licence.Terms()->toPlainText(), QString::fromStdString(LicenceTerms(1)));
        QCOMPARE(licence.CloseButton()->text(), QStringLiteral("Close this window"));
        QVERIFY(SaveShot(&licence, "licence_window"));
        licence.Choice()->setCurrentIndex(0);
        QCOMPARE(licence.Terms()->toPlainText(), QString::fromStdString(LicenceTerms(0)));
        QVERIFY(LicenceTerms(0) != LicenceTerms(1));
        licence.hide();
        Language = 0;
        licence.show();
        QCOMPARE(licence.CloseButton()->text(), QStringLiteral("Zavřít toto okno"));
        QCOMPARE(licence.Choice()->currentIndex(), 0);
    }

    // The buttons set the language; closing otherwise leaves it.
    void LanguageQuestionSetsLanguage() {
        {
            LanguageQuestion question;
            PressWhenShown(question.EnglishButton());
            QCOMPARE(question.exec(), int(QDialog::Accepted));
            QCOMPARE(Language, 1);
        }
        {
            LanguageQuestion question;
            question.show();
            QVERIFY(!question.CzechButton()->icon().isNull());
            QVERIFY(SaveShot(&question, "language_question"));
            question.reject();
            QCOMPARE(Language, 1);
        }
        LanguageQuestion question;
        PressWhenShown(question.CzechButton());
        question.exec();
        QCOMPARE(Language, 0);
    }

    // The steps are Czech in both languages; the captions follow it.
    void CreationStepsStayCzech() {
        Language = 1;
        QPointer<CreationStepsWindow> window = new CreationStepsWindow(nullptr);
        window->show();
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Creating electronical publication - base workaround"));
        QCOMPARE(window->CloseButton()->text(), QStringLiteral("Close window"));
        const QStringList lines = window->Text()->toPlainText().split('\n');
        QCOMPARE(lines.size(), 12);
        QCOMPARE(lines[0], QStringLiteral("Vytváříte novou HTML publikaci."));
        QCOMPARE(lines[11], QStringLiteral("6) Vytvořte publikaci."));
        for (int empty : {2, 4, 6, 8, 10})
            QVERIFY(lines[empty].isEmpty());
        QVERIFY(SaveShot(window, "creation_steps_window"));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(window.isNull()); // it frees itself
    }

    // The wait window shows its two lines and animates only while shown;
    // closing it keeps it for its next user.
    void WaitWindowLinesAndAnimation() {
        RecordingNotifier notifier;
        TVLProject project;
        TProjDef defaults;
        QtShellDialogs dialogs(nullptr, notifier, project, defaults);
        WaitWindow& wait = dialogs.Wait();
        QCOMPARE(wait.FirstLine(), QStringLiteral("---"));
        dialogs.ShowWait(MsgCreatingFileList, MsgPleaseWait);
        QVERIFY(wait.isVisible() && wait.Animating());
        QCOMPARE(wait.windowTitle(), QStringLiteral("Pracuji..."));
        QCOMPARE(wait.FirstLine(), QString::fromStdString(MsgCreatingFileList));
        QCOMPARE(wait.SecondLine(), QString::fromStdString(MsgPleaseWait));
        QVERIFY(SaveShot(&wait, "wait_window"));
        wait.close();
        QVERIFY(!wait.isVisible() && !wait.Animating());
        dialogs.ShowWait("", "");
        QVERIFY(wait.isVisible());
        QCOMPARE(wait.FirstLine(), QStringLiteral("---"));
        dialogs.HideWait();
        QVERIFY(!wait.isVisible());
    }

    // The help window goes to the main window's client area, the command
    // bar's height below the menu bar, plus 4 pixels.
    void HelpWindowGoesBelowTheMenuBar() {
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("Projekt"));
        auto* bar = new QToolBar(&main);
        bar->setObjectName(QStringLiteral("commandBar"));
        bar->addAction(QStringLiteral("Synchronizovat"));
        main.addToolBar(Qt::BottomToolBarArea, bar);
        main.resize(640, 480);
        main.show();
        RecordingNotifier notifier;
        TVLProject project;
        TProjDef defaults;
        QtShellDialogs dialogs(&main, notifier, project, defaults);
        dialogs.SetHelpVisible(true);
        QVERIFY(main.menuBar()->height() > 0 && bar->height() > 0);
        const int top = main.menuBar()->height() + bar->height() + 4;
        QCOMPARE(dialogs.Help().pos(), main.mapToGlobal(QPoint(0, top)));
    }

    // Through the seam: steps reach the help window, the creation steps
    // come back after being closed, and help visibility is the window's.
    void DialogsSeamReachesTheWindows() {
        RecordingNotifier notifier;
        TVLProject project;
        TProjDef defaults;
        QtShellDialogs dialogs(nullptr, notifier, project, defaults);
        dialogs.ShowHelpStep(105); // before the first showing: ignored
        QCOMPARE(dialogs.Help().State().Current(), 0u);
        dialogs.SetHelpVisible(true);
        QVERIFY(dialogs.HelpVisible());
        dialogs.ShowHelpStep(105);
        QCOMPARE(dialogs.Help().State().Current(), 105u);
        dialogs.SuspendHelp();
        dialogs.ShowHelpTopic(6);
        dialogs.ResumeHelp();
        QCOMPARE(dialogs.Help().State().Current(), 105u);
        dialogs.ResetHelp();
        QCOMPARE(dialogs.Help().State().Current(), 0u);

        dialogs.ShowCreationSteps();
        QPointer<CreationStepsWindow> first = dialogs.CreationSteps();
        QVERIFY(first && first->isVisible());
        first->close();
        QTRY_VERIFY(first.isNull());
        dialogs.ShowCreationSteps();
        QVERIFY(dialogs.CreationSteps() && dialogs.CreationSteps()->isVisible());
    }
};

QTEST_MAIN(ShellDialogsTest)
#include "shell_dialogs_test.moc"
