// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader: a decoded photo of a resistor in, the found resistor and up to three
// ranked band sets out. No window and no image files here: whoever calls it decodes the
// photo (the photo file unit, the command-line reader, the photo window) and hands over
// the pixels.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace photo {

// 8-bit RGB pixels, three bytes a pixel, rows from the top; stride in bytes.
struct Image {
    int width = 0;
    int height = 0;
    const std::uint8_t* rgb = nullptr;
    std::ptrdiff_t stride = 0;
};

// Larger photos are refused, before their pixels are decoded where the caller can.
inline constexpr std::int64_t MaxPixels = 50'000'000;

enum class Failure {
    None,         // read: at least one candidate
    TooLarge,     // more than MaxPixels
    NoResistor,   // no resistor body found
    BandsUnclear, // a body, but no band set that reads as a nominal
};

struct Point {
    double x = 0;
    double y = 0;
};

// The resistor found, in photo coordinates.
struct FoundResistor {
    std::array<Point, 4> outline{}; // the body's corners, in order around it
    Point axisFrom{};               // the axis, from the end read first
    Point axisTo{};
    std::vector<double> bands; // each band's centre along the axis, 0 at axisFrom, 1 at axisTo
                               // (the best candidate's bands)
};

// One reading of the bands, a set the band decoder reads as a nominal.
struct Candidate {
    std::vector<int> colours;     // colour-code indices (1 silver .. 12 white), from the end read
                                  // first; 3, 4, 5 or 6 of them
    std::int64_t significand = 0; // the value in ohms is significand × 10^exponent, exactly
    int exponent = 0;
    std::string tolerance;  // per cent, decimal comma as in the band lists ("5", "0,25");
                            // "20" for three bands
    int tks = 0;            // ppm/K of a sixth band; 0 without one
    std::string answer;     // the band decoder's answer for the set, UTF-8 ("2,7 кОм ±5%")
    double probability = 0; // calibrated: of readings offered with p, about p are right
    // Where this reading sees each of its bands, in its order, along the found resistor's
    // axis as FoundResistor::bands are: one read from the other end than the best runs
    // down from near 1.
    std::vector<double> bands;
};

struct Reading {
    Failure failure = Failure::NoResistor;
    FoundResistor resistor;            // meaningful unless failure is NoResistor or TooLarge
    std::vector<Candidate> candidates; // best first, at most three; empty on a failure
};

// Reads one photo. Never throws for any pixels; time and memory bounded by the size.
// Where a resistor is seen small in the photo (the largest, of several), the part around
// it is read on its own, as a close view. Otherwise the photo is read whole, and where the
// body found takes up little of it and its reading is not sure, the part around the body
// is read again and the surer reading stands.
Reading read(const Image& image);

// A reading of the part of a photo whose top left corner lies at (left, top), moved to
// where that part lies in the photo.
inline Reading movedBy(Reading reading, double left, double top)
{
    const auto move = [&](Point& p) {
        p.x += left;
        p.y += top;
    };
    for (Point& corner : reading.resistor.outline)
        move(corner);
    move(reading.resistor.axisFrom);
    move(reading.resistor.axisTo);
    return reading;
}

// The user's words for a failure, UTF-8 Russian ("На фото не найден резистор.").
std::string failureText(Failure failure, const Image& image);

// The words for a photo file that could not be read: "Не удалось открыть фото «<name>»: <reason>."
std::string unreadableText(const std::string& name, const std::string& reason);

} // namespace photo
