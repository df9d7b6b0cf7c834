// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader on drawn photos: a resistor painted in the colour model's own colours
// on a plain background reads as its bands at any angle and either way round; the larger
// of two resistors is the one read; what holds no resistor, or no colour, or is too
// large, gets a clear answer; and every reading keeps the reader's promises.
#include "Answer.h"
#include "ColourTable.h"
#include "PhotoReader.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

namespace {

enum : int {
    Silver = 1,
    Gold,
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White
};

// The colour model's mean of a colour as 8-bit RGB.
cv::Scalar rgbOf(float L, float a, float b)
{
    cv::Mat lab(1, 1, CV_32FC3, cv::Scalar(L, a, b)), rgb;
    cv::cvtColor(lab, rgb, cv::COLOR_Lab2RGB);
    const cv::Vec3f p = rgb.at<cv::Vec3f>(0, 0);
    return {p[0] * 255, p[1] * 255, p[2] * 255};
}

// The typical body of the photos the colour model was fitted to, and each colour as the
// model expects it on that body (it sees a band's hue less half the body's).
cv::Scalar bodyColour()
{
    const float* b = photo::colourtable::TypicalBody;
    return rgbOf(b[0], b[1], b[2]);
}

cv::Scalar bandColour(int colour)
{
    const auto& m = photo::colourtable::Classes[colour - 1].mean;
    const float* b = photo::colourtable::TypicalBody;
    return rgbOf(m[0], m[1] + 0.5f * b[1], m[2] + 0.5f * b[2]);
}

// Where drawResistor puts band k of n along the body, in body lengths from its centre:
// the first near one end, the last apart from the others by a wider gap. Each band is
// BandWidth wide.
constexpr float BandWidth = 0.07f;
float bandAt(std::size_t k, std::size_t n)
{
    return k + 1 == n && n >= 4 ? 0.36f : -0.36f + 0.11f * float(k);
}

// A body with bands at the usual places.
void drawResistor(cv::Mat& img, cv::Point2f centre, double angleDeg, float length,
                  const std::vector<int>& colours)
{
    const float width = length / 3.2f;
    const double t = angleDeg * CV_PI / 180;
    const cv::Point2f u(float(std::cos(t)), float(std::sin(t))), v(-u.y, u.x);
    const auto quad = [&](float from, float to, float w) {
        std::vector<cv::Point> p;
        for (const auto& [s, k] : {std::pair{from, -1.f}, {to, -1.f}, {to, 1.f}, {from, 1.f}}) {
            const cv::Point2f q = centre + u * (s * length) + v * (k * w / 2);
            p.emplace_back(int(std::lround(q.x)), int(std::lround(q.y)));
        }
        return p;
    };
    // Leads, then the body, then the bands.
    cv::line(img, centre - u * length, centre + u * length, cv::Scalar(150, 150, 150), 3);
    cv::fillConvexPoly(img, quad(-0.5f, 0.5f, width), bodyColour(), cv::LINE_AA);
    const std::size_t n = colours.size();
    for (std::size_t k = 0; k < n; ++k) {
        const float at = bandAt(k, n);
        cv::fillConvexPoly(img, quad(at - BandWidth / 2, at + BandWidth / 2, width),
                           bandColour(colours[k]), cv::LINE_AA);
    }
}

photo::Image imageOf(const cv::Mat& rgb)
{
    return {rgb.cols, rgb.rows, rgb.data, std::ptrdiff_t(rgb.step)};
}

cv::Mat plain(int w = 640, int h = 480)
{
    return cv::Mat(h, w, CV_8UC3, cv::Scalar(235, 235, 230));
}

// What every reading promises, whatever the photo.
void expectWellFormed(const photo::Reading& r)
{
    EXPECT_LE(r.candidates.size(), 3u);
    EXPECT_EQ(r.failure == photo::Failure::None, !r.candidates.empty());
    double previous = 1, sum = 0;
    for (const photo::Candidate& c : r.candidates) {
        EXPECT_GE(c.colours.size(), 3u);
        EXPECT_LE(c.colours.size(), 6u);
        EXPECT_FALSE(c.answer.empty());
        EXPECT_GE(c.probability, &c == &r.candidates.front() ? 0 : 0.005)
            << "a reading offered with 0 %";
        EXPECT_LE(c.probability, previous + 1e-12);
        previous = c.probability;
        sum += c.probability;
        // Each reading marks each of its bands on the body, the best as the resistor does.
        EXPECT_EQ(c.bands.size(), c.colours.size());
        for (double at : c.bands) {
            EXPECT_GE(at, 0);
            EXPECT_LE(at, 1);
        }
    }
    EXPECT_LE(sum, 1 + 1e-9);
    if (!r.candidates.empty()) {
        EXPECT_EQ(r.candidates.front().bands, r.resistor.bands);
    }
}

// Where the outline of the resistor read lies across the photo.
double outlineCentreX(const photo::Reading& r)
{
    double x = 0;
    for (const photo::Point& p : r.resistor.outline)
        x += p.x / 4;
    return x;
}

struct Angle {
    const char* name;
    double degrees;
};

class DrawnResistor : public testing::TestWithParam<Angle> {};

TEST_P(DrawnResistor, ReadsItsBandsFromTheEndReadFirst)
{
    cv::Mat img = plain();
    const cv::Point2f centre(320, 240);
    const float length = 300;
    drawResistor(img, centre, GetParam().degrees, length, {Red, Violet, Red, Gold});
    const photo::Reading r = photo::read(imageOf(img));
    expectWellFormed(r);
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates[0].colours, (std::vector<int>{Red, Violet, Red, Gold}));
    EXPECT_EQ(r.candidates[0].answer, "2,7 кОм ±5%");
    ASSERT_EQ(r.resistor.bands.size(), 4u);
    // Each band's mark lies in the middle half of the band drawn, from the end read first:
    // the photo window draws its number there.
    const double t = GetParam().degrees * CV_PI / 180;
    const photo::Point &from = r.resistor.axisFrom, &to = r.resistor.axisTo;
    for (std::size_t k = 0; k < 4; ++k) {
        const double along = r.resistor.bands[k];
        const double x = from.x + along * (to.x - from.x), y = from.y + along * (to.y - from.y);
        const double drawnAt =
            ((x - centre.x) * std::cos(t) + (y - centre.y) * std::sin(t)) / length;
        EXPECT_NEAR(drawnAt, bandAt(k, 4), BandWidth / 4) << "band " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, DrawnResistor,
                         testing::Values(Angle{"level", 0}, Angle{"tilted", 30},
                                         Angle{"upright", 90}, Angle{"steep", 125},
                                         Angle{"upsideDown", 180}, Angle{"backwards", 250}),
                         [](const auto& info) { return std::string(info.param.name); });

// The photo taken with gain times the light (in linear light, clipped at white).
cv::Mat relit(const cv::Mat& rgb, double gain)
{
    cv::Mat lut(1, 256, CV_8U);
    for (int i = 0; i < 256; ++i) {
        const double c = i / 255.0;
        const double linear =
            std::min(1.0, gain * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4)));
        const double s =
            linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        lut.at<std::uint8_t>(i) = cv::saturate_cast<std::uint8_t>(s * 255);
    }
    cv::Mat out;
    cv::LUT(rgb, lut, out);
    return out;
}

