// The Basic settings page: the viewer's behaviour switches, the
// first-viewed page and the extending DLL with their pickers, and the
// viewer's language.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class FilePicker;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SettingBinder;

class BasicPage : public QWidget {
public:
    // `firstViewedChanged` runs after every choice of the first page.
    BasicPage(SettingBinder& binder, FilePicker& picker, std::function<void()> firstViewedChanged,
              const QPixmap& czechFlag, const QPixmap& englishFlag, QWidget* parent);

    void Relabel();
    QLabel* FirstShownLabel() const { return firstShown_; }
    QLabel* UserDllLabel() const { return userDll_; }
    QPushButton* FirstShownButton() const { return pickFirst_; }
    QPushButton* UserDllButton() const { return pickDll_; }
    QRadioButton* EnglishViewer() const { return english_; }

private:
    void ShowChosenFiles();

    SettingBinder& binder_;
    QCheckBox* flags_[7];
    QLabel *firstCaption_, *firstShown_, *dllCaption_, *userDll_, *immediate_, *selectHint_;
    QPushButton *pickFirst_, *pickDll_;
    QGroupBox* language_;
    QRadioButton *czech_, *english_;
};
