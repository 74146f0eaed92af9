/*
 * Builds the Appearance page, where two exclusive toggle buttons switch a stacked widget between
 * the manual viewer group (index 0) and the skin INI group (index 1), driven by the project's
 * OwnSkins value. Every button writes to the project held by the binder, then repaints the
 * affected part and calls binder.Changed(). The loader registered with the binder repaints the
 * manual group, the chosen look and the band rows whenever the binder reloads. Relabel fills in
 * all texts and must run only after CreateSkinGroup has created the widgets it touches.
 */
#include "settings_ui/appearance_page.h"

#include "project_settings/chosen_entries.h"
#include "project_ui/ui_text.h"
#include "settings_ui/file_picker.h"
#include "settings_ui/manual_viewer_group.h"
#include "settings_ui/setting_binder.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Each BiText holds the Czech text first and the English one second; UiText or Choose picks one of
// them when the page is labelled.
constexpr BiText kManualButton{"Ruční\nnastavení", "Manual\nsettings"};
constexpr BiText kSkinButton{"Skin INI\nsoubory", "Skin INI\nfiles"};
constexpr BiText kSkinGroup{" Použití skin INI souborů ", " Using skin INI files "};
constexpr BiText kResolution{"Rozlišení (po spuštění VL)", "Resolution (after VL start)"};
constexpr BiText kSkinFile{"Skin INI soubor", "Skin INI file"};
// Row order matters: entry N labels the band whose file is SkinIniFile(N), and bands run from the
// smallest screen to the largest.
constexpr BiText kBands[] = {
    {"0x0 až 800x600 (mimo)", "0x0 to 800x600"},
    {"800x600 až 1024x768", "800x600 to 1024x768"},
    {"1024x768 až 1152x864", "1024x768 to 1152x864"},
    {"1152x864 a více", "1152x864 and bigger"},
};
constexpr BiText kChange{"Změnit", "Change"};
constexpr BiText kSetAll{"Nastavit všechny stejně", "Set all as same"};
constexpr BiText kNone{"NENÍ", "NONE"};
constexpr BiText kBandNote{
    "Podle rozlišení (platného před spuštěním VL) se načte příslušný INI soubor. Ten pak může "
    "rozlišení změnit.",
    "Due to resolution (present before running VL) will be loaded respective INI. It can then "
    "change the resolution."};
constexpr BiText kEditorNote{"Skin INI soubory se vytvářejí samostatným editorem skinů.",
                             "Skin INI files are made with the separate skin editor."};

// Dereferences parent to get its style's icon, so parent must not be null; the constructor always
// passes the page itself.
QPushButton* LookButton(QStyle::StandardPixmap picture, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setIcon(parent->style()->standardIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setMinimumSize(96, 72);
    return button;
}

} // namespace

// The initialiser order is needed: looks_ must exist before manual_ is built, because it is
// manual_'s parent. The lambda given to ManualViewerGroup holds the binder by reference, so the
// binder must outlive the page.
AppearancePage::AppearancePage(SettingBinder& binder, SettingsDialogs& dialogs, FilePicker& picker,
                               QWidget* parent)
    : QWidget(parent), binder_(binder), manualButton_(LookButton(QStyle::SP_DesktopIcon, this)),
      skinButton_(LookButton(QStyle::SP_FileDialogDetailedView, this)),
      looks_(new QStackedWidget(this)),
      manual_(new ManualViewerGroup(
          binder.Project(), dialogs, [&binder] { binder.Changed(); }, looks_)) {
    // With an exclusive group, checking one look button unchecks the other, so ShowLook only has
    // to check the right one.
    auto* toggles = new QButtonGroup(this);
    toggles->addButton(manualButton_);
    toggles->addButton(skinButton_);
    toggles->setExclusive(true);
    // Choosing the look is a change of the project like any other.
    for (QPushButton* button : {manualButton_, skinButton_})
        connect(button, &QPushButton::clicked, this, [this, button] {
            // Skin files store 1 and manual settings store 0. ShowLook then reads the value back,
            // so the checked button and the visible page always follow the project, not the click.
            binder_.Project().OwnSkins = button == skinButton_ ? 1 : 0;
            ShowLook();
            binder_.Changed();
        });
    // The manual group is added first so that it gets index 0, which is the index ShowLook uses
    // when OwnSkins is zero.
    looks_->addWidget(manual_);
    looks_->addWidget(CreateSkinGroup(picker));
    // Runs when the binder loads values into the page, so a reloaded project also updates the
    // toggle and the band file names.
    binder.AddLoader([this] {
        manual_->Load();
        ShowLook();
        ShowBands();
    });

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(manualButton_);
    buttons->addWidget(skinButton_);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(looks_, 1);
    // Relabel dereferences skinGroup_ and the band widgets, which CreateSkinGroup created a few
    // lines above.
    Relabel();
}

