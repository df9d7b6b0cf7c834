// SPDX-License-Identifier: GPL-3.0-or-later
// The background's colours as the body finder takes them from the photo's border: each
// colour that holds a good share of the border, unless the middle of the photo, where the
// resistor is, shows it too (a body that runs out of the photo at both ends).
#include "Body.h"
#include "Lab.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <ostream>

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

} // namespace
