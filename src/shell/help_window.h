// The step-by-step help window: a small always-on-top tool window that
// follows the user's progress with a workflow step and shows the topics
// of the dialogs while they are open.
#pragma once

#include "shell/help_topics.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class HelpWindow : public QWidget {
public:
    // `anchor` gives the screen point the window moves to when shown;
    // `visibilityChanged` lets the main window set its help toggle.
    HelpWindow(QWidget* owner, std::function<QPoint()> anchor,
               std::function<void()> visibilityChanged);

    void ShowHelpTopic(unsigned topic);
    // Ignored until the window has been shown once, and while suspended.
    void ShowHelpStep(unsigned step);
    void SuspendHelp();
    void ResumeHelp();
    void ResetHelp() { ShowHelpTopic(0); }

    const HelpState& State() const { return state_; }
    QString Text() const;
    QPushButton* MoreButton() const { return more_; }
    QPushButton* HideButton() const { return hide_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowMore();
    void Refresh();

    HelpState state_;
    std::function<QPoint()> anchor_;
    std::function<void()> visibilityChanged_;
    QLabel* text_;
    QPushButton* more_;
    QPushButton* hide_;
};
