// SPDX-License-Identifier: GPL-3.0-or-later
// Nominal to bands: the look-ups from tolerance, TKS, digit and decade to colour
// names, and the conversion NomToPic that turns the nominal text, unit, tolerance and
// TKS into a new band set (layout and six slots), and into the captions, service lines
// or message for the window to show. Colour names are held as the band slots hold them,
// in Windows-1251; every other text in and out is UTF-8.
#pragma once

#include "BandSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NomToPicUnit {

// Tolerance text to colour name (Windows-1251); "Error!" for any other text.
std::string_view ToleranceToCol(std::string_view tolerance);
// Tolerance text to the series name "E12" .. "E192"; "E48" for any other text.
std::string_view ToleranceToRow(std::string_view tolerance);
// TKS text, read as a whole number, to colour name (Windows-1251); "ErrorTKS!" for
// other numbers.
// Throws numbertext::ConversionError for a text that is no whole number.
std::string_view TksToCol(std::string_view tks);

// Digit 0..9 to its colour (Windows-1251); digit 0 in the first band gives the empty text.
// Nothing for a value outside 0..9 (the slot then stays as it was).
std::optional<std::string_view> DigitColor(double digit, bool firstBand);

// The multiplier colour (Windows-1251) and factor of a value written as 10..99 times a
// multiplier;
// no colour and factor 1 below 0,1 and from 1e11.
struct Decade {
    std::string_view color;
    double factor = 1;
};
Decade DecadeLookup(double x);

// The warning texts of the conversion.
std::string emptyNominalWarning();
std::string rangeWarning();

// Whether a TKS band may follow this tolerance text (the colour table says: below 2 %).
// A text that is no tolerance of the table allows none.
bool TksAllowed(std::string_view tolerance);

// The nearest-nominal function, as the library exports it.
using SeriesLookup = void (*)(double nominal, const char* series, char** seriesText,
                              double* seriesNominal);

// The four inputs, as the nominal field and the three lists show them.
struct NominalInput {
    std::string nominal;
    std::string unit;
    std::string tolerance;
    std::string tks;
};

// Which of the band images 5 and 6 are shown.
struct OuterBands {
    bool fifth = true;
    bool sixth = true;
};

// What one conversion gives the window to show. A refused or failed conversion shows
// only its message and leaves everything else as it was.
struct NominalResult {
    enum class Outcome {
        Converted,
        OutOfRange, // message: the range warning; the nominal field is selected
        NoNumber,   // message: the conversion error, for the application's error box
    };
    Outcome outcome = Outcome::Converted;
    std::string message;

    BandSet bands;                         // the new band set (else the current one)
    std::string seriesCaption;             // Label15
    std::string nominalCaption;            // Label10
    std::string seriesText;                // Label16
    std::optional<OuterBands> outerBands;  // nothing: they stay as they are (four bands)
    std::vector<std::string> serviceLines; // Memo1
};

// What the last conversion left behind; it carries over between conversions. The colour
// names are Windows-1251, as they go into the slots.
struct ConversionState {
    double EnteredNominal = 0;
    double FirstDigit = 0;
    double SecondDigit = 0;
    double ThirdDigit = 0;
    std::string ToleranceColor;
    std::string MultiplierColor;
    std::string TksColor;
};

// The nominal-to-bands engine. It keeps the conversion state; the band set it starts
// from is the current one, which it does not change: the new set is in the result.
class NominalConverter {
public:
    explicit NominalConverter(SeriesLookup lookup = nullptr);

    // One conversion: read and scale, range check, series look-up, digits, captions,
    // layout, multiplier, band colours, service lines. Slots that the layout leaves
    // unwritten keep what `current` holds.
    NominalResult NomToPic(const NominalInput& input, const BandSet& current);

    const ConversionState& state() const { return state_; }

private:
    struct Work {
        BandSet& bands; // the result's, starting as the current set
        ConversionState state;
    };
    void convert(const NominalInput& input, Work& work, NominalResult& result) const;
    // The named steps of a conversion, on its work copy.
    static std::optional<OuterBands> DefineLinesCount(const NominalInput& input, Work& work);
    static double MultiplierCol(double value, Work& work);
    static void DigitsToCols(double first, double second, double third, const NominalInput& input,
                             Work& work);

    SeriesLookup lookup_;
    ConversionState state_;
};

} // namespace NomToPicUnit
