/*
 * Builds the manual window-settings group on its own SettingBinder, which is created with the
 * owner's `changed` callback. Flags, two choice lists and the caption edit are bound by key. The
 * four size values are plain buttons that open input boxes. Load asks the binder to load, and the
 * loader registered in the constructor then refreshes the button texts through ShowValues. Minimal
 * sizes are whole numbers checked against the field's low and high bounds. Start sizes are text,
 * checked by ReadStartSize and stored in the form it returns.
 */
#include "settings_ui/manual_viewer_group.h"

#include "project_settings/screen_choices.h"
#include "project_settings/setting_fields.h"
#include "project_settings/window_size_rules.h"
#include "project_ui/ui_text.h"
#include "settings_ui/settings_dialogs.h"
#include "texts/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr BiText kTitle{" Ruční nastavení ", " Hand settings "};
constexpr BiText kFullScreen{"Zobrazení přes celou obrazovku", "Full screen viewing"};
constexpr BiText kChangeMode{"Změnit rozlišení obrazovky", "Change screen resolution"};
constexpr BiText kChangeOnlyIfLower{"Změnit rozlišení, jen když je původní nižší",
                                    "Change resolution only if original is lower"};
constexpr BiText kStayOnTop{"Okno stále navrchu", "Held window always on top"};
constexpr BiText kThinFrame{"Tenký rámeček okna", "Thin window's frame"};
constexpr BiText kCaption{"Titulek okna:", "Window's caption:"};
constexpr BiText kStdSkinType{"Použít standardní typ skinu pro okno VL",
                              "Use standard type of skin for VL window"};
constexpr BiText kShowProgress{"Zobrazit na skinu ukazatel průběhu", "Show progressbar on skin"};
constexpr BiText kSmoothProgress{"Plynulý ukazatel průběhu", "Smooth progressbar"};
constexpr BiText kProgressOnlyWhenWorking{"Ukazatel průběhu jen když VL pracuje",
                                          "Show progressbar only when VL is working"};
constexpr BiText kSkinTextToDocTitle{"Text skinu podle právě zobrazeného dokumentu",
                                     "Set skintext according to currently viewed document"};
constexpr BiText kMinimalSize{"Minimální velikost okna v pixelech:",
                              "Minimal size of window in pixels:"};
constexpr BiText kStartSize{"Velikost okna po spuštění [pixely nebo procenta]:",
                            "Window's size after running [pixels or percents]:"};
constexpr BiText kMinimalRange{"Zadejte počet pixelů od 0 do 16384.",
                               "Enter a number of pixels from 0 to 16384."};
constexpr BiText kStartPixelRange{
    "Zadejte počet pixelů od 1 do 16384, nebo procenta (např. 95%).",
    "Enter a number of pixels from 1 to 16384, or a percentage (e.g. 95%)."};
// These texts are the same in both languages.
constexpr char kValueButtonHint[] = "Stiskem tlačítka můžete změnit hodnotu.";
constexpr char kWidthCaption[] = "Zadejte minimální šířku okna";
constexpr char kHeightCaption[] = "Zadejte minimální výšku okna";
constexpr char kStartPrompt[] = "Zadejte v pixelech nebo procentech:";
constexpr char kNumberError[] = "Zadejte číslo!";
constexpr char kNumberErrorCaption[] = "Chyba";

} // namespace

