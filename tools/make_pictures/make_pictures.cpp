// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures the program carries and writes them to resources/: the resistor
// body and the twelve shaded band strips, as baseline JFIF files written with libjpeg;
// the program icon (48 x 48, 256 colours), the three 32 x 32 menu pictures, the two
// 24-bit banners, each naming the site it opens, and the heart cursor of the About
// window (32 x 32, black and white on transparent, hot spot at the top-left corner). Run it after a
// change of the drawing and commit what it wrote:
//   QT_QPA_PLATFORM=offscreen build/tools/make_pictures resources
#include "WebAddresses.h"

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <jpeglib.h>

namespace {

bool writeJpeg(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// Light from above: rows near the top third are brightest, the edges darkest,
// so a flat strip looks wrapped round a cylinder.
double shade(int row, int height)
{
    const double t = (row + 0.5) / height;
    return 0.55 + 0.6 * std::sin(M_PI * t) * (1.0 - 0.35 * t);
}

QColor shaded(const QColor& base, double factor)
{
    auto channel = [factor](int c) { return std::clamp(int(std::lround(c * factor)), 0, 255); };
    return QColor(channel(base.red()), channel(base.green()), channel(base.blue()));
}

QImage strip(const QColor& base, int height, bool plain)
{
    QImage image(16, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const QColor c = plain ? base : shaded(base, shade(y, height));
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, c);
    }
    return image;
}

void fillShaded(QPainter& p, const QPainterPath& shape, const QRect& span, const QColor& base)
{
    for (int y = span.top(); y <= span.bottom(); ++y) {
        p.save();
        p.setClipPath(shape);
        p.fillRect(QRect(span.left(), y, span.width(), 1),
                   shaded(base, shade(y - span.top(), span.height())));
        p.restore();
    }
}

QImage body()
{
    const QColor beige(232, 206, 160), lead(150, 150, 150);
    QImage image(471, 103, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath leads;
    leads.addRect(73, 42, 136 - 73, 16);
    leads.addRect(349, 42, 406 - 349 + 1, 16);
    fillShaded(p, leads, QRect(73, 42, 334, 16), lead);
    QPainterPath middle;
    middle.addRect(170, 28, 140, 44);
    fillShaded(p, middle, QRect(170, 28, 140, 44), beige);
    QPainterPath caps;
    caps.addRoundedRect(QRectF(136, 20, 40, 60), 12, 12);
    caps.addRoundedRect(QRectF(304, 20, 45, 60), 12, 12);
    fillShaded(p, caps, QRect(136, 20, 213, 60), beige);
    return image;
}

// The program icon: a small resistor with four bands on a transparent ground.
QImage icon()
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 3));
    p.drawLine(1, 24, 47, 24);
    p.setPen(QPen(QColor(140, 110, 60), 1));
    p.setBrush(QColor(232, 206, 160));
    p.drawRoundedRect(QRectF(8.5, 13.5, 31, 21), 7, 7);
    const QColor bands[] = {QColor(125, 62, 15), QColor(0, 0, 0), QColor(225, 0, 0),
                            QColor(205, 150, 20)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bands[i]);
        p.drawRect(QRectF(13 + 6 * i + (i == 3 ? 3 : 0), 14, 4, 20));
    }
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// Menu pictures: "copy the window", "copy the picture", "save to a file".
QImage menuPicture(int kind)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor frame(40, 60, 120), title(60, 100, 200), paper(250, 250, 250);
    auto window = [&](QRectF r) {
        p.setPen(QPen(frame, 1));
        p.setBrush(paper);
        p.drawRect(r);
        p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 4), title);
    };
    auto resistor = [&](QRectF r) {
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(232, 206, 160));
        p.drawRoundedRect(r.adjusted(r.width() / 5, 0, -r.width() / 5, 0), 3, 3);
        p.fillRect(QRectF(r.center().x() - 4, r.top(), 2, r.height()), QColor(225, 0, 0));
        p.fillRect(QRectF(r.center().x() + 1, r.top(), 2, r.height()), QColor(125, 62, 15));
    };
    switch (kind) {
    case 0: // two windows, one over the other
        window(QRectF(2.5, 3.5, 18, 15));
        window(QRectF(11.5, 13.5, 18, 15));
        break;
    case 1: // a resistor going onto a clipboard
        p.setPen(QPen(QColor(110, 70, 30), 1));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(5.5, 4.5, 21, 26), 2, 2);
        p.setBrush(paper);
        p.drawRect(QRectF(8.5, 8.5, 15, 19));
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(11.5, 2.5, 9, 4));
        resistor(QRectF(3, 14, 26, 8));
        break;
    default: // a floppy disk
        p.setPen(QPen(QColor(20, 30, 70), 1));
        p.setBrush(QColor(50, 80, 160));
        p.drawRoundedRect(QRectF(3.5, 3.5, 25, 25), 2, 2);
        p.setBrush(QColor(210, 210, 215));
        p.drawRect(QRectF(9.5, 3.5, 13, 9));
        p.fillRect(QRectF(18, 5, 3, 6), QColor(50, 80, 160));
        p.setBrush(paper);
        p.drawRect(QRectF(7.5, 16.5, 17, 12));
        break;
    }
    return image;
}

