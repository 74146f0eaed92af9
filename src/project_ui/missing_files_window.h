// The window shown right after a project was opened when some of its
// entries point at files that are no longer on disk. It only lists them:
// the entries stay in the project until the author removes them.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

class MissingFilesWindow : public QDialog {
public:
    explicit MissingFilesWindow(QWidget* parent = nullptr);

    // One row: the entry's disk path and when it was added. Rows stay in
    // the order of the first column by the locale's text comparison
    // (letter case counts).
    void AddRow(const std::string& path, const std::string& added);
    void Relabel();

    const QTableWidget* List() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* intro_;
    QTableWidget* list_;
    QLabel* note1_;
    QLabel* note2_;
    QPushButton* closeButton_;
};