// Members are initialised in header declaration order, and binder_ is declared before every
// control, so it already exists when Flag, Choice and Text are called on it here.
ManualViewerGroup::ManualViewerGroup(TVLProject& project, SettingsDialogs& dialogs,
                                     std::function<void()> changed, QWidget* parent)
    : QGroupBox(parent), binder_(project, std::move(changed)), dialogs_(dialogs),
      fullScreen_(binder_.Flag("full_screen", this)),
      changeMode_(binder_.Flag("change_mode", this)),
      changeOnlyIfLower_(binder_.Flag("change_only_if_lower", this)),
      stayOnTop_(binder_.Flag("stay_on_top", this)), thinFrame_(binder_.Flag("thin_frame", this)),
      stdSkinType_(binder_.Flag("std_skin_type", this)),
      showProgress_(binder_.Flag("show_progress", this)),
      smoothProgress_(binder_.Flag("smooth_progress", this)),
      progressOnlyWhenWorking_(binder_.Flag("progress_only_when_working", this)),
      skinTextToDocTitle_(binder_.Flag("skin_text_to_doc_title", this)),
      screenMode_(binder_.Choice("screen_mode", ScreenModeRow, this)),
      screenBpp_(binder_.Choice("screen_bpp", ScreenBppRow, this)), bppLabel_(new QLabel(this)),
      captionLabel_(new QLabel(this)), minimalLabel_(new QLabel(this)),
      startLabel_(new QLabel(this)), caption_(binder_.Text("caption", this)),
      minWidth_(ValueButton("min_width", false)), minHeight_(ValueButton("min_height", false)),
      startWidth_(ValueButton("start_width", true)),
      startHeight_(ValueButton("start_height", true)) {
    // The bpp label is the same in both languages, so Relabel never sets it.
    bppLabel_->setText(QStringLiteral("bpp"));
    // Registered once; every later binder load refreshes the four size buttons, which are plain
    // buttons rather than bound controls.
    binder_.AddLoader([this] { ShowValues(); });

    auto* resolution = new QHBoxLayout;
    // The 20-pixel left margin indents the resolution lists under the checkbox above them.
    resolution->setContentsMargins(20, 0, 0, 0);
    resolution->addWidget(screenMode_);
    resolution->addWidget(screenBpp_);
    resolution->addWidget(bppLabel_);
    resolution->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(fullScreen_);
    left->addWidget(changeMode_);
    left->addLayout(resolution);
    left->addWidget(changeOnlyIfLower_);
    left->addWidget(stayOnTop_);
    left->addWidget(thinFrame_);
    left->addWidget(captionLabel_);
    left->addWidget(caption_);
    left->addStretch();

    auto* sizes = new QGridLayout;
    sizes->addWidget(minimalLabel_, 0, 0, 1, 2);
    sizes->addWidget(minWidth_, 1, 0);
    sizes->addWidget(minHeight_, 1, 1);
    sizes->addWidget(startLabel_, 2, 0, 1, 2);
    sizes->addWidget(startWidth_, 3, 0);
    sizes->addWidget(startHeight_, 3, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(stdSkinType_);
    right->addWidget(showProgress_);
    right->addWidget(smoothProgress_);
    right->addWidget(progressOnlyWhenWorking_);
    right->addWidget(skinTextToDocTitle_);
    right->addLayout(sizes);
    right->addStretch();

    // Both columns get stretch 1, so they share spare width equally.
    auto* columns = new QHBoxLayout(this);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    // Called last, once every labelled widget exists.
    Relabel();
}

// The key picks the caption: any key containing "width" gets the width caption and every other key
// the height one, so "start_height" gets the height caption. `key` is captured as a string_view,
// so the text it views must outlive the button; the string literals passed from the constructor
// do.
QPushButton* ManualViewerGroup::ValueButton(std::string_view key, bool startSize) {
    auto* button = new QPushButton(this);
    button->setToolTip(QString::fromUtf8(kValueButtonHint));
    const bool width = key.find("width") != std::string_view::npos;
    const char* caption = width ? kWidthCaption : kHeightCaption;
    connect(button, &QPushButton::clicked, this, [this, key, startSize, caption] {
        if (startSize)
            AskStartSize(key, caption);
        else
            AskMinimalSize(key, caption);
    });
    return button;
}

void ManualViewerGroup::Load() { binder_.Load(); }

void ManualViewerGroup::Relabel() {
    setTitle(UiText(kTitle));
    fullScreen_->setText(UiText(kFullScreen));
    changeMode_->setText(UiText(kChangeMode));
    changeOnlyIfLower_->setText(UiText(kChangeOnlyIfLower));
    stayOnTop_->setText(UiText(kStayOnTop));
    thinFrame_->setText(UiText(kThinFrame));
    captionLabel_->setText(UiText(kCaption));
    stdSkinType_->setText(UiText(kStdSkinType));
    showProgress_->setText(UiText(kShowProgress));
    smoothProgress_->setText(UiText(kSmoothProgress));
    progressOnlyWhenWorking_->setText(UiText(kProgressOnlyWhenWorking));
    skinTextToDocTitle_->setText(UiText(kSkinTextToDocTitle));
    minimalLabel_->setText(UiText(kMinimalSize));
    startLabel_->setText(UiText(kStartSize));
}

// A whole number in the setting's range becomes the value; anything else
// leaves it. The project counts as changed either way, as for every use
// of the window's buttons.
void ManualViewerGroup::AskMinimalSize(std::string_view key, const char* caption) {
    TVLProject& project = binder_.Project();
    const SettingField& field = Setting(key);
    // With no fixed prompt, the catalogue text MsgValueInPixels is used; the wizard fixes its own
    // through SetMinimalSizePrompt.
    const std::string prompt = minimalSizePrompt_.value_or(MsgValueInPixels);
    // The box opens with the field's current number, so accepting it unchanged writes the same
    // value back.
    const auto answer = dialogs_.AskText(this, caption, prompt,
                                         std::to_string(NumberOf(project, field)));
    if (answer) {
        const std::optional<std::int32_t> number = ReadWholeNumber(*answer);
        // If the bounds are 0 and 16384, then 20000 shows the range error and keeps the old value;
        // text that is not a whole number gets neither a write nor a message.
        if (number && *number >= field.low && *number <= field.high)
            WriteNumber(project, field, *number);
        else if (number)
            dialogs_.ShowError(this, MsgErrorCaption, Choose(kMinimalRange));
    }
    // Runs on every path, so the button always shows the stored number and never the rejected
    // text.
    ShowValues();
    binder_.Changed();
}

void ManualViewerGroup::AskStartSize(std::string_view key, const char* caption) {
    // A reference into the project's own text, so the assignment near the end writes straight into
    // the project.
    std::string& value = TextOf(binder_.Project(), Setting(key));
    const auto answer = dialogs_.AskText(this, caption, kStartPrompt, value);
    // Cancelling still reports a change, but leaves the text and the buttons as they were.
    if (!answer) {
        binder_.Changed();
        return;
    }
    const StartSizeAnswer read = ReadStartSize(*answer);
    switch (read.status) {
    // Both error cases return before writing and before Changed, so the old text stays and nothing
    // is reported.
    case StartSizeAnswer::Status::NotANumber:
        dialogs_.ShowError(this, kNumberErrorCaption, kNumberError);
        return;
    case StartSizeAnswer::Status::OutOfPixels:
        dialogs_.ShowError(this, kNumberErrorCaption, Choose(kStartPixelRange));
        return;
    case StartSizeAnswer::Status::Ok:
        break;
    }
    // Stores the text ReadStartSize gives back, not the raw answer.
    value = read.text;
    ShowValues();
    binder_.Changed();
}

// Minimal sizes are shown as numbers and start sizes as stored text, matching how AskMinimalSize
// and AskStartSize store them.
void ManualViewerGroup::ShowValues() {
    const TVLProject& p = binder_.Project();
    minWidth_->setText(QString::number(p.MinWidth));
    minHeight_->setText(QString::number(p.MinHeight));
    startWidth_->setText(QString::fromStdString(p.Window.StartWidth));
    startHeight_->setText(QString::fromStdString(p.Window.StartHeight));
}
