/*
 * Builds two pages of viewer look settings. The Hints page has a switch, three colour rows, three
 * numbers and a preview of a hint. The HTML viewer page has four default-font options, four colour
 * rows and a preview of a page. Every control is created through the SettingBinder under a setting
 * key. Colour rows and font options repaint their page's preview directly, and a loader registered
 * with the binder repaints it whenever the binder reloads. Both previews draw from the binder's
 * project, so a value must be stored in the project before the repaint can show it.
 */
#include "settings_ui/colour_pages.h"

#include "project_settings/setting_fields.h"
#include "project_ui/ui_text.h"
#include "settings_ui/colour_previews.h"
#include "settings_ui/colour_row.h"
#include "settings_ui/setting_binder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct ColourText {
    const char* key;
    BiText label;
    const char* defaultHint; // the same in both languages
};

// Each entry gives the binder key, the row's label in both languages, and the hint for that row's
// default button.
constexpr ColourText kHintColours[] = {
    {"hint_text_color", {"Barva textu:", "Text color:"}, "Nastaví standartní barvu textu"},
    {"hint_shadow_color",
     {"Barva stínu textu:", "Text's shade color:"},
     "Nastaví standartní barvu stínu textu"},
    {"hint_back_color", {"Barva pozadí:", "Background color:"}, "Nastaví standartní barvu pozadí"},
};
constexpr ColourText kPageColours[] = {
    {"link_color",
     {"Barva nenavštíveného odkazu:", "Not visited link color:"},
     "Nastaví standartní barvu"},
    {"visited_link_color",
     {"Barva navštíveného odkazu:", "Visited link color:"},
     "Nastaví standartní barvu"},
    {"back_color",
     {"Barva pozadí prohlížeče:", "Viewer background color:"},
     "Nastaví standartní barvu"},
    {"font_color", {"Barva písma:", "Font color:"}, "Nastaví standartní barvu"},
};

constexpr BiText kHintsEnabled{"Povolit průhlednou bublinovou nápovědu",
                               "Enable using transparent hints"};
constexpr BiText kTransparency{"Průhlednost [%]:", "Transparency [%]:"};
constexpr BiText kDelay{"Čekání před zobrazením:", "Pre-show waiting time:"};
// Both times are counted in steps of 200 ms: the default delay of 2 gives 400 ms, and the default
// duration of 20 gives 4000 ms.
constexpr BiText kDelayUnit{"x 200 ms [výchozí = 2]", "x 200 ms [default = 2]"};
constexpr BiText kDuration{"Doba zobrazení:", "Visibility time:"};
constexpr BiText kDurationUnit{"x 200 ms [výchozí = 20]", "x 200 ms [default = 20]"};
constexpr BiText kAllDefaults{"Nastavit všechny vlastnosti na výchozí hodnoty",
                              "Set all properties to default values"};
constexpr BiText kFontGroup{" Výchozí písmo ", " Default font "};
constexpr BiText kColourNote{
    "Tyto barvy se použijí, jen pokud barva není určena jinde (ve značce body nebo v CSS).",
    "These colors will be used only if current color is not defined elsewhere (in body tag or "
    "in CSS)."};

// Returns the rows in table order, each one parented to parent. The preview is captured by
// pointer, so every colour change in a row repaints that page's preview.
std::vector<ColourRow*> ColourRows(std::span<const ColourText> texts, SettingBinder& binder,
                                   SettingsDialogs& dialogs, QWidget* preview, QWidget* parent) {
    std::vector<ColourRow*> rows;
    for (const ColourText& text : texts)
        rows.push_back(new ColourRow(
            binder, dialogs, text.key, text.label, text.defaultHint,
            [preview] { preview->update(); }, parent));
    return rows;
}

} // namespace

