// The start dialog, also the about window: a borderless picture with the
// maker's addresses and notice, an animated band sliding over it, a
// hidden picture for the curious, and the start choices.
#pragma once

#include "shell/start_animation.h"

#include <QDialog>
#include <QImage>

class QBasicTimer;
class QLabel;
class QPushButton;

class StartDialog : public QDialog {
public:
    // The close button's result; OK is QDialog::Accepted.
    static constexpr int kResultNo = 2;

    explicit StartDialog(QWidget* owner);
    ~StartDialog() override;

    // The start form: the three choices and "Terminate program".
    void ShowStartForm();
    // The about form: only the close button, "Close window".
    void ShowAboutForm();

    // 1 open a project, 2 new without the wizard, 3 new with the wizard.
    int StartChoice() const { return startChoice_; }

    QPushButton* OpenButton() const { return open_; }
    QPushButton* WizardButton() const { return wizard_; }
    QPushButton* ContinueButton() const { return continue_; }
    QPushButton* CloseButton() const { return close_; }
    QLabel* AuthorLabel() const { return author_; }
    int DoubleClicks() const { return doubleClicks_; }
    bool HiddenPictureShown() const { return doubleClicks_ > 10 && !hidden_.isNull(); }
    const MaskAnimation& Animation() const { return animation_; }
    bool Animating() const;

    // The author's name was double-clicked.
    void AuthorDoubleClicked();
    // One step of the animation, as each timer tick makes it.
    void AdvanceAnimation();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateControls();
    void RelabelStartDialog();
    void Choose(int choice);
    QRect MaskRect() const;

    QImage background_;
    QImage mask_;
    QImage hidden_;
    QImage offscreen_;
    MaskAnimation animation_;
    QBasicTimer* timer_;
    int startChoice_ = 3;
    int doubleClicks_ = 0;
    QLabel* author_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* wizard_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* close_ = nullptr;
};
