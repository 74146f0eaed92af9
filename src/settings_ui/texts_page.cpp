/*
 * Lays out the Texts, sounds page. Five line edits and two check boxes are bound by key through
 * the shared SettingBinder, so they write the project as the author types and are refilled on
 * every Load. The labels, the heading and the button are plain widgets captioned by Relabel; each
 * sound check box carries its own caption and sits above the path field it goes with. The
 * default-text button is the one control wired by hand.
 */
#include "settings_ui/texts_page.h"

#include "project_settings/setting_fields.h"
#include "project_ui/ui_text.h"
#include "settings_ui/setting_binder.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BiText kExitAsk{"Text v dotazu: \"Opravdu ukončit --TEXT--\"",
                          "Text in question: \"Really terminate --TEXT--\""};
constexpr BiText kGroupName{"Vaše jméno nebo název vaší skupiny:",
                            "Your name or name of your group:"};
constexpr BiText kScrollInfo{
    "Text v okně se zprávou, které se objeví před zobrazením posuvného obrázku:",
    "Text in messagebox, that appear before showing the scrollable image:"};
constexpr BiText kDefaultText{"Nastavit výchozí text", "Set default text"};
constexpr BiText kSounds{"Zvuky prohlížeče", "Viewer's sounds"};
constexpr BiText kOverSound{"Zvuk při přejetí myši přes odkaz (zadejte s úplnou relativní cestou)",
                            "Hot spot (link) mouse-over sound (type with full relative path)"};
constexpr BiText kClickSound{"Zvuk při kliknutí na odkaz (zadejte s úplnou relativní cestou)",
                             "Hot spot (link) click sound (type with full relative path)"};

} // namespace

TextsPage::TextsPage(SettingBinder& binder, QWidget* parent)
    : QWidget(parent), exitAskLabel_(new QLabel(this)), groupNameLabel_(new QLabel(this)),
      scrollInfoLabel_(new QLabel(this)), soundsHeading_(new QLabel(this)),
      exitAsk_(binder.Text("exit_ask", this)), groupName_(binder.Text("group_name", this)),
      scrollInfo_(binder.Text("scroll_info", this)),
      overSound_(binder.Text("hotspot_over_snd", this)),
      clickSound_(binder.Text("hotspot_click_snd", this)), defaultText_(new QPushButton(this)),
      overSoundOn_(binder.Flag("over_sound_on", this)),
      clickSoundOn_(binder.Flag("click_sound_on", this)) {
    // The catalogue's text goes in as if typed.
    connect(defaultText_, &QPushButton::clicked, this, [this, &binder] {
        // setText does not emit textEdited, so the binder's handler does not run; the field is
        // written directly on the next line instead.
        scrollInfo_->setText(QString::fromStdString(MsgPicturePanHint));
        // Same key as the bound edit, so the next Load shows this text.
        TextOf(binder.Project(), Setting("scroll_info")) = MsgPicturePanHint;
        // Reports the change as typing would, which marks the project modified. binder is captured
        // by reference, so it must outlive this button.
        binder.Changed();
    });
    soundsHeading_->setStyleSheet(QStringLiteral("font-weight: bold"));

    auto* scroll = new QHBoxLayout;
    // Stretch factor 1 gives the edit the spare width, while the button keeps its natural size.
    scroll->addWidget(scrollInfo_, 1);
    scroll->addWidget(defaultText_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(exitAskLabel_);
    layout->addWidget(exitAsk_);
    layout->addWidget(groupNameLabel_);
    layout->addWidget(groupName_);
    layout->addWidget(scrollInfoLabel_);
    layout->addLayout(scroll);
    // A 10-pixel gap separates the texts from the sound settings.
    layout->addSpacing(10);
    layout->addWidget(soundsHeading_);
    layout->addWidget(overSoundOn_);
    layout->addWidget(overSound_);
    layout->addWidget(clickSoundOn_);
    layout->addWidget(clickSound_);
    layout->addStretch();
    // Gives the first captions; the window relabels again on every showing.
    Relabel();
}

void TextsPage::Relabel() {
    exitAskLabel_->setText(UiText(kExitAsk));
    groupNameLabel_->setText(UiText(kGroupName));
    scrollInfoLabel_->setText(UiText(kScrollInfo));
    defaultText_->setText(UiText(kDefaultText));
    soundsHeading_->setText(UiText(kSounds));
    overSoundOn_->setText(UiText(kOverSound));
    clickSoundOn_->setText(UiText(kClickSound));
}
