// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegResource.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

namespace {

// Turns a named JPEG resource into a QImage by way of a raw RGB buffer. LoadJpegRes finds the
// bytes and decodeJpeg copies the rows that decodeRgb unpacks with libjpeg. A fatal libjpeg error
// jumps through errorExit back into decodeRgb, which works because the jpeg_error_mgr is the first
// member here and its address is also that of the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void errorExit(j_common_ptr info)
{
    // libjpeg requires that error_exit does not return, so control leaves by the jump.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings (corrupt or missing data) are counted, not printed: any of them makes the
// picture undecodable.
void countWarnings(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

// Decodes into a malloc'd RGB buffer; nothing with a destructor lives between the
// setjmp and a longjmp out of libjpeg, and everything is released on both paths.
unsigned char* decodeRgb(const QByteArray& data, int& width, int& height)
{
    jpeg_decompress_struct info;
    ErrorManager error;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = errorExit;
    error.base.emit_message = countWarnings;
    // Assigned after setjmp, so without volatile its value would be indeterminate after the jump
    // and the free below could miss the buffer. Before the allocation it is null, which free
    // accepts.
    unsigned char* volatile pixels = nullptr;
    if (setjmp(error.escape)) {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Has to stand between these two calls: reading the header sets a default colour space, and
    // starting the decompression fixes the choice.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t(info.output_width) * 3;
    pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!pixels)
        errorExit(reinterpret_cast<j_common_ptr>(&info));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // Read only after finishing, because jpeg_finish_decompress still reads up to the end marker
    // and may warn.
    const bool clean = error.base.num_warnings == 0;
    width = int(info.output_width);
    height = int(info.output_height);
    jpeg_destroy_decompress(&info);
    if (!clean) {
        std::free(pixels);
        return nullptr;
    }
    return pixels;
}

} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    int width = 0, height = 0;
    unsigned char* pixels = decodeRgb(data, width, height);
    if (!pixels)
        return {};
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + std::size_t(y) * std::size_t(width) * 3,
                    std::size_t(width) * 3);
    std::free(pixels);
    return image;
}

void LoadJpegRes(const QString& name, QImage& target)
{
    QFile resource(QStringLiteral(":/JPEG/") + name.toUpper());
    if (!resource.open(QIODevice::ReadOnly))
        return;
    const QImage image = decodeJpeg(resource.readAll());
    if (!image.isNull())
        target = image;
}
