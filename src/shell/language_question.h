// The first-start question for the interface language: two large flag
// buttons. Choosing one sets Language; closing the window any other way
// leaves it as it was.
#pragma once

#include <QDialog>

class QPushButton;

class LanguageQuestion : public QDialog {
public:
    explicit LanguageQuestion(QWidget* owner = nullptr);

    QPushButton* CzechButton() const { return czech_; }
    QPushButton* EnglishButton() const { return english_; }
    static int WidthForTitle(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose(int language);

    QPushButton* czech_;
    QPushButton* english_;
};
