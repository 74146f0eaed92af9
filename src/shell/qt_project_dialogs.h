// The project commands' file dialogs on screen.
#pragma once

#include "shell/project_dialogs.h"

#include <QString>

class QWidget;

class QtProjectDialogs : public ProjectDialogs {
public:
    explicit QtProjectDialogs(QWidget* owner) : owner_(owner) {}

    std::optional<std::string> ChooseProjectToOpen(const std::string& folder,
                                                   const std::string& fileName) override;
    std::optional<std::string> ChooseProjectSavePath(const std::string& fileName) override;
    std::optional<std::string> ChoosePublicationPath(const std::string& fileName,
                                                     const std::string& folder) override;

private:
    QWidget* owner_;
    QString lastPublicationFolder_; // the publication dialog keeps its own last folder
};

// "Name (*.A)|*.A|Other|*.*" as Qt name filters.
QStringList NameFiltersOf(const std::string& pairs);
