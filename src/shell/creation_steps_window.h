// The creation-steps window: the steps from an empty project to a
// publication, in Czech in both interface languages.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The steps, one per line, with an empty line before steps 2 to 6.
QString CreationStepsText();

class CreationStepsWindow : public QDialog {
public:
    explicit CreationStepsWindow(QWidget* owner);

    QPlainTextEdit* Text() const { return text_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RelabelCreationSteps();

    QPlainTextEdit* text_;
    QPushButton* close_;
};
