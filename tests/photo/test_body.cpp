// SPDX-License-Identifier: GPL-3.0-or-later
// The background's colours as the body finder takes them from the photo's border: each
// colour that holds a good share of the border, unless the middle of the photo, where the
// resistor is, shows it too (a body that runs out of the photo at both ends). And the
// body's outline where bands of the background's own colour cut it in pieces, and where
// the body has the background's colour and only its bands stand out, or only one of them.
#include "Background.h"
#include "Bands.h"
#include "Body.h"
#include "Lab.h"
#include "Slices.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

namespace {

const cv::Scalar Table(235, 235, 230), Cloth(35, 45, 105), Body(200, 170, 130);

struct BorderCase {
    const char* name;
    std::function<void(cv::Mat&)> draw;
    std::size_t colours;      // background colours expected
    cv::Scalar notBackground; // a colour none of them may be near
};

void PrintTo(const BorderCase& c, std::ostream* os)
{
    *os << c.name;
}

class BorderColours : public testing::TestWithParam<BorderCase> {};

TEST_P(BorderColours, AreTheColoursAroundTheResistor)
{
    cv::Mat rgb(150, 200, CV_8UC3, Table);
    GetParam().draw(rgb);
    const cv::Mat lab = photo::detail::labOf(rgb);
    const std::vector<photo::detail::Lab> colours = photo::detail::borderColours(lab);
    EXPECT_EQ(colours.size(), GetParam().colours);
    const cv::Mat probe(1, 1, CV_8UC3, GetParam().notBackground);
    const cv::Vec3f p = photo::detail::labOf(probe).at<cv::Vec3f>(0, 0);
    for (const photo::detail::Lab& c : colours)
        EXPECT_GT(std::hypot(c.L - p[0], c.a - p[1], c.b - p[2]), 10.0) << c.L << " " << c.a;
}

INSTANTIATE_TEST_SUITE_P(
    Photos, BorderColours,
    testing::Values(BorderCase{"plainTable", [](cv::Mat&) {}, 1, Body},
                    BorderCase{"clothAlongOneSide",
                               [](cv::Mat& m) {
                                   m(cv::Rect(0, 0, 60, 150)).setTo(Cloth);
                                   cv::rectangle(m, {100, 50, 80, 50}, Body, cv::FILLED);
                               },
                               2, Body},
                    BorderCase{"grainedWoodAlongOneSide",
                               [](cv::Mat& m) {
                                   for (int x = 0; x < 60; x += 6) {
                                       m(cv::Rect(x, 0, 3, 150)).setTo(cv::Scalar(120, 70, 35));
                                       m(cv::Rect(x + 3, 0, 3, 150)).setTo(cv::Scalar(95, 60, 35));
                                   }
                                   cv::rectangle(m, {100, 50, 80, 50}, Body, cv::FILLED);
                               },
                               3, Body},
                    BorderCase{"bodyRunningOutAtBothEnds",
                               [](cv::Mat& m) { m(cv::Rect(0, 10, 200, 130)).setTo(Body); }, 1,
                               Body}),
    [](const testing::TestParamInfo<BorderCase>& info) { return std::string(info.param.name); });

const cv::Scalar Wood(120, 70, 35);

struct OutlineCase {
    const char* name;
    double degrees;
    std::vector<float> cuts; // band centres along the body, 0..1, in the wood's colour
    bool partBeside;         // a smaller part, nearly as thick, beside the body
    float length = 300, width = 60;
};

void PrintTo(const OutlineCase& c, std::ostream* os)
{
    *os << c.name;
}

const cv::Point2f Middle(320, 240);

cv::Point2f axisAt(double degrees)
{
    const double rad = degrees * CV_PI / 180;
    return {float(std::cos(rad)), float(std::sin(rad))};
}

// A stretch of an axis through the photo's middle, from..to along it, halfWidth either side.
void fillAlong(cv::Mat& m, double degrees, float from, float to, float halfWidth,
               const cv::Scalar& colour)
{
    const cv::Point2f u = axisAt(degrees), v(-u.y, u.x);
    const std::vector<cv::Point> corners{
        Middle + u * from - v * halfWidth, Middle + u * to - v * halfWidth,
        Middle + u * to + v * halfWidth, Middle + u * from + v * halfWidth};
    cv::fillConvexPoly(m, corners, colour, cv::LINE_AA);
}

// A body (300 by 60 pixels unless said) in the middle of a 640 by 480 photo of wood.
void drawBody(cv::Mat& m, const OutlineCase& c)
{
    const float half = c.length / 2;
    fillAlong(m, c.degrees, -half, half, c.width / 2, Body);
    for (float cut : c.cuts)
        fillAlong(m, c.degrees, -half + c.length * cut - 10, -half + c.length * cut + 10,
                  c.width / 2 + 1, Wood);
    if (c.partBeside) {
        const cv::Point2f u = axisAt(c.degrees), v(-u.y, u.x);
        cv::rectangle(m,
                      cv::Rect(cv::Point(Middle + v * 110) - cv::Point(25, 25), cv::Size(50, 50)),
                      Body, cv::FILLED);
    }
}

class BodyOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(BodyOutline, SpansTheWholeBody)
{
    cv::Mat rgb(480, 640, CV_8UC3, Wood);
    drawBody(rgb, GetParam());
    const cv::Mat lab = photo::detail::labOf(rgb);
    const photo::detail::BodyBox box = photo::detail::findBody(
        lab, photo::detail::piecesOf(lab, photo::detail::borderColours(lab)));
    const double rad = GetParam().degrees * CV_PI / 180;
    EXPECT_NEAR(box.length, GetParam().length, 15);
    EXPECT_NEAR(box.width, GetParam().width, 8);
    EXPECT_NEAR(std::abs(box.axis.x * std::cos(rad) + box.axis.y * std::sin(rad)), 1, 0.01);
    EXPECT_NEAR(box.centre.x, 320, 8);
    EXPECT_NEAR(box.centre.y, 240, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, BodyOutline,
    testing::Values(OutlineCase{"plainBody", 0, {}, false},
                    OutlineCase{"cutByThreeBands", 0, {0.3f, 0.5f, 0.7f}, false},
                    OutlineCase{"cutByFourBandsAslant", 35, {0.15f, 0.35f, 0.55f, 0.85f}, false},
                    OutlineCase{"cutWithAPartBeside", 20, {0.3f, 0.5f, 0.7f}, true},
                    // Its larger piece is shorter than thick: its own axis runs across.
                    OutlineCase{"shortAndThickCutNearOneEnd", 10, {0.57f}, false, 140, 80},
                    // Each of its pieces is wider across the body than along it, the largest
                    // 1.7 times: none tells the axis.
                    OutlineCase{"thickCutIntoSlices", 80, {0.3889f, 0.7222f}, false, 180, 100}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

// A body of the wood's own colour, 300 by 60 pixels at 20 degrees, shows only its three
// bands (at 0.25, 0.45 and 0.65 of its length): the outline spans them and its caps, a
// larger round thing beside it notwithstanding.
TEST(StackedBody, SpansTheBandsOfABodyTheBackgroundsColour)
{
    cv::Mat rgb(480, 640, CV_8UC3, Wood);
    const double degrees = 20;
    const float bands[] = {0.25f, 0.45f, 0.65f};
    const cv::Scalar colours[] = {{200, 30, 30}, {240, 200, 40}, {40, 160, 60}};
    for (std::size_t k = 0; k < 3; ++k)
        fillAlong(rgb, degrees, -150 + 300 * bands[k] - 10, -150 + 300 * bands[k] + 10, 30,
                  colours[k]);
    cv::circle(rgb, {90, 90}, 50, cv::Scalar(40, 60, 200), cv::FILLED);
    const cv::Mat lab = photo::detail::labOf(rgb);
    const photo::detail::BodyBox box =
        photo::detail::stackedBody(photo::detail::piecesOf(lab, photo::detail::borderColours(lab)));
    const cv::Point2f u = axisAt(degrees);
    EXPECT_NEAR(box.width, 60, 6);
    EXPECT_NEAR(box.length, 140 + 60, 15); // first band to last, and a width for the caps
    EXPECT_NEAR(std::abs(box.axis.x * u.x + box.axis.y * u.y), 1, 0.01);
    const cv::Point2f middle = Middle + u * (-150 + 300 * 0.45f);
    EXPECT_NEAR(box.centre.x, middle.x, 6);
    EXPECT_NEAR(box.centre.y, middle.y, 6);

    // A body that stands out whole is one piece: nothing stacked.
    cv::Mat whole(480, 640, CV_8UC3, Wood);
    drawBody(whole, OutlineCase{"plainBody", 20, {}, false});
    const cv::Mat wholeLab = photo::detail::labOf(whole);
    EXPECT_EQ(photo::detail::stackedBody(
                  photo::detail::piecesOf(wholeLab, photo::detail::borderColours(wholeLab)))
                  .length,
              0.f);
}

// The same bands at the photo's left edge, 60 pixels thick and 80 apart: a cap that would
// reach past the edge stops there (the strip would otherwise show the edge's pixels drawn
// out, read as one more band); where the outer band stands at the edge, the body runs on
// out of the photo and the stack is only part of it, no body.
TEST(StackedBody, StopsAtThePhotosEdge)
{
    const auto stackWithFirstBandAt = [](float x) {
        cv::Mat rgb(480, 640, CV_8UC3, Wood);
        const cv::Scalar colours[] = {{200, 30, 30}, {240, 200, 40}, {40, 160, 60}};
        for (std::size_t k = 0; k < 3; ++k) {
            const float centre = x - 320 + 80 * float(k);
            fillAlong(rgb, 0, centre - 10, centre + 10, 30, colours[k]);
        }
        const cv::Mat lab = photo::detail::labOf(rgb);
        return photo::detail::stackedBody(
            photo::detail::piecesOf(lab, photo::detail::borderColours(lab)));
    };
    const photo::detail::BodyBox cut = stackWithFirstBandAt(35);
    const float halfLength = cut.length / 2 * std::abs(cut.axis.x);
    EXPECT_NEAR(cut.centre.x - halfLength, 0, 3);   // not 5 pixels past the edge
    EXPECT_NEAR(cut.centre.x + halfLength, 235, 6); // the far cap whole
    EXPECT_EQ(stackWithFirstBandAt(10).length, 0.f);
}

// A piece the body finder took for the body, in a photo of 900 by 300 pixels: where it is a
// band across a body that fills the photo, the body runs at right angles through its
// middle, end to end of the photo and as thick as the band is long; otherwise there is
// none.
struct AcrossCase {
    const char* name;
    photo::detail::BodyBox piece;
    float bodyLength; // 0: no body
};

std::ostream& operator<<(std::ostream& os, const AcrossCase& c)
{
    return os << c.name;
}

class BodyAcrossBand : public testing::TestWithParam<AcrossCase> {};

TEST_P(BodyAcrossBand, RunsAtRightAnglesThroughIt)
{
    const photo::detail::BodyBox& piece = GetParam().piece;
    const photo::detail::BodyBox body = photo::detail::bodyAcrossBand(piece, {900, 300});
    EXPECT_NEAR(body.length, GetParam().bodyLength, 1);
    if (GetParam().bodyLength == 0)
        return;
    EXPECT_NEAR(std::abs(body.axis.dot(piece.axis)), 0, 1e-4);
    EXPECT_NEAR(body.width, piece.length, 1e-3);
    EXPECT_NEAR(body.centre.y, piece.centre.y, 1);
    EXPECT_NEAR(body.centre.x, 450, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, BodyAcrossBand,
    testing::Values(AcrossCase{"bandAcrossThePhoto", {{270, 150}, {0, 1}, 280, 30}, 900},
                    AcrossCase{"bandAcrossLowerDown", {{600, 170}, {0, 1}, 260, 28}, 900},
                    // A body, however it lies: not thin enough for a band.
                    AcrossCase{"bodyAcrossThePhoto", {{450, 150}, {0, 1}, 280, 90}, 0},
                    // A thin piece that spans only part of the photo: a lead, a scratch.
                    AcrossCase{"thinPieceInTheMiddle", {{450, 150}, {0, 1}, 150, 20}, 0},
                    // A band along the photo: the body across it would be short and thick.
                    AcrossCase{"bandAlongThePhoto", {{450, 150}, {1, 0}, 800, 40}, 0}),
    [](const testing::TestParamInfo<AcrossCase>& info) { return std::string(info.param.name); });

// Where the band marks go: the centres the networks read, moved onto the middle of the
// colour there, in a profile of 100 columns of a beige body with bands painted in (first
// and past the last column as shares of the length).
struct PaintedBand {
    double from, to;
    photo::detail::Lab colour;
};

struct MarkCase {
    const char* name;
    std::vector<PaintedBand> bands;
    std::vector<double> read;
    std::vector<double> marks;
};

std::ostream& operator<<(std::ostream& os, const MarkCase& c)
{
    return os << c.name;
}

constexpr photo::detail::Lab Beige{70, 5, 25}, Brown{30, 20, 25}, Red{45, 60, 40},
    Green{45, -45, 20};

class BandMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(BandMarks, SitInTheMiddleOfTheirColour)
{
    std::vector<photo::detail::Lab> profile(100, Beige);
    for (const PaintedBand& b : GetParam().bands)
        for (int x = int(std::lround(b.from * 100)); x < int(std::lround(b.to * 100)); ++x)
            profile[std::size_t(x)] = b.colour;
    const std::vector<double> marks =
        photo::detail::centredOnColour(GetParam().read, profile, Beige);
    ASSERT_EQ(marks.size(), GetParam().marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k)
        EXPECT_NEAR(marks[k], GetParam().marks[k], 0.01) << "band " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, BandMarks,
    testing::Values(MarkCase{"readAtTheirEdges",
                             {{0.15, 0.21, Brown}, {0.35, 0.41, Green}},
                             {0.21, 0.40},
                             {0.18, 0.38}},
                    // Read from the other end: the same bands, the centres in reading order.
                    MarkCase{"readFromTheOtherEnd",
                             {{0.15, 0.21, Brown}, {0.35, 0.41, Green}},
                             {0.40, 0.21},
                             {0.38, 0.18}},
                    // Painted edge to edge: each keeps to its own side of the two centres.
                    MarkCase{"edgeToEdge",
                             {{0.20, 0.26, Red}, {0.26, 0.32, Brown}},
                             {0.25, 0.30},
                             {0.23, 0.29}},
                    // Body colour all round, or a band farther off than a band's width: no colour
                    // to go by, the centre stays as read.
                    MarkCase{"noColourThere", {{0.15, 0.21, Brown}}, {0.18, 0.6}, {0.18, 0.6}},
                    MarkCase{"aBandFarOff", {{0.62, 0.68, Red}}, {0.5}, {0.5}}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

} // namespace
