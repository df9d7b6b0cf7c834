#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes labels.tsv (file, ohms, tolerance %, band count; empty where unknown) for a
folder of resistor photos whose file names tell what they show, for the photo benchmark
(build/bench/photo_bench) and tools/photo/fit_colours.py. Development only.

  make_labels.py FOLDER segmentation   names like 4B-2K7-T5-3_jpg...: bands, value, tolerance
  make_labels.py FOLDER detection      names like 4K7_1-4W_-12-_jpg...: the value only
  make_labels.py FOLDER coded          names like 12_rvr.jpg: the first three colours
                                       (k black, z brown, r red, o orange, y yellow,
                                       g green, b blue, v violet, x grey, w white)
  make_labels.py FOLDER named          names like blue-grey-silver-gold-0.jpg: every band

A photo whose name gives a value that no E-series holds (a segmentation photo named 23R,
whose bands read 22 ohms) is left out and named on standard error: its name is wrong, and
counting it would count a right reading as wrong.
"""
import math
import os
import re
import sys

from series import E24, E192

IMAGES = ('.jpg', '.jpeg', '.png', '.bmp', '.webp')


def ohms(code):
    """'2K7' -> 2700, '10R' -> 10, '4R7' -> 4.7, '1M' -> 1e6, '470' -> 470; None if odd."""
    m = re.fullmatch(r'(\d+)([RKM]?)(\d*)', code)
    if not m or (m.group(3) and not m.group(2)):
        return None
    scale = {'': 1, 'R': 1, 'K': 1e3, 'M': 1e6}[m.group(2)]
    number = float(m.group(1) + ('.' + m.group(3) if m.group(3) else ''))
    return number * scale


def nominal(v):
    """Whether v ohms is a value of E24 or E192 (the series that hold the others)."""
    if v <= 0:
        return False
    scaled = v / 10 ** (math.floor(math.log10(v)) - 2)  # 100 <= scaled < 1000
    digits = round(scaled)
    return abs(scaled - digits) < 1e-6 and (digits in E192 or digits / 10 in E24)


def text(v):
    return ('%.6f' % v).rstrip('0').rstrip('.') if v is not None else ''


def segmentation(name):
    m = re.match(r'(\d)B-([0-9RKM]+)-T([0-9.]+)-', name)
    if not m:
        return None
    return ohms(m.group(2)), float(m.group(3)), int(m.group(1))


def detection(name):
    m = re.match(r'([0-9RKM]+?)_?(1-4W|1-2W|1-8W|1W|2W)_', name)
    if not m:
        return None
    v = ohms(m.group(1))
    return (v, None, None) if v else None


def coded(name):
    m = re.match(r'\d+_([kzroygbvxw]{3})\.', name)
    if not m:
        return None
    digits = ['kzroygbvxw'.index(c) for c in m.group(1)]
    return (digits[0] * 10 + digits[1]) * 10.0 ** digits[2], None, None


NAMES = ['silver', 'gold', 'black', 'brown', 'red', 'orange', 'yellow', 'green', 'blue',
         'violet', 'grey', 'white']
SYNONYMS = {'purple': 'violet', 'gray': 'grey'}
TOLERANCES = {'silver': 10, 'gold': 5, 'brown': 1, 'red': 2, 'green': 0.5, 'blue': 0.25,
              'violet': 0.1}


def named(name):
    parts = [SYNONYMS.get(c, c) for c in name.rsplit('.', 1)[0].split('-')[:-1]]
    if len(parts) not in (4, 5) or any(c not in NAMES for c in parts):
        return None
    digits = [NAMES.index(c) - 2 for c in parts[:-2]]
    if min(digits) < 0:
        return None
    exponent = NAMES.index(parts[-2]) - 2
    value = int(''.join(map(str, digits))) * 10.0 ** exponent
    return round(value, 6), TOLERANCES.get(parts[-1]), len(parts)


def main():
    folder, kind = sys.argv[1], sys.argv[2]
    parse = {'segmentation': segmentation, 'detection': detection, 'coded': coded,
             'named': named}[kind]
    rows = []
    for name in sorted(os.listdir(folder)):
        if not name.lower().endswith(IMAGES):
            continue
        label = parse(name)
        if label and label[0] and not nominal(label[0]):
            print('%s: %s ohms is no E-series value; left out' % (name, text(label[0])),
                  file=sys.stderr)
            continue
        if label and label[0]:
            rows.append('\t'.join([name, text(label[0]), text(label[1]),
                                   str(label[2]) if label[2] else '']))
    with open(os.path.join(folder, 'labels.tsv'), 'w') as out:
        out.write('file\tohms\ttolerance\tbands\n')
        out.write('\n'.join(rows) + '\n')
    print('%s: %d labelled photos' % (folder, len(rows)))


if __name__ == '__main__':
    main()