struct Exposure {
    const char* name;
    double gain;
};

class ExposedResistor : public testing::TestWithParam<Exposure> {};

// Bands are named against the body in the light the colour model knows, so a dim or an
// over-exposed photo reads as a well-exposed one.
TEST_P(ExposedResistor, ReadsAsInTheUsualLight)
{
    cv::Mat img = plain();
    drawResistor(img, {320, 240}, 20, 300, {Brown, Black, Red, Gold});
    const photo::Reading r = photo::read(imageOf(relit(img, GetParam().gain)));
    expectWellFormed(r);
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates[0].colours, (std::vector<int>{Brown, Black, Red, Gold}));
}

INSTANTIATE_TEST_SUITE_P(Light, ExposedResistor,
                         testing::Values(Exposure{"dim", 0.5}, Exposure{"usual", 1.0},
                                         Exposure{"bright", 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoReader, ReadsTheLargerOfTwoResistors)
{
    cv::Mat img = plain(800, 600);
    drawResistor(img, {250, 300}, 20, 330, {Red, Violet, Red, Gold});
    drawResistor(img, {650, 120}, 90, 140, {Brown, Black, Orange, Gold});
    const photo::Reading r = photo::read(imageOf(img));
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates[0].answer, "2,7 кОм ±5%");
    EXPECT_NEAR(outlineCentreX(r), 250, 40);
}

// A photo taken on two things at once, a dark cloth along one side and a light table
// elsewhere: the cloth is as far from the border's typical colour as the body is, and
// larger; it is background all the same.
TEST(PhotoReader, ReadsAResistorOnATwoColouredBackground)
{
    cv::Mat img = plain();
    img(cv::Rect(0, 0, 190, 480)).setTo(cv::Scalar(35, 45, 105));
    drawResistor(img, {420, 240}, 8, 300, {Red, Violet, Red, Gold});
    const photo::Reading r = photo::read(imageOf(img));
    expectWellFormed(r);
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates[0].answer, "2,7 кОм ±5%");
    EXPECT_NEAR(outlineCentreX(r), 420, 30);
}

