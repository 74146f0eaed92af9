/*
 * Decodes a packed resource as a Windows bitmap into a QImage.
 */
#include "shell/packed_bitmap.h"

#include "model/resources.h"

QImage LoadPackedBitmap(const std::string& name) {
    const auto bytes = LoadPackedResource(name);
    // A missing or empty resource gives a null image without any decoding.
    if (!bytes || bytes->empty())
        return {};
    QImage image;
    // The format is forced to BMP; if decoding fails, the image stays null.
    image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                       static_cast<int>(bytes->size()), "BMP");
    return image;
}
