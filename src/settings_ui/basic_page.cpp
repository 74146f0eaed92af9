/*
 * Builds the Basic page: seven check boxes bound through the binder to the keys in kFlags, two
 * rows that show and change the first-shown HTML file and the extending DLL, and a group of two
 * radio buttons bound to "viewer_language" with values 0 and 1. Each picker writes into the
 * binder's project, refreshes both file labels and reports the change. The first-page picker also
 * runs the caller's callback. A loader registered with the binder refreshes the file labels when
 * values are reloaded, and Relabel swaps every language-dependent text.
 */
#include "settings_ui/basic_page.h"

#include "project_settings/chosen_entries.h"
#include "project_ui/ui_text.h"
#include "settings_ui/file_picker.h"
#include "settings_ui/setting_binder.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

struct FlagText {
    const char* key;
    BiText text;
};

// Each key is the name the binder binds a check box to. The table has seven entries, one for each
// slot of flags_, and its order is the order of the boxes on the page.
constexpr FlagText kFlags[] = {
    {"sound_enabled",
     {"Povol přehrávání hudby a zvuku při zobrazování el. publikace",
      "Enable sound/music engine (playing)"}},
    {"allow_select",
     {"Povolit výběr textu (jen výběr, ne kopírování) v prohlížeči VL a hledání slov",
      "Enable selecting text (only selecting, not copying) in VL viewer and searching for "
      "words"}},
    {"allow_copy",
     {"Povolit kopírování vybraného textu do schránky",
      "Allow copying selected text into clipboard"}},
    {"right_click_back",
     {"Po stisku PRAVÉHO TLAČÍTKA MYŠI jít v historii zpět (oblíbená funkce v elektronických "
      "časopisech)",
      "When user press RIGHT MOUSE BUTTON, then history goes back (favourite function in "
      "electronical magazines)"}},
    {"always_v_scroll",
     {"Zobrazit svislý posuvník, i když je stránka kratší než prohlížeč (jako v MS Internet "
      "Explorer)",
      "Show vertical scrollbar even page is shorter than viewer (enabled in MS Internet "
      "Explorer)"}},
    {"quit_on_alt_f4",
     {"Po stisku Alt+F4 ihned ukončit Vellumo (jinak zobrazit dotaz)",
      "Immediately after user pressed Alt+F4 shut down Vellumo (else show question)"}},
    {"confirm_external",
     {"Po spuštění IE nebo jiného přidruženého programu čekat na potvrzení uživatele (VL "
      "zobrazí okno s tlačítkem OK)",
      "Expect confirmation from user after running IE or other associated program. (VL shows "
      "messagebox with OK button)"}},
};

constexpr BiText kFirstCaption{"Vybraný \"první zobrazený\" HTML soubor:",
                               "Selected \"first showed\" HTML file:"};
constexpr BiText kDllCaption{"Vybraná rozšiřující DLL knihovna:",
                             "Selected extending DLL library file:"};
constexpr BiText kLanguage{" Jazyk použitý ve Vellumo ", " Language used in Vellumo "};
constexpr BiText kImmediate{" Všechny změny provedené v tomto okně platí okamžitě.",
                            " All changes made in this window became immediate valid."};
// Used for both pick buttons. It is set once in the constructor, and Relabel does not change it.
constexpr char kChange[] = "Změnit ...";

// Makes a word-wrapped label with a styled frame and a 4-pixel margin, used for the two notes
// beside the language group.
QLabel* Framed(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setWordWrap(true);
    label->setMargin(4);
    return label;
}

} // namespace

