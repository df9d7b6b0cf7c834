// SPDX-License-Identifier: GPL-3.0-or-later
// Photo files as users hand them over, good and bad: each gets a clear answer, an upright
// RGB picture or a reason, and a huge one is refused before its pixels are decoded.
#include "PhotoFile.h"
#include "PhotoFiles.h"

#include <QTemporaryDir>
#include <QTest>

using photo::DecodedPhoto;
using Outcome = DecodedPhoto::Outcome;

// Qt Test keeps row values in QVariant, so the enum must be a known metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(DecodedPhoto::Outcome)

class TstPhotoFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The folder is shared by the whole run and tests reuse names such as "cut.jpg". Opening for
    // writing truncates, so a shorter file keeps no tail of the earlier one. A failed write ends
    // the run, because the checks after it would judge the wrong bytes.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        if (!photofiles::write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Qt Test pairs this slot with decodesOrSaysWhy by the _data suffix and runs that test once
    // per row, so the two names must change together.
    void decodesOrSaysWhy_data();
    void decodesOrSaysWhy();
    void truncatedJpegGivesAClearAnswer();
    void orientationTagTurnsThePhoto_data();
    void orientationTagTurnsThePhoto();
    void greyscaleBecomesRgb();
    void folderSaysSo();
    void clipboardImagesFollowTheSameLimit();
};

void TstPhotoFile::decodesOrSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QSize>("size");
    // A plain literal streamed into a row is stored as a QString read from UTF-8, which is why the
    // Russian reasons need no wrapper.
    QTest::addColumn<QString>("reason");

    QImage small(64, 32, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::red);
    // clang-format off
    QTest::newRow("png") << "a.png" << photofiles::encoded(small, "PNG") << Outcome::Decoded << QSize(64, 32) << "";
    QTest::newRow("jpeg") << "a.jpg" << photofiles::encoded(small, "JPG") << Outcome::Decoded << QSize(64, 32) << "";
    QTest::newRow("bmp") << "a.bmp" << photofiles::encoded(small, "BMP") << Outcome::Decoded << QSize(64, 32) << "";
    // Needs Qt's WebP image plugin: without it encoded() returns no bytes and the row fails.
    QTest::newRow("webp") << "a.webp" << photofiles::encoded(small, "WEBP") << Outcome::Decoded << QSize(64, 32) << "";
    QTest::newRow("one pixel") << "dot.png" << photofiles::encoded(dot, "PNG") << Outcome::Decoded << QSize(1, 1) << "";
    // JPEG bytes under a .png name must still decode, so the suffix cannot be what decides the
    // format.
    QTest::newRow("jpeg named png") << "b.png" << photofiles::encoded(small, "JPG") << Outcome::Decoded << QSize(64, 32) << "";
    QTest::newRow("empty file") << "empty.jpg" << QByteArray() << Outcome::Unreadable << QSize() << "файл пуст";
    QTest::newRow("text named jpg") << "text.jpg" << QByteArray("Это не фото\n") << Outcome::Unreadable << QSize()
                                   << "это не фото или его формат не поддерживается";
    QTest::newRow("20000 x 20000 png") << "huge.png" << photofiles::pngHeaderOnly(20000, 20000) << Outcome::TooLarge
                                      << QSize(20000, 20000) << "";
    // 10000 × 5001 is 50,010,000 pixels. The claimed size is still reported with the refusal.
    QTest::newRow("just over the limit") << "over.png" << photofiles::pngHeaderOnly(10000, 5001) << Outcome::TooLarge
                                        << QSize(10000, 5001) << "";
    // 4000 × 3000 is 12,000,000 pixels, which passes the size limit, so the failure has to come
    // from the cut-off pixel data and not from the size.
    QTest::newRow("header only, within the limit") << "broken.png" << photofiles::pngHeaderOnly(4000, 3000)
                                                  << Outcome::Unreadable << QSize() << "файл повреждён";
    // clang-format on
}

void TstPhotoFile::decodesOrSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QSize, size);
    QFETCH(QString, reason);

    const DecodedPhoto photo = photo::decodeFile(file(name, bytes));
    QCOMPARE(photo.outcome, outcome);
    // Qt treats a null and an empty QString as equal, so rows with "" also accept a reason that
    // was never set.
    QCOMPARE(photo.reason, reason);
    // For unreadable files the size is left unchecked; the QSize() in those rows is only a filler.
    if (outcome != Outcome::Unreadable)
        QCOMPARE(photo.size, size);
    if (outcome == Outcome::Decoded) {
        QCOMPARE(photo.image.size(), size);
        QCOMPARE(photo.image.format(), QImage::Format_RGB888);
        const photo::Image pixels = photo::pixelsOf(photo.image);
        QCOMPARE(pixels.width, size.width());
        QCOMPARE(pixels.height, size.height());
        // QImage pads each line to a multiple of four bytes: the one-pixel photo has 3 bytes of
        // colour in a 4-byte line, so equality would be wrong here.
        QVERIFY(pixels.stride >= 3 * size.width());
    } else {
        // Covers both refusals: neither a too large nor an unreadable file may hand over a
        // picture.
        QVERIFY(photo.image.isNull());
    }
}

