// The question asked when a disk folder is dropped onto the root folder
// (or onto no folder): does its content go straight into the root, or
// does it become a subfolder? One dialog per question, so every question
// starts with the first choice selected.
#pragma once

#include "project_edit/folder_insertion.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

class FolderInsertQuestion : public QDialog {
public:
    FolderInsertQuestion(const QString& folderPath, QWidget* parent = nullptr);

    // The answer; none when the question was cancelled.
    std::optional<FolderPlacement> Answer() const;
    void Relabel();

    QRadioButton* IntoRootButton() const { return intoRoot_; }
    QRadioButton* AsSubfolderButton() const { return asSubfolder_; }
    QPushButton* ConfirmButton() const { return confirm_; }

    // Asks modally, centred on `parent`.
    static std::optional<FolderPlacement> Ask(const QString& folderPath, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* prompt_;
    QLabel* path_;
    QLabel* question1_;
    QLabel* question2_;
    QRadioButton* intoRoot_;
    QRadioButton* asSubfolder_;
    QPushButton* confirm_;
    QPushButton* cancel_;
};
