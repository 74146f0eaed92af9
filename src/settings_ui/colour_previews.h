// The previews of the colour pages: a hint as the viewer draws it (text
// with its shade on the hint background) and a page in the viewer's
// default colours and font (text, a link, a visited link on the
// background). Both read the project each time they paint.
#pragma once

#include <QWidget>

struct TVLProject;

class HintPreview : public QWidget {
public:
    HintPreview(const TVLProject& project, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TVLProject& project_;
};

class PagePreview : public QWidget {
public:
    PagePreview(const TVLProject& project, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TVLProject& project_;
};

// The family of the viewer's default font `index` (0 to 3).
QString DefaultFontFamily(int index);