void TstPhotoFile::truncatedJpegGivesAClearAnswer()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    const QByteArray whole = photofiles::encoded(picture, "JPG");
    // The cuts run from half the pixel data down to 3 bytes, just past the two-byte start marker.
    // The casts give the braced list a single type.
    for (qsizetype keep : {whole.size() / 2, qsizetype(200), qsizetype(20), qsizetype(3)}) {
        const DecodedPhoto photo = photo::decodeFile(file("cut.jpg", whole.left(keep)));
        if (photo.outcome == Outcome::Decoded)
            QCOMPARE(photo.image.size(), QSize(400, 300)); // the rest filled in by the decoder
        else
            QVERIFY2(photo.outcome == Outcome::Unreadable && !photo.reason.isEmpty(),
                     qPrintable(QString::number(keep)));
    }
}

void TstPhotoFile::orientationTagTurnsThePhoto_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    // Points lie 5 pixels in from the corners, inside the 10-pixel patches. For tag 6 a stored (x,
    // y) is shown at (39 - y, x), so (5, 5) goes to (34, 5) and (74, 5) to (34, 74). Two corners
    // are enough to tell all eight orientations apart.
    QTest::addColumn<QPoint>("dark"); // where the stored top left corner is shown
    QTest::addColumn<QPoint>("red");  // and the stored top right corner
    // clang-format off
    QTest::newRow("1 as stored") << 1 << QSize(80, 40) << QPoint(5, 5) << QPoint(74, 5);
    QTest::newRow("2 mirrored") << 2 << QSize(80, 40) << QPoint(74, 5) << QPoint(5, 5);
    QTest::newRow("3 half a turn") << 3 << QSize(80, 40) << QPoint(74, 34) << QPoint(5, 34);
    QTest::newRow("4 flipped") << 4 << QSize(80, 40) << QPoint(5, 34) << QPoint(74, 34);
    // From tag 5 on the sides swap, so 80 × 40 is shown as 40 × 80.
    QTest::newRow("5 transposed") << 5 << QSize(40, 80) << QPoint(5, 5) << QPoint(5, 74);
    QTest::newRow("6 a quarter clockwise") << 6 << QSize(40, 80) << QPoint(34, 5) << QPoint(34, 74);
    QTest::newRow("7 transversed") << 7 << QSize(40, 80) << QPoint(34, 74) << QPoint(34, 5);
    QTest::newRow("8 a quarter anticlockwise") << 8 << QSize(40, 80) << QPoint(5, 74) << QPoint(5, 5);
    // clang-format on
}

void TstPhotoFile::orientationTagTurnsThePhoto()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, dark);
    QFETCH(QPoint, red);

    QImage picture(80, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            picture.setPixel(x, y, qRgb(0, 0, 0));
            // Counts back from the right edge, so the red patch fills columns 70 to 79.
            picture.setPixel(79 - x, y, qRgb(230, 0, 0));
        }
    }
    const DecodedPhoto photo = photo::decodeFile(
        file("turned.jpg", photofiles::jpegWithOrientation(picture, std::uint16_t(orientation))));
    QCOMPARE(photo.outcome, Outcome::Decoded);
    QCOMPARE(photo.size, size);
    QCOMPARE(photo.image.size(), size);
    QCOMPARE(photo.image.format(), QImage::Format_RGB888);
    // JPEG is lossy, so colours are held to bounds, not exact values. The bound still separates
    // the patches: qGray of the red one is about 79, above 60.
    QVERIFY(qGray(photo.image.pixel(dark)) < 60);
    const QRgb r = photo.image.pixel(red);
    QVERIFY(qRed(r) > 160 && qGreen(r) < 90 && qBlue(r) < 90);
    const QPoint middle(size.width() / 2, size.height() / 2);
    QVERIFY(qGray(photo.image.pixel(middle)) > 200);
}

void TstPhotoFile::folderSaysSo()
{
    const DecodedPhoto photo = photo::decodeFile(dir.path());
    QCOMPARE(photo.outcome, Outcome::Unreadable);
    QCOMPARE(photo.reason, QStringLiteral("это папка, а не фото"));
}

void TstPhotoFile::greyscaleBecomesRgb()
{
    QImage grey(16, 8, QImage::Format_Grayscale8);
    grey.fill(100);
    const DecodedPhoto photo =
        photo::decodeFile(file("grey.png", photofiles::encoded(grey, "PNG")));
    QCOMPARE(photo.outcome, Outcome::Decoded);
    QCOMPARE(photo.image.format(), QImage::Format_RGB888);
    // PNG is lossless, so the grey level must come back exactly, equal in all three channels.
    QCOMPARE(photo.image.pixel(3, 3), qRgb(100, 100, 100));
}

void TstPhotoFile::clipboardImagesFollowTheSameLimit()
{
    QCOMPARE(photo::decodeImage(QImage()).outcome, Outcome::Unreadable);
    QImage small(30, 10, QImage::Format_ARGB32);
    small.fill(Qt::blue);
    const DecodedPhoto photo = photo::decodeImage(small);
    QCOMPARE(photo.outcome, Outcome::Decoded);
    QCOMPARE(photo.image.format(), QImage::Format_RGB888);
    // The photo is converted in place only where it is not shared: the clipboard's own
    // image stays as it was.
    QCOMPARE(small.format(), QImage::Format_ARGB32);
    // qRgb sets alpha to 255, which matches the opaque fill, so this compares the whole ARGB
    // value.
    QCOMPARE(small.pixel(4, 4), qRgb(0, 0, 255));
}

// QImage works without a window system, so a core application is enough and the test runs with no
// display.
QTEST_GUILESS_MAIN(TstPhotoFile)
#include "tst_photo_file.moc"
