// SPDX-License-Identifier: GPL-3.0-or-later
// Small photo files made on the spot for the bad-input tests: a PNG that only claims a
// size, a JPEG with an orientation tag, and whatever Qt can write.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>

namespace photofiles {

inline std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= std::uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian(std::uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray body = QByteArray(type) + data;
    return bigEndian(std::uint32_t(data.size())) + body + bigEndian(crc32(body));
}

// A PNG whose header says width × height, with the start of its pixel data and no more:
// whoever decodes it before looking at its size would try to allocate the whole of it.
inline QByteArray pngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    const QByteArray ihdr =
        bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", QByteArray("\x78\x9c\x63\x60", 4)) + pngChunk("IEND", {});
}

inline QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A JPEG of the image with an EXIF orientation tag (6: shown turned 90° clockwise).
inline QByteArray jpegWithOrientation(const QImage& image, std::uint16_t orientation)
{
    QByteArray jpeg = encoded(image, "JPG");
    QByteArray tiff("II*\0\x08\0\0\0", 8);             // little endian, first IFD at 8
    tiff += QByteArray("\x01\0", 2);                   // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8); // 0x0112 SHORT × 1
    tiff += QByteArray(1, char(orientation)) + QByteArray(3, '\0');
    tiff += QByteArray(4, '\0'); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2;
    const QByteArray app1 =
        QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
    return jpeg.insert(2, app1); // right after the start-of-image marker
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace photofiles
