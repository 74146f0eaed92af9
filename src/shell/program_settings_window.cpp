/*
 * Builds and runs the modal program settings dialog: four tab pages of controls, a painted strip
 * holding the confirm and cancel buttons, and captions in Czech or English chosen by the global
 * Language. Each showing started by the program relabels the window, loads the controls through
 * LoadProgramSettingsForm and SetForm, and points the help window at the current page. Confirm
 * reads the controls back with Form and stores them through StoreProgramSettingsForm, while cancel
 * only rejects. Help is suspended while the dialog is shown and resumed when it hides. Choosing a
 * language acts at once: it sets Language, relabels the window and reassigns the messages.
 */
#include "shell/program_settings_window.h"

#include "shell/help_window.h"
#include "shell/painted_strip.h"
#include "shell/tool_pictures.h"

#include "model/notifier.h"
#include "model/program_settings.h"
#include "model/project_model.h"
#include "texts/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The geometry is 560 × (290 + 40 + 8) = 338: pages from y 4 to 294, then the strip from 298 to
// 338.
constexpr int kWidth = 560;
constexpr int kPagesHeight = 290;
constexpr int kStripHeight = 40;
// Index of the skip-files tab, the page shown when the window is first created.
constexpr int kSkipPage = 2;

// Language 1 picks the English text; 0 and every other value give Czech. Both literals are read as
// UTF-8.
QString Pick(const char* english, const char* czech) {
    return QString::fromUtf8(Language == 1 ? english : czech);
}

// The label has no parent until addWidget puts it into the layout, which reparents it to the page;
// its text is set later by RelabelSettingsWindow.
QLabel* AddNote(QVBoxLayout* layout) {
    auto* label = new QLabel;
    label->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    return label;
}

// The two flags beside the language buttons.
class FlagsBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The flags are drawn at y 6 and 39, the same offsets the two language buttons are moved to,
    // so each flag lines up with its button.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 6, FlagPicture(Flag::Czech));
        painter.drawPixmap(0, 39, FlagPicture(Flag::English));
    }
};

} // namespace

ProgramSettingsWindow::ProgramSettingsWindow(QWidget* owner, Notifier& notifier,
                                             TProgramSettings& settings, TVLProject& project,
                                             TProjDef& defaults, HelpWindow* help)
    : QDialog(owner), notifier_(notifier), settings_(settings), project_(project),
      defaults_(defaults), help_(help), pages_(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Nastavení programu"));
    setFixedSize(kWidth, kPagesHeight + kStripHeight + 8);
    QFont small = font();
    // An 11-pixel font for the whole dialog, which its child widgets inherit.
    small.setPixelSize(11);
    setFont(small);
    pages_->setGeometry(4, 4, kWidth - 8, kPagesHeight);
    // The order of page creation fixes the tab indices 0 to 3 that RelabelSettingsWindow,
    // kSkipPage and HelpTopicOfSettingsPage rely on.
    CreateMemoryPage();
    CreateParserPage();
    CreateSkipPage();
    CreateMiscPage();
    CreateStrip();
    // This is set before the connect below, so construction does not ask the help window for a
    // topic; later showings keep whichever tab was last open.
    pages_->setCurrentIndex(kSkipPage);
    connect(pages_, &QTabWidget::currentChanged, this, [this] { ShowPageTopic(); });
    // Captions are set only after every page exists, because relabelling touches all the controls.
    RelabelSettingsWindow();
}

void ProgramSettingsWindow::CreateMemoryPage() {
    // The page has no parent until addTab hands it to pages_.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    memoryGroup_ = new QGroupBox;
    auto* group = new QVBoxLayout(memoryGroup_);
    getMem_ = new QRadioButton;
    globalAlloc_ = new QRadioButton;
    virtualAlloc_ = new QRadioButton;
    // The three buttons share one parent, the group box, so Qt makes them mutually exclusive.
    for (QRadioButton* button : {getMem_, globalAlloc_, virtualAlloc_})
        group->addWidget(button);
    layout->addWidget(memoryGroup_);
    // Fills all four note slots in order; RelabelSettingsWindow sets their texts by index.
    for (QLabel*& note : memoryNotes_)
        note = AddNote(layout);
    layout->addStretch();
    pages_->addTab(page, QString());
}

