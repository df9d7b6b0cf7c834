// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader on real photos (fixtures/SOURCES.md): it reads them right, and the body
// it finds lies inside the box the photo's publisher drew around the resistor, also with
// the photo turned a quarter or half round; reading the same photo twice gives the same
// answer; the part of the photo around the resistor, cut out as a user would drag over it,
// reads right and its outline lies on the resistor.
#include "FixturePhotos.h"
#include "PhotoReader.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Fixture {
    const char* name;
    const char* file;
    double x, y, w, h; // the resistor's box, shares of the photo's width and height
    int turn;          // degrees the photo is turned before reading: 0, 90 or 180
    const char* value; // what the resistor reads
};

using fixtures::Box;
using fixtures::load;

// The published box in the turned photo.
Box turnedBox(const Fixture& f)
{
    return fixtures::turned({f.x, f.y, f.w, f.h}, f.turn);
}

// The outline's centre, as shares of the photo's width and height.
QPointF outlineCentre(const photo::Reading& r, const QSize& photo)
{
    double cx = 0, cy = 0;
    for (const photo::Point& p : r.resistor.outline) {
        cx += p.x / 4 / photo.width();
        cy += p.y / 4 / photo.height();
    }
    return {cx, cy};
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
    ASSERT_FALSE(r.candidates.empty());
    EXPECT_EQ(r.candidates.front().answer, f.value);
    const QPointF centre = outlineCentre(r, image.size());
    const Box box = turnedBox(f);
    EXPECT_LE(std::abs(centre.x() - box.x), box.w / 2);
    EXPECT_LE(std::abs(centre.y() - box.y), box.h / 2);

    const photo::Reading again = photo::read(pixels);
    ASSERT_EQ(again.candidates.size(), r.candidates.size());
    for (std::size_t k = 0; k < r.candidates.size(); ++k)
        EXPECT_EQ(again.candidates[k].answer, r.candidates[k].answer);
}

TEST_P(RealPhoto, ReadsThePartAroundTheResistorAlone)
{
    const Fixture& f = GetParam();
    const QImage image = load(f.file, f.turn);
    ASSERT_FALSE(image.isNull());
    // The box widened by a third of its size on each side, a few tens of pixels across.
    const Box box = turnedBox(f);
    const QRect part =
        QRectF((box.x - box.w * 5 / 6) * image.width(), (box.y - box.h * 5 / 6) * image.height(),
               box.w * 5 / 3 * image.width(), box.h * 5 / 3 * image.height())
            .toRect();
    const QImage cut = image.copy(part);
    const photo::Reading r = photo::read(photo::pixelsOf(cut));
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates.front().answer, f.value);
    // The body in the middle fifth of the part, where the box is.
    const QPointF centre = outlineCentre(r, cut.size());
    EXPECT_LE(std::abs(centre.x() - 0.5), 0.2);
    EXPECT_LE(std::abs(centre.y() - 0.5), 0.2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, RealPhoto, testing::Values(
    Fixture{"centre", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 0, "100 Ом ±5%"},
    Fixture{"centreQuarterTurn", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 90, "100 Ом ±5%"},
    Fixture{"side", "100R-side.jpg", 0.7921, 0.4614, 0.0500, 0.0857, 0, "100 Ом ±5%"},
    Fixture{"sideUpsideDown", "100R-side.jpg", 0.7921, 0.4614, 0.0500, 0.0857, 180, "100 Ом ±5%"},
    // Small in the photo, read surely only from a closer look.
    Fixture{"small", "15R-small.jpg", 0.5464, 0.2836, 0.0471, 0.0614, 0, "15 Ом ±5%"},
    // Small in the photo, and read whole taken for a lead or the desk: the finder's part.
    Fixture{"onDesk", "24K-on-desk.jpg", 0.4029, 0.3500, 0.0857, 0.0429, 0, "24 кОм ±5%"},
    Fixture{"onDeskQuarterTurn", "24K-on-desk.jpg", 0.4029, 0.3500, 0.0857, 0.0429, 90, "24 кОм ±5%"},
    Fixture{"looped", "5K1-looped.jpg", 0.3807, 0.5014, 0.1129, 0.0457, 0, "5,1 кОм ±5%"},
    // On a breadboard, the largest of four of the same part, its gold band beside black.
    Fixture{"onBreadboard", "56R-breadboard.jpg", 0.7234, 0.6071, 0.1208, 0.3640, 0, "56 Ом ±5%"},
    // Five bands on a blue body: the red bands beside brown ones, the body's blue beside them.
    Fixture{"blueFiveBand", "12K-blue-five-band.jpg", 0.5590, 0.5595, 0.2508, 0.1636, 0, "12 кОм ±1%"},
    // Close by on wood, nearly as wide as long: its highlight along it is no band.
    Fixture{"closeOnWood", "15K-close-on-wood.jpg", 0.4762, 0.4951, 0.3977, 0.2394, 0, "15 кОм ±5%"},
    // Upright, its blue body cut by dark bands into slices each wider than long.
    Fixture{"cutByBands", "820R-cut-by-bands.jpg", 0.6586, 0.5367, 0.2078, 0.2874, 0, "820 Ом ±1%"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
