// SPDX-License-Identifier: GPL-3.0-or-later
// The resistor finder on real photos (fixtures/SOURCES.md): the box it is surest of lies on
// the resistor the photo's publisher boxed, also with the photo turned; on a photo with no
// resistor in it, and on photos of odd shapes, it is sure of nothing and never fails.
#include "Finder.h"
#include "FixturePhotos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fixtures::load;
using photo::detail::FoundBox;

// Shared area over joint area.
double overlap(const FoundBox& a, const FoundBox& b)
{
    const double w = std::max(0.0, std::min(a.right, b.right) - std::max(a.left, b.left));
    const double h = std::max(0.0, std::min(a.bottom, b.bottom) - std::max(a.top, b.top));
    const double joint =
        (a.right - a.left) * (a.bottom - a.top) + (b.right - b.left) * (b.bottom - b.top) - w * h;
    return joint > 0 ? w * h / joint : 0;
}

struct Fixture {
    const char* name;
    const char* file;
    double x, y, w, h; // the published box, shares of the unturned photo's width and height
    int turn;          // degrees the photo is turned before it is looked at: 0, 90 or 180
};

// The published box in the turned photo, in its pixels.
FoundBox publishedBox(const Fixture& f, const QImage& turned)
{
    const fixtures::Box b = fixtures::turned({f.x, f.y, f.w, f.h}, f.turn);
    const double W = turned.width(), H = turned.height();
    return {(b.x - b.w / 2) * W, (b.y - b.h / 2) * H, (b.x + b.w / 2) * W, (b.y + b.h / 2) * H, 1};
}

class FinderOnPhoto : public testing::TestWithParam<Fixture> {};

TEST_P(FinderOnPhoto, IsSurestOfThePublishedBox)
{
    const Fixture& f = GetParam();
    const QImage image = load(f.file, f.turn);
    ASSERT_FALSE(image.isNull());
    const std::vector<FoundBox> boxes = photo::detail::findResistors(photo::pixelsOf(image));
    ASSERT_FALSE(boxes.empty());
    EXPECT_GE(boxes.front().score, 0.5);
    EXPECT_GE(overlap(boxes.front(), publishedBox(f, image)), 0.5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixtures, FinderOnPhoto, testing::Values(
    Fixture{"centre", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 0},
    Fixture{"centreQuarterTurn", "100R-centre.jpg", 0.4736, 0.4736, 0.0814, 0.0300, 90},
    Fixture{"sideUpsideDown", "100R-side.jpg", 0.7921, 0.4614, 0.0500, 0.0857, 180},
    Fixture{"small", "15R-small.jpg", 0.5464, 0.2836, 0.0471, 0.0614, 0},
    Fixture{"onDesk", "24K-on-desk.jpg", 0.4029, 0.3500, 0.0857, 0.0429, 0},
    Fixture{"looped", "5K1-looped.jpg", 0.3807, 0.5014, 0.1129, 0.0457, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct Plain {
    const char* name;
    int width, height;
};

class FinderOnPlain : public testing::TestWithParam<Plain> {};

TEST_P(FinderOnPlain, IsSureOfNothing)
{
    const Plain& p = GetParam();
    QImage image(p.width, p.height, QImage::Format_RGB888);
    image.fill(QColor(150, 140, 120));
    const std::vector<FoundBox> boxes = photo::detail::findResistors(photo::pixelsOf(image));
    EXPECT_TRUE(boxes.empty() || boxes.front().score < 0.3) << boxes.front().score;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, FinderOnPlain, testing::Values(
    Plain{"desk", 640, 480},
    Plain{"onePixel", 1, 1},
    Plain{"row", 1000, 1},
    Plain{"column", 1, 1000}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
