// SPDX-License-Identifier: GPL-3.0-or-later
// What each band of a layout stands for (first digit, digit, multiplier, tolerance, TKS),
// and the reading of a set of band colours by those roles into an exact nominal. The band decoder
// answers from this reading, and the engine computes limits, codes and the other end's reading from
// the same one.
#pragma once

#include "ColourCode.h"
#include "Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bandroles {

enum class Role { FirstDigit, Digit, Multiplier, Tolerance, Tks };

inline constexpr Role Four[] = {Role::FirstDigit, Role::Digit, Role::Multiplier, Role::Tolerance};
inline constexpr Role Five[] = {Role::FirstDigit, Role::Digit, Role::Digit, Role::Multiplier,
                                Role::Tolerance};
inline constexpr Role Six[] = {Role::FirstDigit, Role::Digit,     Role::Digit,
                               Role::Multiplier, Role::Tolerance, Role::Tks};

// The roles of a layout of 4, 5 or 6 bands (any other count: none).
struct Roles {
    const Role* roles = nullptr;
    std::size_t count = 0;
};
inline constexpr Roles rolesOf(int bands)
{
    return bands == 4   ? Roles{Four, 4}
           : bands == 5 ? Roles{Five, 5}
           : bands == 6 ? Roles{Six, 6}
                        : Roles{};
}

inline constexpr bool allowed(const colourcode::Colour& c, Role role)
{
    switch (role) {
    case Role::FirstDigit:
        return colourcode::isFirstDigit(c);
    case Role::Digit:
        return colourcode::isDigit(c);
    case Role::Multiplier:
        return colourcode::isMultiplier(c);
    case Role::Tolerance:
        return colourcode::isTolerance(c);
    case Role::Tks:
        return colourcode::isTks(c);
    }
    return false;
}

// The colour of that exact Windows-1251 name, or nullptr.
inline const colourcode::Colour* findColour(std::string_view name)
{
    for (const colourcode::Colour& c : colourcode::Colours) {
        if (c.name.view() == name)
            return &c;
    }
    return nullptr;
}

// The reading of a band set: a nominal of significand × 10^exponent ohms, or the first
// band (0-based), counted from band 1, that has no colour or one that cannot stand there.
struct Reading {
    enum class Status { Nominal, NoColour, WrongColour };
    Status status = Status::Nominal;
    std::size_t band = 0;
    decimal::Decimal value; // in ohms
    const char* tolerance = nullptr;
    int tks = 0;

    bool isNominal() const { return status == Status::Nominal; }
    static Reading fault(Status status, std::size_t band)
    {
        Reading r;
        r.status = status;
        r.band = band;
        return r;
    }
};

inline Reading read(const std::array<std::string_view, 6>& names, Roles layout)
{
    Reading r;
    for (std::size_t k = 0; k < layout.count; ++k) {
        if (names[k].empty())
            return Reading::fault(Reading::Status::NoColour, k);
        const colourcode::Colour* c = findColour(names[k]);
        if (!c || !allowed(*c, layout.roles[k]))
            return Reading::fault(Reading::Status::WrongColour, k);
        switch (layout.roles[k]) {
        case Role::FirstDigit:
        case Role::Digit:
            r.value.significand = r.value.significand * 10 + c->digit;
            break;
        case Role::Multiplier:
            r.value.exponent = c->exponent;
            break;
        case Role::Tolerance:
            r.tolerance = c->tolerance;
            break;
        case Role::Tks:
            r.tks = c->tks;
            break;
        }
    }
    return r;
}

} // namespace bandroles