// A banner: the host name of the site it opens, over a line that says what it is.
QImage banner(int width, int height, const QString& host, const QString& line, const QColor& ground,
              const QColor& ink)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(ink.darker(130));
    p.drawRect(0, 0, width - 1, height - 1);
    QFont name(QStringLiteral("Liberation Sans"));
    name.setBold(true);
    name.setPixelSize(height >= 40 ? 15 : 13);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(9);
    const int split = height >= 40 ? height * 3 / 5 : height * 3 / 5 + 1;
    p.setPen(ink);
    p.setFont(name);
    p.drawText(QRect(1, 1, width - 2, split - 1), Qt::AlignCenter, host);
    p.setFont(small);
    p.drawText(QRect(1, split - 1, width - 2, height - split), Qt::AlignHCenter | Qt::AlignTop,
               line);
    return image;
}

// An upright heart, white with a black outline, drawn without smoothing so that the
// cursor keeps to its two colours.
QImage heartCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QPainterPath heart;
    heart.moveTo(15, 28);
    heart.cubicTo(4, 20, 1, 14, 2, 9);
    heart.cubicTo(3, 3, 12, 1, 15, 9);
    heart.cubicTo(18, 1, 27, 3, 28, 9);
    heart.cubicTo(29, 14, 26, 20, 15, 28);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawPath(heart);
    return image;
}

struct Band {
    const char* name;
    QColor color;
    int height;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources"));
    const Band bands[] = {
        {"silver", QColor(200, 200, 205), 47}, {"gold", QColor(205, 150, 20), 62},
        {"black", QColor(0, 0, 0), 62},        {"brown", QColor(125, 62, 15), 62},
        {"red", QColor(225, 0, 0), 61},        {"orange", QColor(255, 125, 0), 61},
        {"yellow", QColor(255, 235, 0), 62},   {"green", QColor(0, 160, 40), 62},
        {"blue", QColor(0, 80, 235), 62},      {"violet", QColor(145, 20, 210), 62},
        {"grey", QColor(120, 120, 120), 62},   {"white", QColor(255, 255, 255), 62}};
    bool ok = writeJpeg(body(), out.filePath(QStringLiteral("resist.jpg")));
    for (const Band& b : bands) {
        const bool plain = QByteArray(b.name) == "black";
        ok &= writeJpeg(strip(b.color, b.height, plain),
                        out.filePath(QString::fromLatin1(b.name) + QStringLiteral(".jpg")));
    }
    ok &= icon().save(out.filePath(QStringLiteral("quarelon.png")));
    const char* menus[] = {"copyform.png", "copypicture.png", "save.png"};
    for (int kind = 0; kind < 3; ++kind)
        ok &= menuPicture(kind).save(out.filePath(QString::fromLatin1(menus[kind])));
    ok &= banner(80, 30, QString::fromLatin1(web::AmateurRadioPortal),
                 QStringLiteral("радиолюбителям"), QColor(255, 240, 200), QColor(150, 60, 0))
              .convertToFormat(QImage::Format_RGB888)
              .save(out.filePath(QStringLiteral("portal.bmp")));
    ok &= banner(76, 48, QString::fromLatin1(web::SearchEngine), QStringLiteral("поиск в сети"),
                 QColor(255, 255, 255), QColor(200, 30, 30))
              .convertToFormat(QImage::Format_RGB888)
              .save(out.filePath(QStringLiteral("search.bmp")));
    ok &= heartCursor().save(out.filePath(QStringLiteral("cur1.png")));
    return ok ? 0 : 1;
}
