// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader on real photos (fixtures/SOURCES.md): the body it finds lies inside
// the box the photo's publisher drew around the resistor, also with the photo turned a
// quarter or half round, and reading the same photo twice gives the same answer.
#include "PhotoFile.h"
#include "PhotoReader.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Fixture {
    const char* name;
    const char* file;
    double x, y, w, h; // the resistor's box, shares of the photo's width and height
    int turn;          // degrees the photo is turned before reading: 0, 90 or 180
};

QImage load(const char* file, int turn)
{
    QImage image = photo::decodeFile(
                       QString::fromLocal8Bit(std::getenv("QUARELON_PHOTO_FIXTURES")) + '/' + file)
                       .image;
    if (turn)
        image = image.transformed(QTransform().rotate(turn));
    return image.convertToFormat(QImage::Format_RGB888);
}

class RealPhoto : public testing::TestWithParam<Fixture> {};

TEST_P(RealPhoto, FindsTheBodyInsideThePublishedBox)
{
    const Fixture& f = GetParam();
    const QImage image = load(f.file, f.turn);
    ASSERT_FALSE(image.isNull());
    const photo::Image pixels = photo::pixelsOf(image);
    const photo::Reading r = photo::read(pixels);
    ASSERT_NE(r.failure, photo::Failure::NoResistor);
    double cx = 0, cy = 0;
    for (const photo::Point& p : r.resistor.outline) {
        cx += p.x / 4 / image.width();
        cy += p.y / 4 / image.height();
    }
    // The box in the turned photo.
    double bx = f.x, by = f.y, bw = f.w, bh = f.h;
    if (f.turn == 90) {
        bx = 1 - f.y;
        by = f.x;
        std::swap(bw, bh);
    } else if (f.turn == 180) {
        bx = 1 - f.x;
        by = 1 - f.y;
    }
    EXPECT_LE(std::abs(cx - bx), bw / 2);
    EXPECT_LE(std::abs(cy - by), bh / 2);

    const photo::Reading again = photo::read(pixels);
    ASSERT_EQ(again.candidates.size(), r.candidates.size());
    for (std::size_t k = 0; k < r.candidates.size(); ++k)
        EXPECT_EQ(again.candidates[k].answer, r.candidates[k].answer);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, RealPhoto, testing::Values(
    Fixture{"centre", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 0},
    Fixture{"centreQuarterTurn", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 90},
    Fixture{"side", "100R-side.jpg", 0.7921, 0.4614, 0.0500, 0.0857, 0},
    Fixture{"sideUpsideDown", "100R-side.jpg", 0.7921, 0.4614, 0.0500, 0.0857, 180}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
