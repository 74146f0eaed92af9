// The Texts, sounds page: the viewer's quit word, the author's name, the
// text before a scrollable picture, and the two link sounds.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SettingBinder;

class TextsPage : public QWidget {
public:
    TextsPage(SettingBinder& binder, QWidget* parent);

    void Relabel();
    QLineEdit* ScrollInfoEdit() const { return scrollInfo_; }
    QPushButton* DefaultTextButton() const { return defaultText_; }

private:
    QLabel *exitAskLabel_, *groupNameLabel_, *scrollInfoLabel_, *soundsHeading_;
    QLineEdit *exitAsk_, *groupName_, *scrollInfo_, *overSound_, *clickSound_;
    QPushButton* defaultText_;
    QCheckBox *overSoundOn_, *clickSoundOn_;
};
