// Icons and type names of files, looked up once per extension. The type
// comes from the name alone (never from reading the file), so listing a
// large folder asks the disk for nothing but the file's details.
#pragma once

#include <QFileIconProvider>
#include <QHash>
#include <QIcon>
#include <QMimeDatabase>
#include <QString>

class FileTypeCache {
public:
    // The type name of a file called `fileName` (the MIME comment).
    const QString& TypeName(const QString& fileName);
    // The icon of such a file: the desktop theme's picture of its type,
    // else the platform's plain file icon.
    const QIcon& Icon(const QString& fileName);
    const QIcon& FolderIcon();

private:
    struct Entry {
        QString typeName;
        QIcon icon;
    };
    const Entry& Lookup(const QString& fileName);

    QMimeDatabase mimes_;
    QFileIconProvider provider_;
    QHash<QString, Entry> byExtension_;
    QIcon folder_;
};
