#include "project_ui/file_type_cache.h"

#include <cctype>

namespace {

// The key a file's type is known by: its lower-case extension, or the
// whole name for names without one (Makefile, README), which the MIME
// database may still know.
std::string ExtensionKey(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0)
        return "/" + name;
    std::string key = name.substr(dot + 1);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

} // namespace

const FileType& FileTypeCache::TypeOf(const std::string& fileName) {
    const std::string key = ExtensionKey(fileName);
    auto found = byExtension_.find(key);
    if (found != byExtension_.end())
        return found->second;
    const QMimeType type =
        mimes_.mimeTypeForFile(QString::fromStdString(fileName), QMimeDatabase::MatchExtension);
    FileType entry;
    entry.name = type.comment();
    entry.nameText = entry.name.toStdString();
    const QIcon plain = provider_.icon(QAbstractFileIconProvider::File);
    entry.icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), plain));
    return byExtension_.emplace(key, entry).first->second;
}

const QIcon& FileTypeCache::FolderIcon() {
    if (folder_.isNull())
        folder_ = provider_.icon(QAbstractFileIconProvider::Folder);
    return folder_;
}