void ProgramSettingsWindow::CreateParserPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    allowParser_ = new QCheckBox;
    debugSave_ = new QCheckBox;
    cram_ = new QCheckBox;
    doMetas_ = new QCheckBox;
    infoAboutParsing_ = new QCheckBox;
    for (QCheckBox* box : {allowParser_, debugSave_, cram_, doMetas_, infoAboutParsing_})
        layout->addWidget(box);
    // Cramming is switched off in this version.
    cram_->setEnabled(false);
    cram_->setToolTip(QStringLiteral("V této verzi dočasně zablokováno."));
    layout->addSpacing(8);
    for (QLabel*& note : parserNotes_)
        note = AddNote(layout);
    layout->addStretch();
    // Every uncheck warns, also one made by loading the controls.
    connect(allowParser_, &QCheckBox::toggled, this, [this](bool checked) {
        // toggled fires only on a change, so loading false onto a box that is already unchecked
        // stays silent.
        if (!checked)
            notifier_.Show(MsgBewareCaption, MsgParserOffWarning, MsgIcon::Warning);
    });
    pages_->addTab(page, QString());
}

void ProgramSettingsWindow::CreateSkipPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    skipBak_ = new QCheckBox;
    skipTildeFirst_ = new QCheckBox;
    skipTildeLast_ = new QCheckBox;
    skipListed_ = new QCheckBox;
    for (QCheckBox* box : {skipBak_, skipTildeFirst_, skipTildeLast_, skipListed_})
        layout->addWidget(box);
    skipList_ = new QLineEdit;
    layout->addWidget(skipList_);
    skipWarning_ = new QLabel;
    // A copy of the label's palette with red text, applied only to the warning label.
    QPalette red = skipWarning_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    skipWarning_->setPalette(red);
    layout->addWidget(skipWarning_);
    layout->addSpacing(8);
    for (QLabel*& note : skipNotes_)
        note = AddNote(layout);
    layout->addStretch();
    pages_->addTab(page, QString());
}

void ProgramSettingsWindow::CreateMiscPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    flatScrollBars_ = new QCheckBox;
    layout->addWidget(flatScrollBars_);
    for (QLabel*& note : flatNotes_)
        note = AddNote(layout);
    layout->addSpacing(8);

    auto* languages = new QWidget;
    // A panel of fixed height whose flags and two buttons are placed with absolute coordinates
    // rather than by a layout.
    languages->setFixedHeight(64);
    auto* flags = new FlagsBox(languages);
    flags->setGeometry(0, 0, 26, 60);
    // The language names stay in their own language whatever Language is.
    czech_ = new QRadioButton(QStringLiteral("Český jazyk"), languages);
    czech_->move(32, 6);
    english_ = new QRadioButton(QStringLiteral("English language"), languages);
    english_->move(32, 39);
    // The group makes the two buttons exclusive; SetForm turns that off for a moment.
    languages_ = new QButtonGroup(this);
    languages_->addButton(czech_);
    languages_->addButton(english_);
    // clicked comes from the user, not from setChecked, so SetForm loading the buttons never
    // changes the language.
    connect(czech_, &QRadioButton::clicked, this, [this] { ChooseLanguage(0); });
    connect(english_, &QRadioButton::clicked, this, [this] { ChooseLanguage(1); });
    layout->addWidget(languages);
    restartNote_ = AddNote(layout);
    layout->addStretch();
    pages_->addTab(page, QString());
}

