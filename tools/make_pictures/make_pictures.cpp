// Draws the pictures the program carries and writes them to resources/: the resistor
// body and the twelve shaded band strips, as baseline JFIF files written with libjpeg.
// Run it after a change of the drawing and commit what it wrote:
//   build/tools/make_pictures/make_pictures resources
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
    return ok ? 0 : 1;
}
