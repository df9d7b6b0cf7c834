// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoFile.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTransform>

#include <utility>

namespace photo {
namespace {

bool tooLarge(const QSize& size)
{
    // Widened before multiplying: 50000 x 50000 is 2.5 thousand million, more than a 32-bit int
    // holds. Exactly MaxPixels still passes.
    return std::int64_t(size.width()) * size.height() > MaxPixels;
}

DecodedPhoto unreadable(const QString& reason)
{
    // The outcome is left at its default, Unreadable.
    DecodedPhoto photo;
    photo.reason = reason;
    return photo;
}

DecodedPhoto refused(const QSize& size)
{
    DecodedPhoto photo;
    photo.outcome = DecodedPhoto::Outcome::TooLarge;
    photo.size = size;
    return photo;
}

// The reader's errors in the user's words; Qt's own are English and name no cause a
// user could act on.
QString reasonFor(QImageReader::ImageReaderError error)
{
    // Errors without wording of their own leave the switch for the general answer below it.
    switch (error) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("файл не найден");
    case QImageReader::DeviceError:
        return QStringLiteral("файл не читается");
    case QImageReader::UnsupportedFormatError:
        return QStringLiteral("это не фото или его формат не поддерживается");
    case QImageReader::InvalidDataError:
    case QImageReader::UnknownError:
        break;
    }
    return QStringLiteral("файл повреждён");
}

// The size the photo has once its orientation tag is applied.
QSize shownSize(const QImageReader& reader)
{
    // Read without decoding the pixels, and as stored, whatever the auto transform; it is invalid
    // where the format cannot tell it. The Rotate90 flag is also part of the 270 degree turn, so
    // one test covers both: 4000 x 3000 stored becomes 3000 x 4000.
    const QSize stored = reader.size();
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
               ? stored.transposed()
               : stored;
}

// A photo decoded as stored, turned as its orientation tag says, in the order Qt's reader
// applies the tag: mirrored in place, then turned a quarter (a copy). Turned once it is
// 8-bit RGB, a large photo is copied at three bytes a pixel rather than four.
QImage upright(QImage image, QImageIOHandler::Transformations turn)
{
    using Handler = QImageIOHandler;
    image = std::move(image).mirrored(turn.testFlag(Handler::TransformationMirror),
                                      turn.testFlag(Handler::TransformationFlip));
    if (turn.testFlag(Handler::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

DecodedPhoto decodeFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return unreadable(reasonFor(QImageReader::FileNotFoundError));
    if (info.isDir())
        return unreadable(QStringLiteral("это папка, а не фото"));
    if (!info.isFile() || !info.isReadable())
        return unreadable(reasonFor(QImageReader::DeviceError));
    if (info.size() == 0)
        return unreadable(QStringLiteral("файл пуст"));

    // Room for the largest photo taken, decoded at four bytes a pixel.
    constexpr int LimitMb = int((MaxPixels * 4 + (1 << 20) - 1) >> 20);
    if (QImageReader::allocationLimit() < LimitMb)
        QImageReader::setAllocationLimit(LimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(false); // turned below, once the photo is smaller
    if (!reader.canRead())
        return unreadable(reasonFor(reader.error()));
    const QSize size = shownSize(reader);
    if (size.isValid() && tooLarge(size))
        return refused(size);
    const QImageIOHandler::Transformations turn = reader.transformation();
    QImage image = reader.read();
    if (image.isNull())
        return unreadable(reasonFor(reader.error()));
    DecodedPhoto photo = decodeImage(std::move(image));
    if (photo.outcome == DecodedPhoto::Outcome::Decoded) {
        photo.image = upright(std::move(photo.image), turn);
        photo.size = photo.image.size();
    }
    return photo;
}

DecodedPhoto decodeImage(QImage image)
{
    if (image.isNull())
        return unreadable(reasonFor(QImageReader::InvalidDataError));
    if (tooLarge(image.size()))
        return refused(image.size());
    DecodedPhoto photo;
    photo.outcome = DecodedPhoto::Outcome::Decoded;
    // Converted in place where the image is not shared: a large photo is not held twice.
    photo.image = std::move(image);
    photo.image.convertTo(QImage::Format_RGB888);
    photo.size = photo.image.size();
    return photo;
}

Image pixelsOf(const QImage& rgb888)
{
    Image pixels;
    pixels.width = rgb888.width();
    pixels.height = rgb888.height();
    pixels.rgb = rgb888.constBits();
    // QImage pads rows to four bytes, so the stride can exceed three times the width: 5 pixels
    // take 15 bytes but a stride of 16.
    pixels.stride = rgb888.bytesPerLine();
    return pixels;
}

} // namespace photo
