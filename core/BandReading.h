// SPDX-License-Identifier: GPL-3.0-or-later
// Reading help for the bands shown: the limits a nominal's tolerance allows, its letter
// and digit code, the reading of the same bands from the other end (and whether that
// one is the likelier, being a value of a standard series), the name of each band, and
// the whole result as one line of text. Every text in and out is UTF-8; only the band
// slots hold Windows-1251.
#pragma once

#include "BandDecoding.h"
#include "BandRoles.h"
#include "BandSet.h"
#include "NomToPicUnit.h"

#include <string>
#include <string_view>

namespace BandReading {

// The number of bands the layout shows: 4, 5 or 6.
int bandCount(const BandSet& bands);

// Every band of the layout has a colour.
bool complete(const BandSet& bands);

// The layout's bands read from the other end: its last band first; the layout stays and
// the slots beyond it are empty.
BandSet reversed(const BandSet& bands);

// The bands read by their roles in the layout.
bandroles::Reading read(const BandSet& bands);

// "Пределы: <low>–<high> <unit>" of a nominal: its value times (1 ∓ t/100), exact, in the
// unit of the nominal's own text.
std::string limits(const bandroles::Reading& nominal);

// The letter and digit code of IEC 60062: "4K64F", "1K0J", "R47J", "220RK".
std::string code(const bandroles::Reading& nominal);

// A value of E24 or E192: its own nearest nominal in one of them.
bool inStandardSeries(const bandroles::Reading& nominal,
                      NomToPicUnit::SeriesLookup lookup = nullptr);

// The info line for the bands shown: empty for an incomplete set; otherwise its limits
// and code when it reads as a nominal, and the other end's reading when that is one,
// joined by " · ".
std::string infoLine(const BandSet& bands, BandDecoding::Decoder decoder = nullptr,
                     NomToPicUnit::SeriesLookup lookup = nullptr);

// The hint of band image k, UTF-8: "Полоса 1: Коричневый — цифра 1", "Полоса 3: Красный —
// множитель ×100"; empty without a colour.
std::string bandHint(const BandSet& bands, int k);

// The result as one line: "<caption>: <colour words, lower case>[; <info line>]".
std::string resultText(std::string_view caption, const BandSet& bands, std::string_view info);

} // namespace BandReading
