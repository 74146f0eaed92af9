// The file viewer: the text of one project file in a read-only box, an
// HTML page as the publication will carry it. Modal; Escape closes it.
#pragma once

#include "model/project_model.h"

#include <QDialog>

class Notifier;
class QPlainTextEdit;

class FileViewer : public QDialog {
public:
    // Refusals and the rewriter's errors go through `notifier`.
    explicit FileViewer(Notifier& notifier, QWidget* parent = nullptr);

    // Loads the entry's file; false, with the reason told, when it cannot
    // be shown. The previous text stays until a file loads.
    bool Load(const TFileData& entry);
    // Loads the entry's file and shows it modally.
    void ShowFile(const TFileData& entry);

    QString Text() const;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Notifier& notifier_;
    QPlainTextEdit* text_;
};
