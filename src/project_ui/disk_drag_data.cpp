/*
 * Packs a disk drag into Qt mime data and reads it back. Encoding streams a version, the source
 * and a count, then five fields per item, and adds each path as a local file URL too. Decoding
 * prefers that own format and otherwise takes local file URLs that exist.
 */
#include "project_ui/disk_drag_data.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QMimeData>
#include <QUrl>

namespace {

// The decoder refuses any other version, so a change to the item layout needs a new number.
constexpr quint32 kFormatVersion = 1;
// No drag of a real selection carries more; a larger count is not ours.
constexpr quint32 kMaxItems = 1'000'000;

std::optional<DiskDrag> DecodeOwn(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 version = 0, source = 0, count = 0;
    in >> version >> source >> count;
    // source must be one of the three DiskDragSource values, 0 to 2.
    if (in.status() != QDataStream::Ok || version != kFormatVersion || source > 2 ||
        count > kMaxItems)
        return std::nullopt;
    DiskDrag drag;
    drag.source = static_cast<DiskDragSource>(source);
    for (quint32 i = 0; i < count; ++i) {
        DiskDragItem item;
        in >> item.name >> item.path >> item.folder >> item.sizeText >> item.typeText;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        drag.items.push_back(item);
    }
    return drag;
}

std::optional<DiskDrag> DecodeUrls(const QList<QUrl>& urls) {
    DiskDrag drag;
    drag.source = DiskDragSource::Desktop;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        // "/home/a/" becomes "/home/a" so that fileName is not empty, while a bare "/" is kept.
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        drag.items.push_back({info.fileName(), path, info.isDir(), {}, {}});
    }
    if (drag.items.empty())
        return std::nullopt;
    return drag;
}

} // namespace

QMimeData* EncodeDiskDrag(const DiskDrag& drag) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kFormatVersion << static_cast<quint32>(drag.source)
        << static_cast<quint32>(drag.items.size());
    QList<QUrl> urls;
    for (const DiskDragItem& item : drag.items) {
        out << item.name << item.path << item.folder << item.sizeText << item.typeText;
        urls.push_back(QUrl::fromLocalFile(item.path));
    }
    // The caller owns the returned object.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kDiskItemsMimeType), bytes);
    data->setUrls(urls);
    return data;
}

std::optional<DiskDrag> DecodeDiskDrag(const QMimeData& data) {
    const QString own = QString::fromLatin1(kDiskItemsMimeType);
    if (data.hasFormat(own))
        return DecodeOwn(data.data(own));
    if (data.hasUrls())
        return DecodeUrls(data.urls());
    return std::nullopt;
}
