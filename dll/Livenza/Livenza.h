// SPDX-License-Identifier: GPL-3.0-or-later
/* Band-decoder library: turns the colour bands of a resistor into its nominal text.
 *
 * Contract of GetResistNominal:
 *   band1..band6   addresses of band slots: a length byte n (0..255), then n characters
 *                  of a Windows-1251 colour name ("Коричневый", ...). Each slot is read
 *                  only up to its length byte and never changed. A null address or a
 *                  length of 0 is a band without colour.
 *   lines4..lines6 the layout: four, five or six bands; each a one-byte truth value
 *                  (0 clear, anything else set). Slots beyond the layout are ignored.
 *   nominalText    the answer buffer: a length byte, then the characters. At most
 *                  min(capacity, 40) characters and the length byte are written, and
 *                  nothing else. A null address writes nothing.
 *   capacity       the buffer's room for characters; 0 or less writes an empty answer.
 *
 * Answers, in Windows-1251, without control characters:
 *   "<value> <unit> ±<tolerance>%", e.g. "4,7 кОм ±5%", and with six bands
 *   " ТКС <n> ppm/K" after it. The value is exact, with a decimal comma and no trailing
 *   zeros, in "Ом", "кОм", "МОм" or "ГОм" so that the number is at least 1 where it can be;
 *   "Выберите цвет полосы N"    band N of the layout has no colour;
 *   "Недопустимый цвет полосы N" band N holds a colour that cannot stand there;
 *   "Неверное число полос"      the flags do not name exactly one layout.
 * The first band with a fault, counted from band 1, decides the answer.
 * The function returns normally for every input and keeps no state.
 */
#ifndef LIVENZA_H
#define LIVENZA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) void
GetResistNominal(const unsigned char* band1, const unsigned char* band2, const unsigned char* band3,
                 const unsigned char* band4, const unsigned char* band5, const unsigned char* band6,
                 unsigned char lines4, unsigned char lines5, unsigned char lines6,
                 unsigned char* nominalText, int32_t capacity);

#ifdef __cplusplus
}
#endif

#endif