// language_ is created before czech_ and english_, in member order, because it is the parent given
// to binder.Option. The two radio buttons are bound to the same key with values 0 and 1.
BasicPage::BasicPage(SettingBinder& binder, FilePicker& picker,
                     std::function<void()> firstViewedChanged, const QPixmap& czechFlag,
                     const QPixmap& englishFlag, QWidget* parent)
    : QWidget(parent), binder_(binder), firstCaption_(new QLabel(this)),
      firstShown_(new QLabel(this)), dllCaption_(new QLabel(this)), userDll_(new QLabel(this)),
      immediate_(Framed(this)), selectHint_(Framed(this)), pickFirst_(new QPushButton(this)),
      pickDll_(new QPushButton(this)), language_(new QGroupBox(this)),
      czech_(binder.Option("viewer_language", 0, language_)),
      english_(binder.Option("viewer_language", 1, language_)) {
    auto* layout = new QVBoxLayout(this);
    // std::size(kFlags) is 7, which matches the seven check boxes in flags_, so each index fills
    // one slot.
    for (std::size_t i = 0; i < std::size(kFlags); ++i) {
        flags_[i] = binder.Flag(kFlags[i].key, this);
        layout->addWidget(flags_[i]);
    }
    for (QLabel* shown : {firstShown_, userDll_})
        shown->setStyleSheet(QStringLiteral("font-weight: bold"));
    for (QPushButton* button : {pickFirst_, pickDll_})
        button->setText(QString::fromUtf8(kChange));

    connect(pickFirst_, &QPushButton::clicked, this,
            [this, &picker, changed = std::move(firstViewedChanged)] {
                PickForRole(picker, binder_.Project(), ChosenFile::FirstShown);
                ShowChosenFiles();
                binder_.Changed();
                changed();
            });
    connect(pickDll_, &QPushButton::clicked, this, [this, &picker] {
        PickForRole(picker, binder_.Project(), ChosenFile::UserDll);
        ShowChosenFiles();
        binder_.Changed();
    });
    binder.AddLoader([this] { ShowChosenFiles(); });

    auto* files = new QGridLayout;
    files->addWidget(firstCaption_, 0, 0);
    files->addWidget(firstShown_, 0, 1);
    files->addWidget(pickFirst_, 0, 2);
    files->addWidget(dllCaption_, 1, 0);
    files->addWidget(userDll_, 1, 1);
    files->addWidget(pickDll_, 1, 2);
    files->setColumnStretch(1, 1);

    // Each language has a row: its flag picture in column 0 and its radio button in column 1.
    auto* languages = new QGridLayout(language_);
    auto* czechPicture = new QLabel(language_);
    czechPicture->setPixmap(czechFlag);
    auto* englishPicture = new QLabel(language_);
    englishPicture->setPixmap(englishFlag);
    languages->addWidget(czechPicture, 0, 0);
    languages->addWidget(czech_, 0, 1);
    languages->addWidget(englishPicture, 1, 0);
    languages->addWidget(english_, 1, 1);
    // Each language name is written in its own language, so Relabel leaves these two texts
    // unchanged.
    czech_->setText(QStringLiteral("Český jazyk"));
    english_->setText(QStringLiteral("English language"));

    auto* notes = new QVBoxLayout;
    notes->addWidget(immediate_);
    notes->addWidget(selectHint_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(language_);
    bottom->addLayout(notes, 1);

    layout->addLayout(files);
    layout->addLayout(bottom);
    layout->addStretch();
    Relabel();
}

void BasicPage::Relabel() {
    for (std::size_t i = 0; i < std::size(kFlags); ++i)
        flags_[i]->setText(UiText(kFlags[i].text));
    firstCaption_->setText(UiText(kFirstCaption));
    dllCaption_->setText(UiText(kDllCaption));
    language_->setTitle(UiText(kLanguage));
    immediate_->setText(UiText(kImmediate));
    // The catalogue's text follows the language too, not only the one the
    // window was made in.
    selectHint_->setText(QString::fromStdString(MsgSelectFirstViewedHint));
    ShowChosenFiles();
}

// MsgNotSelected is the text shown for a role that has no shown entry. It is read on each call, so
// a change of language shows the next time the labels are refreshed.
void BasicPage::ShowChosenFiles() {
    const TVLProject& project = binder_.Project();
    firstShown_->setText(
        QString::fromStdString(ShownEntryText(project, ChosenFile::FirstShown, MsgNotSelected)));
    userDll_->setText(
        QString::fromStdString(ShownEntryText(project, ChosenFile::UserDll, MsgNotSelected)));
}
