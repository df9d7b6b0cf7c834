// SPDX-License-Identifier: GPL-3.0-or-later
#include "Answer.h"

#include "BandDecoding.h"
#include "BandRoles.h"
#include "ColourCode.h"

#include <array>
#include <string>

namespace photo::detail {

namespace {

constexpr int Gold = 2; // ColorIndex of gold

// The band decoder's answer (UTF-8) for the colours, asked as the window asks for a band
// choice: the colours' list texts in a band set of their layout.
std::string decoderAnswer(const std::vector<int>& colours)
{
    BandSet layout;
    // Three never arrives here, since answerFor adds gold first; sizes are 4 to 6, and six takes
    // the last branch.
    layout.setLayout(colours.size() == 4   ? Layout::Four
                     : colours.size() == 5 ? Layout::Five
                                           : Layout::Six);
    BandDecoding::BandChoice chosen;
    for (std::size_t k = 0; k < colours.size(); ++k)
        chosen[k] = std::string(colourcode::Colours[std::size_t(colours[k] - 1)].label);
    return BandDecoding::go(layout, chosen).answer;
}

} // namespace

std::optional<Candidate> answerFor(const std::vector<int>& colours)
{
    if (colours.size() < 3 || colours.size() > 6)
        return std::nullopt;
    // Checked before any lookup: the number less one indexes the colour table unchecked, and 0
    // would wrap to a huge index.
    for (int c : colours) {
        if (c < 1 || c > 12)
            return std::nullopt;
    }
    const bool three = colours.size() == 3;
    // The gold goes on a copy, so that the candidate still lists the three colours given.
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
    // With three bands r.tolerance belongs to the added gold, so it is not passed on.
    c.tolerance = three ? "20" : r.tolerance;
    c.tks = r.tks;
    c.answer = decoderAnswer(asRead);
    if (three) {
        const std::string five = "±5%", twenty = "±20%";
        // Without the text to replace there is no candidate, rather than one whose answer
        // disagrees with its tolerance of 20.
        const auto at = c.answer.find(five);
        if (at == std::string::npos)
            return std::nullopt;
        // Lengths are in bytes: in UTF-8 the sign takes two, so four bytes give way to five.
        c.answer.replace(at, five.size(), twenty);
    }
    return c;
}

} // namespace photo::detail