// A photo filled by the body, its bands running across the photo from edge to edge: the
// border is the body's own colour, and the largest piece that stands out is one band.
TEST(PhotoReader, ReadsABodyThatFillsThePhoto)
{
    cv::Mat img(300, 900, CV_8UC3, bodyColour());
    const std::vector<int> colours{Yellow, Violet, Red, Gold};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const int at = int(std::lround((bandAt(k, 4) + 0.5f) * 900));
        cv::rectangle(img, cv::Rect(at - 15, 0, 30, 300), bandColour(colours[k]), cv::FILLED);
    }
    const photo::Reading r = photo::read(imageOf(img));
    expectWellFormed(r);
    ASSERT_EQ(r.failure, photo::Failure::None);
    EXPECT_EQ(r.candidates[0].answer, "4,7 кОм ±5%");
    EXPECT_GT(std::abs(r.resistor.axisTo.x - r.resistor.axisFrom.x), 600);
}

TEST(PhotoReader, FindsNoResistorOnAPlainPhoto)
{
    cv::Mat img = plain();
    EXPECT_EQ(photo::read(imageOf(img)).failure, photo::Failure::NoResistor);
}

TEST(PhotoReader, FindsNoResistorInOnePixel)
{
    cv::Mat img = plain(1, 1);
    const photo::Reading r = photo::read(imageOf(img));
    EXPECT_EQ(r.failure, photo::Failure::NoResistor);
    EXPECT_TRUE(r.candidates.empty());
}

TEST(PhotoReader, FindsNoResistorWithoutPixels)
{
    EXPECT_EQ(photo::read(photo::Image{}).failure, photo::Failure::NoResistor);
    const std::uint8_t pixel[3] = {};
    EXPECT_EQ(photo::read(photo::Image{1, 1, pixel, 1}).failure, photo::Failure::NoResistor);
}

TEST(PhotoReader, OffersNoSureReadingOfAGreyPhoto)
{
    cv::Mat img = plain(), grey;
    drawResistor(img, {320, 240}, 15, 300, {Red, Violet, Red, Gold});
    cv::cvtColor(img, grey, cv::COLOR_RGB2GRAY);
    cv::cvtColor(grey, img, cv::COLOR_GRAY2RGB);
    const photo::Reading r = photo::read(imageOf(img));
    expectWellFormed(r);
    if (!r.candidates.empty()) {
        EXPECT_LT(r.candidates[0].probability, 0.8);
    }
}

TEST(PhotoReader, RefusesMoreThanFiftyMegapixelsBeforeLookingAtThem)
{
    const std::uint8_t pixel[3] = {};
    const photo::Image huge{20000, 20000, pixel, 60000};
    const photo::Reading r = photo::read(huge);
    EXPECT_EQ(r.failure, photo::Failure::TooLarge);
    EXPECT_EQ(photo::failureText(r.failure, huge), "Фото слишком большое: 20000 × 20000 точек.");
}

TEST(PhotoReader, SaysWhyItHasNoReading)
{
    EXPECT_EQ(photo::failureText(photo::Failure::NoResistor, {}), "На фото не найден резистор.");
    EXPECT_EQ(photo::failureText(photo::Failure::BandsUnclear, {}),
              "Полосы на резисторе не различить.");
    EXPECT_EQ(photo::failureText(photo::Failure::None, {}), "");
}

struct AnswerCase {
    const char* name;
    std::vector<int> colours;
    const char* answer; // nullptr: not a nominal
    const char* tolerance;
    std::int64_t significand;
    int exponent;
};

class BandSetAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(BandSetAnswer, IsTheDecodersAnswer)
{
    const AnswerCase& c = GetParam();
    const auto got = photo::detail::answerFor(c.colours);
    if (!c.answer) {
        EXPECT_FALSE(got.has_value());
        return;
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->answer, c.answer);
    EXPECT_EQ(got->tolerance, c.tolerance);
    EXPECT_EQ(got->significand, c.significand);
    EXPECT_EQ(got->exponent, c.exponent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sets, BandSetAnswer, testing::Values(
    AnswerCase{"fourBands", {Red, Violet, Red, Gold}, "2,7 кОм ±5%", "5", 27, 2},
    AnswerCase{"threeBandsHaveTwentyPerCent", {Brown, Black, Red}, "1 кОм ±20%", "20", 10, 2},
    AnswerCase{"fiveBandsHalfPerCent", {Brown, Black, Black, Brown, Green}, "1 кОм ±0,5%", "0,5", 100, 1},
    AnswerCase{"sixBandsWithTks", {Brown, Black, Black, Brown, Brown, Red}, "1 кОм ±1% ТКС 50 ppm/K", "1", 100, 1},
    AnswerCase{"goldMultiplier", {Yellow, Violet, Gold, Gold}, "4,7 Ом ±5%", "5", 47, -1},
    AnswerCase{"goldFirstIsNoNominal", {Gold, Violet, Red, Gold}, nullptr, "", 0, 0},
    AnswerCase{"blackFirstIsNoNominal", {Black, Violet, Red, Gold}, nullptr, "", 0, 0},
    AnswerCase{"twoBandsAreNoSet", {Red, Violet}, nullptr, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
