// What a drag of disk folders and files carries between the program's
// windows, and what the project window reads from a drag that comes from
// the desktop's own file manager (a list of local file URLs).
#pragma once

#include <QString>

#include <optional>
#include <vector>

class QMimeData;

// The program's own drag type: the disk files window's selection.
inline constexpr const char* kDiskItemsMimeType = "application/x-tomebind3-disk-items";

struct DiskDragItem {
    QString name; // full name, extension included
    QString path; // full path on disk
    bool folder = false;
    QString sizeText; // as the disk list showed it; empty when unknown
    QString typeText;
};

enum class DiskDragSource { FolderTree, FileList, Desktop };

struct DiskDrag {
    DiskDragSource source = DiskDragSource::FileList;
    std::vector<DiskDragItem> items;
};

// Both the program's own type and a list of file URLs, so a drop outside
// the program (a file manager, a terminal) gets the paths too.
QMimeData* EncodeDiskDrag(const DiskDrag& drag);
// The program's own type first, else local file URLs (anything else in
// the list is left out). None when nothing usable is carried.
std::optional<DiskDrag> DecodeDiskDrag(const QMimeData& data);
