/*
 * Presents HelpState in a fixed-size yellow tool window that stays on top of its owner. Every
 * change goes to state_ first, and Refresh copies state_.Text() into the label. Topic changes
 * always refresh and disable the more button, while steps refresh only when HelpState accepts
 * them. showEvent moves the window under the anchor point and marks the state as shown. Both
 * showEvent and hideEvent call the visibility callback so the owner's toggle can follow.
 */
#include "shell/help_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

HelpWindow::HelpWindow(QWidget* owner, std::function<QPoint()> anchor,
                       std::function<void()> visibilityChanged)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), anchor_(std::move(anchor)),
      visibilityChanged_(std::move(visibilityChanged)), text_(new QLabel(this)),
      more_(new QPushButton(QStringLiteral("Chci vědět více"), this)),
      hide_(new QPushButton(QStringLiteral("Schovat toto okno"), this)) {
    setWindowTitle(QStringLiteral("Step by step - help"));
    // The children below use absolute pixels inside this 342 by 63 area: the label takes the top
    // 47, the buttons the last 16.
    setFixedSize(342, 63);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 191));
    setPalette(yellow);
    setAutoFillBackground(true);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    text_->setGeometry(0, 0, 342, 47);
    text_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    more_->setGeometry(0, 47, 175, 16);
    hide_->setGeometry(175, 47, 167, 16);
    for (QPushButton* button : {more_, hide_})
        button->setFlat(true);
    connect(more_, &QPushButton::clicked, this, [this] { ShowMore(); });
    connect(hide_, &QPushButton::clicked, this, [this] { hide(); });
    // Starts with topic 0's general text before any topic or step arrives.
    Refresh();
}

void HelpWindow::ShowHelpTopic(unsigned topic) {
    state_.ShowTopic(topic);
    // The topics have nothing more to tell, and nothing says otherwise later.
    more_->setEnabled(false);
    Refresh();
}

// A step sent before the first showing or while suspended changes neither the text nor the current
// number, so it is lost rather than queued.
void HelpWindow::ShowHelpStep(unsigned step) {
    if (state_.ShowStep(step))
        Refresh();
}

void HelpWindow::SuspendHelp() {
    state_.Suspend();
}

// Resume already restores the remembered number; going through ShowHelpTopic also refreshes the
// label and disables the more button.
void HelpWindow::ResumeHelp() {
    state_.Resume();
    ShowHelpTopic(state_.Current());
}

QString HelpWindow::Text() const {
    return text_->text();
}

void HelpWindow::Refresh() {
    text_->setText(QString::fromStdString(state_.Text()));
}

// Shows the same fixed Czech message whatever the topic.
void HelpWindow::ShowMore() {
    QMessageBox::information(this, QStringLiteral("Help"),
                             QStringLiteral("K dané položce není k dispozici nic bližšího."));
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Repeated on every showing, 4 pixels below the anchor point, after the base handler has run.
    if (anchor_)
        move(anchor_() + QPoint(0, 4));
    state_.Shown();
    if (visibilityChanged_)
        visibilityChanged_();
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (visibilityChanged_)
        visibilityChanged_();
}
