// Type names and icons of project files, looked up by extension only, so
// that listing thousands of entries never opens a file; each extension is
// asked about once.
#pragma once

#include <QIcon>
#include <QMimeDatabase>
#include <QString>

#include <string>
#include <unordered_map>

struct FileTypeLook {
    QString Name; // the type's description, as the desktop names it
    QIcon Icon;
};

class FileTypeCache {
public:
    const FileTypeLook& For(const std::string& path);

private:
    QMimeDatabase mimes_;
    std::unordered_map<std::string, FileTypeLook> byExtension_;
};
