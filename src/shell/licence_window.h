// The licence window: the terms in the chosen language, with a list to
// switch between the Czech and the English text.
#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class LicenceWindow : public QDialog {
public:
    explicit LicenceWindow(QWidget* owner);

    QComboBox* Choice() const { return choice_; }
    QPlainTextEdit* Terms() const { return terms_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RelabelLicenceWindow();

    QComboBox* choice_;
    QPushButton* close_;
    QPlainTextEdit* terms_;
};