// The preview is built in the initialiser list, so it already exists when the body passes it to
// ColourRows.
HintsPage::HintsPage(SettingBinder& binder, SettingsDialogs& dialogs, QWidget* parent)
    : QWidget(parent), enabled_(binder.Flag("hints_enabled", this)),
      transparency_(binder.Number("hint_transparency", this)),
      delay_(binder.Number("hint_delay", this)), duration_(binder.Number("hint_duration", this)),
      transparencyLabel_(new QLabel(this)), delayLabel_(new QLabel(this)),
      delayUnit_(new QLabel(this)), durationLabel_(new QLabel(this)),
      durationUnit_(new QLabel(this)), allDefaults_(new QPushButton(this)),
      preview_(new HintPreview(binder.Project(), this)) {
    colours_ = ColourRows(kHintColours, binder, dialogs, preview_, this);
    binder.AddLoader([this] { preview_->update(); });
    // Holds the binder by reference, so the binder must outlive the page. The reset writes the
    // defaults into the project first, so that the following Load has the new values to show.
    connect(allDefaults_, &QPushButton::clicked, this, [this, &binder] {
        ResetHintProperties(binder.Project());
        binder.Load(); // the boxes, swatches and preview show the defaults
        binder.Changed();
    });

    auto* numbers = new QGridLayout;
    numbers->addWidget(transparencyLabel_, 0, 0);
    numbers->addWidget(transparency_, 0, 1);
    numbers->addWidget(delayLabel_, 1, 0);
    numbers->addWidget(delay_, 1, 1);
    numbers->addWidget(delayUnit_, 1, 2);
    numbers->addWidget(durationLabel_, 2, 0);
    numbers->addWidget(duration_, 2, 1);
    numbers->addWidget(durationUnit_, 2, 2);
    // Only the unit column stretches, so the labels and spin boxes keep their natural widths.
    numbers->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    for (ColourRow* row : colours_)
        layout->addWidget(row);
    layout->addLayout(numbers);
    layout->addWidget(preview_);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(allDefaults_);
    layout->addLayout(bottom);
    layout->addStretch();
    Relabel();
}

void HintsPage::Relabel() {
    enabled_->setText(UiText(kHintsEnabled));
    for (ColourRow* row : colours_)
        row->Relabel();
    transparencyLabel_->setText(UiText(kTransparency));
    delayLabel_->setText(UiText(kDelay));
    delayUnit_->setText(UiText(kDelayUnit));
    durationLabel_->setText(UiText(kDuration));
    durationUnit_->setText(UiText(kDurationUnit));
    allDefaults_->setText(UiText(kAllDefaults));
    preview_->update();
}

HtmlViewerPage::HtmlViewerPage(SettingBinder& binder, SettingsDialogs& dialogs, QWidget* parent)
    : QWidget(parent), fontGroup_(new QGroupBox(this)), note_(new QLabel(this)),
      preview_(new PagePreview(binder.Project(), this)) {
    auto* fonts = new QVBoxLayout(fontGroup_);
    // Font values 0 to 3 are bound to "default_font". Each option is labelled with
    // DefaultFontFamily(font) and drawn in that family, so it shows what it selects.
    for (int font = 0; font < 4; ++font) {
        QRadioButton* button = binder.Option("default_font", font, fontGroup_);
        button->setText(DefaultFontFamily(font));
        QFont shown = button->font();
        shown.setFamily(DefaultFontFamily(font));
        button->setFont(shown);
        // Repaints the preview at once when an option is clicked, in addition to whatever the
        // binder does with the choice.
        connect(button, &QRadioButton::clicked, preview_, [this] { preview_->update(); });
        fonts->addWidget(button);
        fonts_.push_back(button);
    }
    colours_ = ColourRows(kPageColours, binder, dialogs, preview_, this);
    binder.AddLoader([this] { preview_->update(); });
    note_->setWordWrap(true);

    auto* colourColumn = new QVBoxLayout;
    for (ColourRow* row : colours_)
        colourColumn->addWidget(row);
    colourColumn->addWidget(note_);
    colourColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(fontGroup_);
    top->addLayout(colourColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // A stretch of 1 gives the preview the spare height of the page.
    layout->addWidget(preview_, 1);
    Relabel();
}

void HtmlViewerPage::Relabel() {
    fontGroup_->setTitle(UiText(kFontGroup));
    for (ColourRow* row : colours_)
        row->Relabel();
    note_->setText(UiText(kColourNote));
    preview_->update();
}
