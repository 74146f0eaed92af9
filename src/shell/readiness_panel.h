// The status bar panel that shows, in colour, how far the project is from
// a publication: red while it is empty or lacks a first-viewed file, green
// when it is ready.
#pragma once

#include "shell/project_readiness.h"

#include <QColor>
#include <QWidget>

struct ReadinessLook {
    QColor background;
    QColor text;
};
ReadinessLook LookOf(Readiness readiness);

class ReadinessPanel : public QWidget {
public:
    explicit ReadinessPanel(QWidget* parent = nullptr);
    void SetState(Readiness readiness);
    Readiness State() const { return state_; }
    // The catalogue text of the current state, in the current language.
    QString Text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Readiness state_ = Readiness::Empty;
};
