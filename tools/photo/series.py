# SPDX-License-Identifier: GPL-3.0-or-later
"""The E-series of resistor values as three-digit (E192, E96) or two-digit (E24)
significands, for the photo tools. Development only."""

E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75,
       82, 91]
# E192 holds E48 and E96; 920 is the one standard value that the rule of its making gives
# otherwise (919).
E192 = [920 if i == 185 else round(100 * 10 ** (i / 192)) for i in range(192)]
E96 = E192[::2]
