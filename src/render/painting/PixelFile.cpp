// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/painting/PixelFile.h"

#include <cstring>

namespace mimble {

namespace {

// Stores a picture as this 16-byte header followed by its rows, four bytes a pixel. Both readers
// go through readHeader, so a size is reported or pixels are copied only after the whole file has
// been checked.
struct Header {
    char magic[4];
    quint32 width;
    quint32 height;
    quint32 format;
};

constexpr char Magic[4] = {'M', 'P', 'X', '1'};
// At 16384 a side the pixels take at most 2^30 bytes, which still fits an int.
constexpr quint32 LargestSide = 1 << 14;

bool isStoredFormat(quint32 format)
{
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

// The header when `data` holds one and every pixel it promises.
bool readHeader(QByteArrayView data, Header& header)
{
    if (size_t(data.size()) < sizeof header)
        return false;
    // Copied out because the data may not be aligned for a Header.
    std::memcpy(&header, data.data(), sizeof header);
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || !isStoredFormat(header.format)
        || header.width == 0 || header.height == 0 || header.width > LargestSide || header.height > LargestSide)
        return false;
    // The length must match exactly: a 2 by 3 picture needs 16 + 24 = 40 bytes. Trailing bytes are
    // refused as well as missing ones.
    return size_t(data.size()) == sizeof header + size_t(header.width) * header.height * 4;
}

}  // namespace

QByteArray pixelFile(const QImage& picture)
{
    // Decided by the picture's format, not its pixels: a fully opaque ARGB32 picture stays ARGB32.
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage pixels = picture.convertToFormat(format);
    const Header header{{Magic[0], Magic[1], Magic[2], Magic[3]}, quint32(pixels.width()),
                        quint32(pixels.height()), quint32(format)};
    QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    return file;
}

QImage fromPixelFile(QByteArrayView data)
{
    Header header;
    if (!readHeader(data, header))
        return {};
    QImage picture(int(header.width), int(header.height), QImage::Format(header.format));
    // QImage is null when its memory cannot be allocated, and bits() would then give nothing to
    // copy into.
    if (picture.isNull())
        return {};
    // Both formats hold four bytes a pixel with no padding at the end of a row.
    std::memcpy(picture.bits(), data.data() + sizeof header, size_t(picture.sizeInBytes()));
    return picture;
}

QSize pixelFileSize(QByteArrayView data)
{
    Header header;
    if (!readHeader(data, header))
        return {};
    return QSize(int(header.width), int(header.height));
}

}  // namespace mimble
