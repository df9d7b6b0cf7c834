// SPDX-License-Identifier: GPL-3.0-or-later
// A window made of plain fields: it shows the engine's results as the main window
// does (inputs in UTF-8 for readability, outputs as the engine writes them, in
// Windows-1251), so tests can say what a user would see.
#pragma once

#include "BandDecoding.h"
#include "ControlColorLines.h"
#include "NomToPicUnit.h"
#include "Texts.h"

#include <array>
#include <string>
#include <vector>

struct ShownWindow {
    // Inputs, UTF-8.
    std::string nominal = "219", unit = "Ом", tolerance = "10", tks = "Нет";
    std::array<std::string, 6> chosen; // band lists; empty means no choice

    // What is shown.
    std::array<int, 6> pictures{-1, -1, -1, -1, -1, -1}; // -1 until drawn
    std::array<bool, 2> visible{true, true};             // clLine5, clLine6
    std::string label10 = "?", label15 = "?", label16 = "?", shownNominal;
    std::vector<std::string> memo1, warnings, errors;
    int focusCalls = 0;
    bool focusSelectedAll = false;

    NomToPicUnit::NominalInput input() const
    {
        return {cp(nominal), cp(unit), cp(tolerance), cp(tks)};
    }

    BandDecoding::BandChoice choice() const
    {
        BandDecoding::BandChoice out;
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = cp(chosen[k]);
        return out;
    }

    void show(const NomToPicUnit::NominalResult& r, const BandSet& bands)
    {
        using Outcome = NomToPicUnit::NominalResult::Outcome;
        if (r.outcome == Outcome::NoNumber) {
            errors.push_back(r.message);
            return;
        }
        if (r.outcome == Outcome::OutOfRange) {
            warnings.push_back(r.message);
            ++focusCalls;
            focusSelectedAll = true;
            return;
        }
        label15 = r.seriesCaption;
        label10 = r.nominalCaption;
        label16 = r.seriesText;
        if (r.outerBands)
            visible = {r.outerBands->fifth, r.outerBands->sixth};
        pictures = ControlColorLines::BandPictures(bands);
        memo1 = r.serviceLines;
    }

    void show(const NominalText& answer, const BandSet& bands)
    {
        pictures = ControlColorLines::BandPictures(bands);
        shownNominal = answer.str();
        label10 = shownNominal;
    }
};
