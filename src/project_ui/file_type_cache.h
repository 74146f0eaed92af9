// Icons and type names of files, looked up once per extension. The type
// comes from the name alone (never from reading the file), so listing a
// large folder asks the disk for nothing but the file's details.
#pragma once

#include <QFileIconProvider>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

#include <string>
#include <unordered_map>

struct FileType {
    QString name;         // the MIME comment
    std::string nameText; // the same, as the model's text
    QIcon icon;           // the desktop theme's picture of the type, else a plain file
};

class FileTypeCache {
public:
    // The type of a file with this name or path.
    const FileType& TypeOf(const std::string& fileName);
    const QIcon& FolderIcon();

private:
    QMimeDatabase mimes_;
    QFileIconProvider provider_;
    std::unordered_map<std::string, FileType> byExtension_;
    QIcon folder_;
};
