// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace mimble {

// The artwork as the program embeds it: the device pixels of a picture exactly as
// they lie in memory, after a small header. Reading one is a copy, where a PNG would
// be inflated, unfiltered and converted pixel by pixel, which at start-up costs more
// than everything else the first board draws. The file is read only by the build that
// wrote it, so the header carries no byte order.
//
// Pictures with transparency are kept as QImage::Format_ARGB32 and opaque ones as
// Format_RGB32: the formats and values a PNG of the picture decodes to.
QByteArray pixelFile(const QImage& picture);

// The picture of a pixel file; a null image when the data is not one.
QImage fromPixelFile(QByteArrayView data);

// The picture's size in device pixels, from the header alone; invalid when the data is
// not a pixel file.
QSize pixelFileSize(QByteArrayView data);

}  // namespace mimble