void ProgramSettingsWindow::CreateStrip() {
    // The strip is filled with the shade derived from the window colour, and its corners use the
    // window colour itself, so the cut-off parts match the dialog background.
    const QColor window = palette().color(QPalette::Window);
    auto* strip = new StripWidget(StripShadeOf(window), window, this);
    // Placed under the pages at y 298, across the full 560 px width, 40 px high.
    strip->setGeometry(0, kPagesHeight + 8, kWidth, kStripHeight);
    // The confirm button's caption is the same in both languages.
    confirm_ = new QPushButton(QStringLiteral("Ulož"), strip);
    // As the default button, it is pressed by Enter.
    confirm_->setDefault(true);
    // The buttons are children of the strip, so these coordinates are inside it: confirm at x 340
    // and cancel at 448, each 100 wide, leaving 8 px between them and 12 px to the right edge.
    confirm_->setGeometry(kWidth - 220, 8, 100, 25);
    cancel_ = new QPushButton(strip);
    cancel_->setGeometry(kWidth - 112, 8, 100, 25);
    connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
    // Cancel only rejects, so nothing from the controls is stored.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ProgramSettingsWindow::RelabelSettingsWindow() {
    // Replaces the fixed title set in the constructor with the one for the current Language.
    setWindowTitle(Pick("Tomebind3 settings", "Nastavení programu"));
    pages_->setTabText(0, Pick("Memory", "Paměť"));
    memoryGroup_->setTitle(Pick("Memory allocation", "Alokace paměti"));
    getMem_->setText(Pick("Use GetMem (good for small (5MB) publications)",
                          "Použít GetMem (vhodné pro malé publikace do 5MB)"));
    globalAlloc_->setText(Pick("Use GlobalAlloc (but don't work everywhere)",
                               "Použít GlobalAlloc (pro velké publikace, ne všude však funguje)"));
    virtualAlloc_->setText(Pick("Use VirtualAlloc (recommended for Win98)",
                                "Použít VirtualAlloc (pro Win98 doporučeno)"));
    // The notes are paragraphs split over fixed label lines, so each index holds one line of the
    // text in that language.
    memoryNotes_[0]->setText(
        Pick("Note: When using VirtualAlloc all memory is reserved immediately and then slowly",
             "Pozn.: Při nastavení použití VirtualAlloc se alokuje celková požadovaná pamět"));
    memoryNotes_[1]->setText(
        Pick("commited.", "okamžitě, kdežto u ostatních metod se alokuje postupně."));
    memoryNotes_[2]->setText(
        Pick("If memory allocation error occurs, try to use any other memory allocation",
             "Pokud se objeví chyba alokace paměti při některé ze zvolených metod, zkuste"));
    memoryNotes_[3]->setText(Pick("method.", "použít metodu jinou."));

    pages_->setTabText(1, Pick("HTML Parser", "HTML Parser"));
    allowParser_->setText(Pick("Modifying of HTML files is enabled (necessary!)",
                               "Úprava HTML souborů je povolena (nutné!)"));
    debugSave_->setText(
        Pick("Save modified files to disc (usefull only for check/debug)",
             "Ukládat upravené verze na disk (zpomaluje, užitečné pouze pro kontrolu)"));
    cram_->setText(
        Pick("Cram HTML files (little compression)", "Provést jednoduchou kompresi HTML souborů"));
    doMetas_->setText(Pick("Modify paths in META tags (meta-refresh)",
                           "Upravovat cesty v META tagech (meta-refresh)"));
    infoAboutParsing_->setText(Pick("Writeout informations about HTML files when creating EP",
                                    "Vypisovat informace o parserování při tvorbě EP"));
    parserNotes_[0]->setText(
        Pick("Modification of HTML files is necessary because relative paths.",
             "Úprava HTML souborů je nutná z hlediska správného nastavení relativních cest."));
    parserNotes_[1]->setText(
        Pick("If you don't do it, Vellumo will not work correctly.",
             "Neprovede-li se, nebude fungovat správné načítání a zobrazování stránek"));
    parserNotes_[2]->setText(
        Pick("Parser changes only attributes in tags like \"A\", \"FRAME\", \"IMG\", etc.",
             "ve Vellumo. Úprava se týka pouze tagů jako je \"A\", \"FRAME\", \"IMG\", atd."));
    parserNotes_[3]->setText(
        Pick("Control modified files will be save to the same folder as originals.",
             "Kontrolní upravené soubory jsou uloženy do stejné složky jako originály."));
    parserNotes_[4]->setText(Pick("Only it's names are changed (added prefix: \"VLMOD_\").",
                                  "Změněno je pouze jejich jméno (přidána předpona \"VLMOD_\")."));

    pages_->setTabText(2, Pick("Skip files", "Vynechat soubory"));
    skipBak_->setText(
        Pick("Don't insert files with BAK extension", "Nevkládat soubory s příponou BAK"));
    skipTildeFirst_->setText(Pick("Don't insert files with extension starting with ~ (tilde)",
                                  "Nevkládat soubory s příponou začínající na ~ (vlnovku)"));
    skipTildeLast_->setText(Pick("Don't insert files ending with ~ (tilde)",
                                 "Nevkládat soubory s příponou končící na ~ (vlnovku)"));
    skipListed_->setText(
        Pick("Don't inser files: (separate ext. with semicolon)",
             "Nevkládat následující soubory: (přípony oddělte středníkem a pište bez tečky)"));
    skipWarning_->setText(Pick("Maximally 63 extensions!!!", "Maximálně 63 přípon!!!"));
    skipNotes_[0]->setText(
        Pick("This setting will be only applied to new files inserted to",
             "Zdejší nastavení se použije pouze při filtraci nových souborů vkládaných do"));
    skipNotes_[1]->setText(Pick("project.", "projektu."));

    pages_->setTabText(3, Pick("Miscellaneous", "Obecné nastavení"));
    flatScrollBars_->setText(
        Pick("Use flat scrollbars", "Používat ploché posuvníky (flat scrollbars)"));
    flatNotes_[0]->setText(
        Pick("Some versions of Windows can have problems with it, because of",
             "Některé verze Windows mohou mít s tímto problémy, příčinou je stará verze"));
    flatNotes_[1]->setText(
        Pick("DLL libary COMCTL32.DLL (Windows). Download new version from internet!",
             "DLL knihovny COMCTL32.DLL (Windows). Sežeňte si novou z internetu!"));
    restartNote_->setText(
        Pick("Changes on this tab become valid after Tomebind3 restart.",
             "Změny na této stránce vejdou v platnost po restartu programu Tomebind3."));
    // The confirm caption is never relabelled; only cancel changes with the language.
    cancel_->setText(Pick("Cancel", "Storno"));
}

