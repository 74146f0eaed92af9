/*
 * Builds one colour-setting row and keeps its swatch in step with the project field named by
 * `key`. Both buttons go through Write, which stores the number in the project, refreshes the
 * swatch, reports the change to the binder and calls the page's repaint callback, in that order.
 * The binder also runs ShowSwatch whenever it loads, so the swatch follows the project without any
 * change being reported.
 */
#include "settings_ui/colour_row.h"

#include "project_settings/setting_fields.h"
#include "project_ui/ui_text.h"
#include "settings_ui/setting_binder.h"
#include "settings_ui/settings_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr BiText kChoose{"Vybrat", "Choose"};
constexpr BiText kDefault{"Výchozí barva", "Default color"};

} // namespace

ColourRow::ColourRow(SettingBinder& binder, SettingsDialogs& dialogs, std::string_view key,
                     BiText label, const char* defaultHint, std::function<void()> repaint,
                     QWidget* parent)
    : QWidget(parent), binder_(binder), field_(Setting(key)), label_(label),
      repaint_(std::move(repaint)), text_(new QLabel(this)), swatch_(new QLabel(this)),
      choose_(new QPushButton(this)), default_(new QPushButton(this)) {
    swatch_->setFixedSize(22, 16);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);
    default_->setToolTip(QString::fromUtf8(defaultHint));
    // `dialogs` is captured by reference, so it must outlive the row; a cancelled dialog gives an
    // empty optional and writes nothing.
    connect(choose_, &QPushButton::clicked, this, [this, &dialogs] {
        const auto chosen =
            dialogs.ChooseColour(this, static_cast<colour>(NumberOf(binder_.Project(), field_)));
        if (chosen)
            Write(*chosen);
    });
    connect(default_, &QPushButton::clicked, this,
            [this] { Write(static_cast<std::uint32_t>(field_.defaultValue)); });
    binder_.AddLoader([this] { ShowSwatch(); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(text_, 1);
    row->addWidget(swatch_);
    row->addWidget(choose_);
    row->addWidget(default_);
    Relabel();
}

void ColourRow::Relabel() {
    text_->setText(UiText(label_));
    choose_->setText(UiText(kChoose));
    default_->setText(UiText(kDefault));
}

void ColourRow::Write(std::uint32_t value) {
    WriteNumber(binder_.Project(), field_, value);
    ShowSwatch();
    binder_.Changed();
    repaint_();
}

void ColourRow::ShowSwatch() {
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window,
                     ToQColor(static_cast<colour>(NumberOf(binder_.Project(), field_))));
    swatch_->setPalette(palette);
}
