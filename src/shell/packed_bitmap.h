// The program's compressed pictures (Windows bitmap files packed into the
// executable as COMPRESSED resources) as Qt images.
#pragma once

#include <QImage>

#include <string>

// The picture of compressed resource `name`; a null image when the
// resource is missing, empty or not a picture. A stream that does not
// decompress raises EBZDecompressionError, as for LoadPackedResource.
QImage LoadPackedBitmap(const std::string& name);
