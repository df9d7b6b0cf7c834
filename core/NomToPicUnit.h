// Nominal to bands: the look-ups from tolerance, TKS, digit and decade to colour
// names, and the conversion NomToPic that turns the nominal field, unit, tolerance
// and TKS into the band layout, the six slots, three captions and the service lines.
#pragma once

#include "BandSet.h"
#include "FrontEnd.h"

#include <optional>
#include <string>
#include <string_view>

namespace NomToPicUnit {

// Tolerance text to colour name; "Error!" for any other text.
std::string_view ToleranceToCol(std::string_view tolerance);
// Tolerance text to the series name "E12" .. "E192"; "E48" for any other text.
std::string_view ToleranceToRow(std::string_view tolerance);
// TKS text, read as a whole number, to colour name; "ErrorTKS!" for other numbers.
// Throws numbertext::ConversionError for a text that is no whole number.
std::string_view TksToCol(std::string_view tks);

// Digit 0..9 to its colour; digit 0 in the first band gives the empty text.
// Nothing for a value outside 0..9 (the slot then stays as it was).
std::optional<std::string_view> DigitColor(double digit, bool firstBand);

// The multiplier colour and factor of a value written as 10..99 times a multiplier;
// no colour and factor 1 below 0,1 and from 1e11.
struct Decade {
    std::string_view color;
    double factor = 1;
};
Decade DecadeLookup(double x);

// The warning texts of the conversion.
std::string emptyNominalWarning();
std::string rangeWarning();

// The nearest-nominal function, as the library exports it.
using SeriesLookup = void (*)(double nominal, const char* series, char** seriesText,
                              double* seriesNominal);

// What the last conversion left behind; it carries over between conversions.
struct ConversionState {
    double EnteredNominal = 0;
    double FirstDigit = 0;
    double SecondDigit = 0;
    double ThirdDigit = 0;
    std::string ToleranceColor;
    std::string MultiplierColor;
    std::string TksColor;
};

class NominalConverter {
public:
    NominalConverter(BandSet& bands, NominalFrontEnd& frontEnd, SeriesLookup lookup = nullptr);

    // One conversion; throws numbertext::ConversionError for a nominal that is no number.
    void NomToPic();
    void DefineLinesCount();
    double MultiplierCol(double value);
    void DigitsToCols(double first, double second, double third);

    const ConversionState& state() const { return state_; }

private:
    std::vector<std::string> serviceLines(double seriesNominal, const std::string& digitText,
                                          double factor) const;

    BandSet& bands_;
    NominalFrontEnd& ui_;
    SeriesLookup lookup_;
    ConversionState state_;
};

} // namespace NomToPicUnit
