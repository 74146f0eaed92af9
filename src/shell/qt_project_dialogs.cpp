/*
 * Shows Qt file dialogs for opening and saving projects and for choosing the publication file,
 * turning the pipe-separated filter pairs into Qt name filters. Each dialog returns the first
 * selected path, or nothing when it is rejected. The publication dialog remembers the folder of
 * its last choice for calls that give no folder.
 */
#include "shell/qt_project_dialogs.h"

#include "texts/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// Windows-style patterns are upper case; on Linux the dialog should find
// project.vlp as well as PROJECT.VLP, and "all files" includes names
// without a dot.
QString BothCases(const QString& patterns) {
    // "*.VLP;*.TXT" becomes "*.VLP *.vlp *.TXT *.txt". A pattern already in lower case is added
    // once.
    QStringList all;
    for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
        if (pattern == "*.*") {
            all << "*";
            continue;
        }
        all << pattern;
        if (pattern.toLower() != pattern)
            all << pattern.toLower();
    }
    return all.join(' ');
}

std::optional<std::string> Chosen(QFileDialog& dialog) {
    // A rejected dialog, or one with no selected file, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

} // namespace

QStringList NameFiltersOf(const std::string& pairs) {
    const QStringList parts = QString::fromStdString(pairs).split('|');
    QStringList filters;
    // A trailing name without a pattern part is ignored, since a pair needs both entries.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = BothCases(parts[i + 1]);
        // "Project (*.VLP)|*.VLP|All|*.*" gives "Project (*.VLP *.vlp)" and "All (*)": text from
        // the first parenthesis on is replaced by the expanded patterns.
        if (!name.contains('('))
            name += " (" + patterns + ")";
        else
            name = name.left(name.indexOf('(')) + "(" + patterns + ")";
        filters << name;
    }
    return filters;
}

std::optional<std::string> QtProjectDialogs::ChooseProjectToOpen(const std::string& folder,
                                                                 const std::string& fileName) {
    QFileDialog dialog(owner_);
    dialog.setWindowTitle(Language == 1 ? "Select project" : "Vyberte projekt");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersOf("Projekt Vellumo (*.VLP)|*.VLP|Všechny soubory|*.*"));
    dialog.setDefaultSuffix("VLP");
    // A folder that does not exist is ignored, leaving the dialog at its default directory.
    if (!folder.empty() && QDir(QString::fromStdString(folder)).exists())
        dialog.setDirectory(QString::fromStdString(folder));
    if (!fileName.empty())
        dialog.selectFile(QString::fromStdString(fileName));
    return Chosen(dialog);
}

std::optional<std::string> QtProjectDialogs::ChooseProjectSavePath(const std::string& fileName) {
    QFileDialog dialog(owner_);
    dialog.setWindowTitle(QString::fromStdString(MsgSaveProjectTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersOf(MsgProjectFilter));
    dialog.setDefaultSuffix("VLP");
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!fileName.empty())
        dialog.selectFile(QString::fromStdString(fileName));
    return Chosen(dialog);
}

std::optional<std::string> QtProjectDialogs::ChoosePublicationPath(const std::string& fileName,
                                                                   const std::string& folder) {
    QFileDialog dialog(owner_);
    dialog.setWindowTitle(QString::fromStdString(MsgSaveExeTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersOf(MsgExeFilter));
    dialog.setDefaultSuffix("EXE");
    // An empty folder falls back to the folder remembered from the last choice; neither is applied
    // unless it exists.
    const QString start = folder.empty() ? lastPublicationFolder_ : QString::fromStdString(folder);
    if (!start.isEmpty() && QDir(start).exists())
        dialog.setDirectory(start);
    dialog.selectFile(QString::fromStdString(fileName));
    auto chosen = Chosen(dialog);
    if (chosen)
        lastPublicationFolder_ = QFileInfo(QString::fromStdString(*chosen)).absolutePath();
    return chosen;
}
