// SPDX-License-Identifier: GPL-3.0-or-later
/* Nearest-nominal library: finds the nearest nominal of a standard E-series.
 *
 * Contract of ANumber:
 *   nominal        a resistance in ohms. Not a finite number above 0: the series
 *                  nominal becomes 0 and the series text "".
 *   series         null-terminated name "E12", "E24", "E48", "E96" or "E192"; a null
 *                  pointer or any other name is read as "E48".
 *   seriesText     if not null, receives a null-terminated Windows-1251 text of the
 *                  nearest nominal, "<number> <unit>": decimal comma, no trailing zeros,
 *                  unit "Ом" below 1 000, "кОм" below 1 000 000, "МОм" from there
 *                  (4 640 gives "4,64 кОм"). The library owns the text; it stays valid
 *                  until the next call. The caller never frees it.
 *   seriesNominal  if not null, receives the nearest nominal in ohms.
 *
 * "Nearest" is by absolute difference in ohms, across decade edges; candidates are
 * integer significands times powers of ten, and an exact tie goes to the higher value.
 * Not thread-safe: the text of one call lives in a single buffer of the library.
 */
#ifndef POMR_H
#define POMR_H

#ifdef __cplusplus
extern "C" {
#endif

__attribute__((visibility("default"))) void ANumber(double nominal, const char* series,
                                                    char** seriesText, double* seriesNominal);

#ifdef __cplusplus
}
#endif

#endif
