// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: how every number of the program is read from and written to text.
// The decimal separator is the comma, whatever the machine's locale.
//   read:  blanks, an optional sign, digits, optionally "," and more digits (a digit
//          or the comma must be there), optionally "E"/"e", a sign and digits, blanks.
//          A lone comma reads as 0; a lone minus is no number.
//   write: the general form: 15 significant digits, no trailing zeros, positional for
//          magnitudes from 0,0001 with at most 15 integer digits, else "9,5367431640625E-7".
#pragma once

#include "Decimal.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace numbertext {

inline constexpr char DecimalSeparator = decimal::DecimalSeparator;

// A text that is no number. The message quotes the text, Windows-1251 like all texts.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a number; throws ConversionError "'<text>' is not a valid floating point value".
// Magnitudes beyond the extended floating-point range fail too; ones beyond the range of
// a double read as an infinity of their sign.
double parseFloat(std::string_view text);

// The same rules, without throwing: false for no number.
bool tryParseFloat(std::string_view text, double& value);

// Reads a whole number (blanks, sign, digits); throws ConversionError
// "'<text>' is not a valid integer value".
long long parseInteger(std::string_view text);

// The general form with 15 significant digits.
std::string formatFloat(double value);

} // namespace numbertext
