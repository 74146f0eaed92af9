#include "project_ui/file_type_cache.h"

#include "model/text_case.h"
#include "project_ui/project_file_rows.h"

#include <QFileIconProvider>

namespace {

QIcon IconOf(const QMimeType& type) {
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    return icon;
}

} // namespace

const FileTypeLook& FileTypeCache::For(const std::string& path) {
    const std::string extension = ToUpperText(ExtensionOf(path));
    auto found = byExtension_.find(extension);
    if (found != byExtension_.end())
        return found->second;
    // A made-up name with the extension: only the name is matched.
    const QMimeType type = mimes_.mimeTypeForFile(QStringLiteral("file") +
                                                      QString::fromStdString(extension).toLower(),
                                                  QMimeDatabase::MatchExtension);
    return byExtension_.emplace(extension, FileTypeLook{type.comment(), IconOf(type)})
        .first->second;
}
