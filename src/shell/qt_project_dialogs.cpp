#include "shell/qt_project_dialogs.h"

#include "project_ui/ui_text.h"
#include "texts/messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

// Publications: desktops on Linux hand a .exe file to Wine, so they get a
// suffix of their own; projects keep theirs in the system's usual lower
// case there.
#ifdef _WIN32
const QString kProjectSuffix = QStringLiteral("VLP");
const QString kPublicationSuffix = QStringLiteral("EXE");
#else
const QString kProjectSuffix = QStringLiteral("vlp");
const QString kPublicationSuffix = QStringLiteral("run");
#endif

// The catalogue's filters name the Windows suffixes.
std::string ForThisSystem(const std::string& pairs) {
    QString filters = QString::fromStdString(pairs);
    filters.replace(QStringLiteral("*.EXE"), "*." + kPublicationSuffix);
    filters.replace(QStringLiteral("*.VLP"), "*." + kProjectSuffix);
    return filters.toStdString();
}

// `name` with the suffix the dialog would add, so that pressing Enter saves
// rather than opening a folder that happens to have the same name.
QString WithSuffix(const QString& name, const QString& suffix) {
    if (name.isEmpty() || name.endsWith('.' + suffix, Qt::CaseInsensitive))
        return name;
    return name + '.' + suffix;
}

// Windows-style patterns are upper case; on Linux the dialog should find
// project.vlp as well as PROJECT.VLP, and "all files" includes names
// without a dot.
QString BothCases(const QString& patterns) {
    QStringList all;
    for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
        if (pattern == "*.*") {
            all << "*";
            continue;
        }
        all << pattern;
        for (const QString& other : {pattern.toUpper(), pattern.toLower()})
            if (!all.contains(other))
                all << other;
    }
    return all.join(' ');
}

std::optional<std::string> Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

} // namespace

QString ProjectSuffix() {
    return kProjectSuffix;
}

QString PublicationSuffix() {
    return kPublicationSuffix;
}

QStringList NameFiltersOf(const std::string& pairs) {
    const QStringList parts = QString::fromStdString(ForThisSystem(pairs)).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        const QString patterns = BothCases(parts[i + 1]);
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
    dialog.setWindowTitle(UiText({"Vyberte projekt", "Select project"}));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFiltersOf("Projekt Vellumo (*.VLP)|*.VLP|Všechny soubory|*.*"));
    dialog.setDefaultSuffix(kProjectSuffix);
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
    dialog.setDefaultSuffix(kProjectSuffix);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!fileName.empty())
        dialog.selectFile(WithSuffix(QString::fromStdString(fileName), kProjectSuffix));
    return Chosen(dialog);
}

std::optional<std::string> QtProjectDialogs::ChoosePublicationPath(const std::string& fileName,
                                                                   const std::string& folder) {
    QFileDialog dialog(owner_);
    dialog.setWindowTitle(QString::fromStdString(MsgSaveExeTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFiltersOf(MsgExeFilter));
    dialog.setDefaultSuffix(kPublicationSuffix);
    const QString start = folder.empty() ? lastPublicationFolder_ : QString::fromStdString(folder);
    if (!start.isEmpty() && QDir(start).exists())
        dialog.setDirectory(start);
    dialog.selectFile(WithSuffix(QString::fromStdString(fileName), kPublicationSuffix));
    auto chosen = Chosen(dialog);
    if (chosen)
        lastPublicationFolder_ = QFileInfo(QString::fromStdString(*chosen)).absolutePath();
    return chosen;
}
