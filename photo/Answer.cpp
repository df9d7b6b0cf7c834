// SPDX-License-Identifier: GPL-3.0-or-later
#include "Answer.h"

#include "BandRoles.h"
#include "ColourCode.h"
#include "Cp1251.h"
#include "Livenza.h"

#include <array>
#include <string>

namespace photo::detail {

namespace {

constexpr int Gold = 2; // ColorIndex of gold

// The decoder's band slot: a length byte, then the Windows-1251 name.
std::string slotOf(int colour)
{
    const std::string_view name = colourcode::Colours[std::size_t(colour - 1)].name.view();
    return std::string(1, char(name.size())) + std::string(name);
}

std::string decoderAnswer(const std::vector<int>& colours)
{
    std::array<std::string, 6> slots;
    for (std::size_t k = 0; k < colours.size(); ++k)
        slots[k] = slotOf(colours[k]);
    const auto at = [&](std::size_t k) {
        return slots[k].empty() ? nullptr : reinterpret_cast<const unsigned char*>(slots[k].data());
    };
    unsigned char answer[41] = {};
    const std::size_t n = colours.size();
    GetResistNominal(at(0), at(1), at(2), at(3), at(4), at(5), n == 4, n == 5, n == 6, answer, 40);
    return cp1251::decode(std::string_view(reinterpret_cast<const char*>(answer + 1), answer[0]));
}

} // namespace

std::optional<Candidate> answerFor(const std::vector<int>& colours)
{
    if (colours.size() < 3 || colours.size() > 6)
        return std::nullopt;
    for (int c : colours) {
        if (c < 1 || c > 12)
            return std::nullopt;
    }
    const bool three = colours.size() == 3;
    std::vector<int> asRead = colours;
    if (three)
        asRead.push_back(Gold);

    std::array<std::string_view, 6> names{};
    for (std::size_t k = 0; k < asRead.size(); ++k)
        names[k] = colourcode::Colours[std::size_t(asRead[k] - 1)].name.view();
    const bandroles::Reading r = bandroles::read(names, bandroles::rolesOf(int(asRead.size())));
    if (!r.isNominal())
        return std::nullopt;

    Candidate c;
    c.colours = colours;
    c.significand = r.value.significand;
    c.exponent = r.value.exponent;
    c.tolerance = three ? "20" : r.tolerance;
    c.tks = r.tks;
    c.answer = decoderAnswer(asRead);
    if (three) {
        const std::string five = "±5%", twenty = "±20%";
        const auto at = c.answer.find(five);
        if (at == std::string::npos)
            return std::nullopt;
        c.answer.replace(at, five.size(), twenty);
    }
    return c;
}

} // namespace photo::detail
