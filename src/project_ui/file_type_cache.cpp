#include "file_type_cache.h"

#include <QFileInfo>

namespace {

// The key a file's type is known by: its lower-case extension, or the
// whole name for names without one (Makefile, README), which the MIME
// database may still know.
QString ExtensionKey(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix.isEmpty() ? QStringLiteral("/") + fileName : suffix;
}

} // namespace

const FileTypeCache::Entry& FileTypeCache::Lookup(const QString& fileName) {
    const QString key = ExtensionKey(fileName);
    auto found = byExtension_.constFind(key);
    if (found != byExtension_.constEnd())
        return *found;
    const QMimeType type = mimes_.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    Entry entry;
    entry.typeName = type.comment();
    const QIcon plain = provider_.icon(QAbstractFileIconProvider::File);
    entry.icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plain));
    return *byExtension_.insert(key, entry);
}

const QString& FileTypeCache::TypeName(const QString& fileName) {
    return Lookup(fileName).typeName;
}

const QIcon& FileTypeCache::Icon(const QString& fileName) {
    return Lookup(fileName).icon;
}

const QIcon& FileTypeCache::FolderIcon() {
    if (folder_.isNull())
        folder_ = provider_.icon(QAbstractFileIconProvider::Folder);
    return folder_;
}
