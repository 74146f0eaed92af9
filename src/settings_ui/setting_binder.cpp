/*
 * Creates Qt controls bound to settings-table fields found by key. Each control is connected to a
 * signal that only the author's input raises; its handler writes the field and calls the change
 * report. Each control also registers a loader that sets it from the field, and Load runs the
 * loaders in creation order. The handlers and loaders keep references to this binder and to the
 * table's SettingField, so both must outlive the controls.
 */
#include "settings_ui/setting_binder.h"

#include "project_settings/setting_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

SettingBinder::SettingBinder(TVLProject& project, std::function<void()> changed)
    : project_(project), changed_(std::move(changed)) {}

QCheckBox* SettingBinder::Flag(std::string_view key, QWidget* parent) {
    const SettingField& field = Setting(key);
    auto* box = new QCheckBox(parent);
    // clicked() comes from the author only, never from loading.
    QObject::connect(box, &QCheckBox::clicked, box, [this, &field](bool checked) {
        WriteNumber(project_, field, checked ? 1 : 0);
        Changed();
    });
    // Any non-zero value shows as checked: a field holding 2 is checked, and the next click stores
    // 1 or 0.
    AddLoader([this, &field, box] { box->setChecked(NumberOf(project_, field) != 0); });
    return box;
}

QSpinBox* SettingBinder::Number(std::string_view key, QWidget* parent) {
    const SettingField& field = Setting(key);
    auto* spin = new QSpinBox(parent);
    spin->setRange(field.low, field.high);
    // valueChanged fires on programmatic setValue too, which is why the loader blocks this box's
    // signals.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [this, &field](int value) {
        WriteNumber(project_, field, value);
        Changed();
    });
    AddLoader([this, &field, spin] {
        // The stored field itself is brought into range before it is shown, without a change
        // report; for example, 0 stored under a range of 1 to 10 becomes 1 in the project.
        ClampToRange(project_, field);
        const QSignalBlocker quiet(spin);
        spin->setValue(static_cast<int>(NumberOf(project_, field)));
    });
    return spin;
}

QLineEdit* SettingBinder::Text(std::string_view key, QWidget* parent) {
    const SettingField& field = Setting(key);
    auto* edit = new QLineEdit(parent);
    // textEdited rather than textChanged, so the loader's setText does not write back or report a
    // change.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this, &field](const QString& text) {
        TextOf(project_, field) = text.toStdString();
        Changed();
    });
    AddLoader([this, &field, edit] {
        edit->setText(QString::fromStdString(TextOf(project_, field)));
        // Keeps the start of a long text in view.
        edit->setCursorPosition(0);
    });
    return edit;
}

QComboBox* SettingBinder::Choice(std::string_view key, int (*rowOf)(std::int32_t),
                                 QWidget* parent) {
    const SettingField& field = Setting(key);
    auto* list = new QComboBox(parent);
    for (const SettingChoice& choice : field.choices)
        list->addItem(QString::fromUtf8(choice.name));
    // activated() is the author's pick; loading sets the row quietly.
    QObject::connect(list, &QComboBox::activated, list, [this, &field](int row) {
        // Guards against row -1, which is given when nothing is selected.
        if (row < 0 || row >= static_cast<int>(field.choices.size()))
            return;
        // Items were added in the order of field.choices, so a row maps straight to its choice's
        // value.
        WriteNumber(project_, field, field.choices[static_cast<std::size_t>(row)].value);
        Changed();
    });
    AddLoader([this, &field, list, rowOf] {
        // setCurrentIndex does not emit activated, so showing an unknown value through rowOf's
        // fallback row stores nothing.
        list->setCurrentIndex(rowOf(static_cast<std::int32_t>(NumberOf(project_, field))));
    });
    return list;
}

QRadioButton* SettingBinder::Option(std::string_view key, std::int32_t value, QWidget* parent) {
    const SettingField& field = Setting(key);
    auto* button = new QRadioButton(parent);
    QObject::connect(button, &QRadioButton::clicked, button, [this, &field, value] {
        WriteNumber(project_, field, value);
        Changed();
    });
    AddLoader([this, &field, value, button] {
        // Buttons of one group are exclusive; the one holding the value is set.
        if (NumberOf(project_, field) == value)
            button->setChecked(true);
    });
    return button;
}

void SettingBinder::Load() {
    for (const auto& load : loaders_)
        load();
}