ProgramSettingsForm ProgramSettingsWindow::Form() const {
    // Reads every control as it stands, including the disabled cram box and both language buttons.
    ProgramSettingsForm form;
    form.useGetMem = getMem_->isChecked();
    form.useGlobalAlloc = globalAlloc_->isChecked();
    form.useVirtualAlloc = virtualAlloc_->isChecked();
    form.allowParser = allowParser_->isChecked();
    form.debugSave = debugSave_->isChecked();
    form.cram = cram_->isChecked();
    form.doMetas = doMetas_->isChecked();
    form.infoAboutParsing = infoAboutParsing_->isChecked();
    form.skipBak = skipBak_->isChecked();
    form.skipTildeFirst = skipTildeFirst_->isChecked();
    form.skipTildeLast = skipTildeLast_->isChecked();
    form.skipListed = skipListed_->isChecked();
    form.skipList = skipList_->text().toStdString();
    form.flatScrollBars = flatScrollBars_->isChecked();
    form.czech = czech_->isChecked();
    form.english = english_->isChecked();
    return form;
}

void ProgramSettingsWindow::SetForm(const ProgramSettingsForm& form) {
    getMem_->setChecked(form.useGetMem);
    globalAlloc_->setChecked(form.useGlobalAlloc);
    virtualAlloc_->setChecked(form.useVirtualAlloc);
    allowParser_->setChecked(form.allowParser);
    debugSave_->setChecked(form.debugSave);
    cram_->setChecked(form.cram);
    doMetas_->setChecked(form.doMetas);
    infoAboutParsing_->setChecked(form.infoAboutParsing);
    skipBak_->setChecked(form.skipBak);
    skipTildeFirst_->setChecked(form.skipTildeFirst);
    skipTildeLast_->setChecked(form.skipTildeLast);
    skipListed_->setChecked(form.skipListed);
    // The skip list goes in as text; parsing it waits for StoreProgramSettingsForm.
    skipList_->setText(QString::fromStdString(form.skipList));
    flatScrollBars_->setChecked(form.flatScrollBars);
    // A language that is neither 0 nor 1 checks neither button, which an
    // exclusive group would not allow.
    languages_->setExclusive(false);
    czech_->setChecked(form.czech);
    english_->setChecked(form.english);
    languages_->setExclusive(true);
}

// Only a showing by the program counts: the window system's own, after
// the window was minimised, must not reload the controls over the user's
// unconfirmed changes nor juggle the help topics.
void ProgramSettingsWindow::showEvent(QShowEvent* event) {
    // Base handling comes first; a show that comes from the window system stops here.
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Relabelling first shows a language changed since the last showing.
    RelabelSettingsWindow();
    if (help_) {
        // Help is suspended before being pointed at the window topic; hideEvent resumes it.
        help_->SuspendHelp();
        help_->ShowHelpTopic(kSettingsWindowTopic);
    }
    // Reloads from settings_ and project_ each time, dropping edits left unconfirmed by a
    // cancelled showing; loading can uncheck the parser box and so raise its warning.
    SetForm(LoadProgramSettingsForm(settings_, project_, Language));
    // Replaces the window topic with the topic of the tab that is current, which can be any of the
    // four.
    ShowPageTopic();
}

void ProgramSettingsWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Only hides started by the program resume help, matching the showing that suspended it.
    if (help_ && !event->spontaneous())
        help_->ResumeHelp();
}

void ProgramSettingsWindow::ShowPageTopic() {
    // With a null help this does nothing; otherwise the current tab index picks the topic.
    if (help_)
        help_->ShowHelpTopic(HelpTopicOfSettingsPage(pages_->currentIndex()));
}

void ProgramSettingsWindow::ChooseLanguage(int language) {
    // Language is set first so that Pick inside RelabelSettingsWindow sees the new value;
    // AssignMessages follows.
    Language = language;
    RelabelSettingsWindow();
    AssignMessages();
}

void ProgramSettingsWindow::Confirm() {
    // Stores what the controls show now; accept then closes the dialog, which runs hideEvent.
    StoreProgramSettingsForm(Form(), settings_, project_, defaults_);
    accept();
}