QGroupBox* AppearancePage::CreateSkinGroup(FilePicker& picker) {
    skinGroup_ = new QGroupBox(looks_);
    resolutionHeading_ = new QLabel(skinGroup_);
    fileHeading_ = new QLabel(skinGroup_);
    for (QLabel* heading : {resolutionHeading_, fileHeading_})
        heading->setStyleSheet(QStringLiteral("font-weight: bold"));
    auto* rows = new QGridLayout;
    rows->addWidget(resolutionHeading_, 0, 0);
    rows->addWidget(fileHeading_, 0, 1);
    // Row 0 of the grid holds the two headings, so band N goes in grid row N + 1.
    for (int band = 0; band < kSkinBands; ++band) {
        bandLabels_[band] = new QLabel(skinGroup_);
        bandFields_[band] = new QLabel(skinGroup_);
        bandFields_[band]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bandButtons_[band] = new QPushButton(skinGroup_);
        // Nothing picked still counts as a use of the window.
        connect(bandButtons_[band], &QPushButton::clicked, this, [this, &picker, band] {
            PickForRole(picker, binder_.Project(), SkinIniFile(band));
            ShowBands();
            binder_.Changed();
        });
        rows->addWidget(bandLabels_[band], band + 1, 0);
        rows->addWidget(bandFields_[band], band + 1, 1);
        rows->addWidget(bandButtons_[band], band + 1, 2);
    }
    rows->setColumnStretch(1, 1);
    setAll_ = new QPushButton(skinGroup_);
    connect(setAll_, &QPushButton::clicked, this, [this, &picker] {
        TVLProject& project = binder_.Project();
        // Asks for a file for band 0 only. If an entry comes back, the same entry is chosen for
        // bands 1 and up. If nothing is picked (null), the other bands keep their files. Either
        // way the rows are repainted and the change is reported.
        if (TFileData* entry = PickForRole(picker, project, SkinIniFile(0)))
            for (int band = 1; band < kSkinBands; ++band)
                ChooseEntry(project, SkinIniFile(band), *entry);
        ShowBands();
        binder_.Changed();
    });
    bandNote_ = new QLabel(skinGroup_);
    editorNote_ = new QLabel(skinGroup_);
    for (QLabel* note : {bandNote_, editorNote_})
        note->setWordWrap(true);

    auto* setAllRow = new QHBoxLayout;
    setAllRow->addStretch();
    setAllRow->addWidget(setAll_);
    auto* layout = new QVBoxLayout(skinGroup_);
    layout->addLayout(rows);
    layout->addLayout(setAllRow);
    layout->addWidget(bandNote_);
    layout->addWidget(editorNote_);
    layout->addStretch();
    return skinGroup_;
}

bool AppearancePage::ShowsSkinFiles() const {
    return looks_->currentWidget() == skinGroup_;
}

void AppearancePage::Relabel() {
    manualButton_->setText(UiText(kManualButton));
    skinButton_->setText(UiText(kSkinButton));
    manual_->Relabel();
    skinGroup_->setTitle(UiText(kSkinGroup));
    resolutionHeading_->setText(UiText(kResolution));
    fileHeading_->setText(UiText(kSkinFile));
    for (int band = 0; band < kSkinBands; ++band) {
        bandLabels_[band]->setText(UiText(kBands[band]));
        bandButtons_[band]->setText(UiText(kChange));
    }
    setAll_->setText(UiText(kSetAll));
    bandNote_->setText(UiText(kBandNote));
    editorNote_->setText(UiText(kEditorNote));
    ShowBands();
}

void AppearancePage::ShowLook() {
    // Any non-zero value counts as skin files; for example, OwnSkins = 2 shows page 1 with the
    // skin button checked.
    const bool own = binder_.Project().OwnSkins != 0;
    (own ? skinButton_ : manualButton_)->setChecked(true);
    looks_->setCurrentIndex(own ? 1 : 0);
}

// Refilled at every showing too, so they always tell the project's own
// choice (a file that vanished from disk shows as none).
void AppearancePage::ShowBands() {
    // Choose(kNone) gives the current language's text for "none", which is passed on as the text
    // to show for a band that has no shown entry.
    const std::string none = Choose(kNone);
    for (int band = 0; band < kSkinBands; ++band)
        bandFields_[band]->setText(
            QString::fromStdString(ShownEntryText(binder_.Project(), SkinIniFile(band), none)));
}
