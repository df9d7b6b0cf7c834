// SPDX-License-Identifier: GPL-3.0-or-later
// The carried pictures: every one is found by its lower-case name, decodes with
// libjpeg to its stated size and colour, and bytes that are no clean JPEG give nothing.
#include "ColorTables.h"
#include "JpegResource.h"

#include <QFile>
#include <QtTest>

// Checks picture loading through its two entry points: LoadJpegRes, which takes a picture's name
// and fills an image, and decodeJpeg, which takes raw bytes. The tables feed the tests of the same
// name, one run for each row. Good pictures are judged by exact size and rough colour, bad bytes
// by a null image, and an unknown name by a target image that keeps its size and colour.
class TestJpegResource : public QObject {
    Q_OBJECT

private slots:
    void carriedPictures_data();
    void carriedPictures();
    void missingPictureLeavesTheTargetAsItWas();
    void badBytesGiveNothing_data();
    void badBytesGiveNothing();
};

void TestJpegResource::carriedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("middle"); // roughly, at the brightest row
    QTest::newRow("resist") << QString(BodyPictureName) << QSize(471, 103) << QColor(232, 206, 160);
    const QSize strip(16, 62);
    // The index points into PictureNames and starts at 1. The sizes are not uniform: picture 1 has
    // 47 rows, 5 and 6 have 61, the other strips 62.
    const struct {
        int index;
        QSize size;
        QColor color;
    } bands[] = {{1, QSize(16, 47), QColor(200, 200, 205)},
                 {2, strip, QColor(205, 150, 20)},
                 {3, strip, QColor(0, 0, 0)},
                 {4, strip, QColor(125, 62, 15)},
                 {5, QSize(16, 61), QColor(225, 0, 0)},
                 {6, QSize(16, 61), QColor(255, 125, 0)},
                 {7, strip, QColor(255, 235, 0)},
                 {8, strip, QColor(0, 160, 40)},
                 {9, strip, QColor(0, 80, 235)},
                 {10, strip, QColor(145, 20, 210)},
                 {11, strip, QColor(120, 120, 120)},
                 {12, strip, QColor(255, 255, 255)}};
    for (const auto& b : bands)
        QTest::newRow(PictureNames[std::size_t(b.index)])
            << QString(PictureNames[std::size_t(b.index)]) << b.size << b.color;
}

void TestJpegResource::carriedPictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QColor, middle);
    QImage image;
    LoadJpegRes(name, image);
    // A mismatch ends the test here, before pixels are read at places worked out from the stated
    // size.
    QCOMPARE(image.size(), size);
    // The strips are shaded from row to row but even across each row.
    const int row = size.height() * 2 / 5;
    // A strip is sampled two fifths down: row 24 of 62 or 61, row 18 of 47.
    const QPoint at = name == QLatin1String("resist") ? QPoint(240, 45) : QPoint(8, row);
    const QColor seen = image.pixelColor(at);
    // The three channel differences are added up: 225, 0, 0 seen as 205, 30, 10 gives 60 and
    // passes.
    const int distance = std::abs(seen.red() - middle.red()) +
                         std::abs(seen.green() - middle.green()) +
                         std::abs(seen.blue() - middle.blue());
    QVERIFY2(distance < 90, qPrintable(name + QStringLiteral(" shows ") + seen.name()));
    if (name != QLatin1String("resist")) {
        const QColor left = image.pixelColor(0, row), right = image.pixelColor(15, row);
        QVERIFY(std::abs(left.red() - right.red()) + std::abs(left.green() - right.green()) +
                    std::abs(left.blue() - right.blue()) <=
                6);
    }
}

void TestJpegResource::missingPictureLeavesTheTargetAsItWas()
{
    QImage target(3, 3, QImage::Format_RGB32);
    target.fill(Qt::green);
    LoadJpegRes(QStringLiteral("purple"), target);
    QCOMPARE(target.size(), QSize(3, 3));
    QCOMPARE(target.pixelColor(1, 1), QColor(Qt::green));
}

void TestJpegResource::badBytesGiveNothing_data()
{
    QFile file(QStringLiteral(":/JPEG/RESIST"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    // The copy detaches when first written to, so the rows cut from the good bytes below stay
    // intact.
    QByteArray corrupt = good;
    for (int i = good.size() / 3; i < good.size() / 3 + 200; ++i)
        corrupt[i] = char(0xFF);
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no jpeg") << QByteArray("BM this is a bitmap, not a jpeg");
    QTest::newRow("header only") << good.left(200);
    // By default libjpeg only warns about a scan that ends early and fills in the rest; here that
    // has to count as failure.
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("corrupt scan") << corrupt;
}

void TestJpegResource::badBytesGiveNothing()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeJpeg(bytes).isNull());
}

QTEST_MAIN(TestJpegResource)
#include "tst_jpegresource.moc"
