// A window made of plain fields: what the core reads from it and writes to it.
#pragma once

#include "FrontEnd.h"
#include "Texts.h"

#include <array>
#include <string>
#include <vector>

struct FakeFrontEnd : NominalFrontEnd, BandsFrontEnd {
    // Inputs, UTF-8 for readability.
    std::string nominal = "219", unit = "Ом", tolerance = "10", tks = "Нет";
    std::array<std::string, 6> chosen; // band lists, UTF-8; empty means no choice

    // Outputs, Windows-1251 as the core writes them.
    std::array<int, 6> pictures{};           // -1 until set
    std::array<bool, 2> visible{true, true}; // clLine5, clLine6
    std::string label10 = "?", label15 = "?", label16 = "?", shownNominal;
    std::vector<std::string> memo1, warnings;
    int focusCalls = 0;
    bool focusSelectedAll = false;

    FakeFrontEnd() { pictures.fill(-1); }

    std::string nominalText() const override { return cp(nominal); }
    std::string unitText() const override { return cp(unit); }
    std::string toleranceText() const override { return cp(tolerance); }
    std::string tksText() const override { return cp(tks); }
    void setSeriesCaption(const std::string& t) override { label15 = t; }
    void setNominalCaption(const std::string& t) override { label10 = t; }
    void setSeriesText(const std::string& t) override { label16 = t; }
    void setBandImageVisible(int k, bool v) override { visible[std::size_t(k - 5)] = v; }
    void setServiceLines(const std::vector<std::string>& lines) override { memo1 = lines; }
    void warn(const std::string& text) override { warnings.push_back(text); }
    void focusNominal(bool selectAll) override
    {
        ++focusCalls;
        focusSelectedAll = selectAll;
    }
    void setBandPicture(int k, int colorIndex) override
    {
        pictures[std::size_t(k - 1)] = colorIndex;
    }
    std::string chosenBandText(int k) const override { return cp(chosen[std::size_t(k - 1)]); }
    void showNominal(const std::string& text) override
    {
        shownNominal = text;
        label10 = text;
    }
};
