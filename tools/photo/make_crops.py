#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Cuts the resistors out of the detection photos (CC BY 4.0, HiRes491/HiRes
datasets/detection) so that the colour model is fitted to close views like the ones
people take: each photo with one labelled box and a value in its name gives one crop,
the box widened by a tenth on each side and enlarged to at least MIN_SIDE pixels on its
longer side, written as PNG with a labels.tsv (the value only). Development only;
deterministic.

  make_crops.py PHOTO_FOLDER OUT_FOLDER [MIN_SIDE]

MIN_SIDE 0 leaves the crops at the photo's own scale, as a part dragged over in the photo
window is.

PHOTO_FOLDER holds the photos and labels.tsv (make_labels.py ... detection); the YOLO
boxes are in ../labels beside it.

  make_crops.py --slices PHOTO_FOLDER OUT_FOLDER

cuts instead every box of the photos named slice_N-..., which the set leaves unnamed:
tiles of some fifty breadboard photos, each holding a few resistors. The team looked at
every one of them (832 boxes in train, 128 in valid, 60 in test): all show the
same part, green, blue, black and gold, 56 ohms 5 % (a few cut off at the edge of their
tile), so each crop is labelled that.

  make_crops.py --team PHOTO_FOLDER OUT_FOLDER

cuts instead the photos named IMG_..., which the set leaves unnamed too: close views of
one part each, many of them blue five-band parts. The team read each one's bands by eye
and wrote what it shows in team_labels.tsv beside this script (file, ohms, tolerance %,
bands; tolerance empty where the tolerance band could not be told), leaving out the nine
it could not read for certain (a band hidden where the photo was cut and shifted, a band
that may be black or brown, or brown or orange, one photo too blurred).
Crops are named after the photo; a slice's also after the box's line in its label file.
"""
import os
import sys

import cv2

MIN_SIDE = 400
MARGIN = 0.10
SLICE_LABEL = ['56', '5', '4']  # ohms, tolerance %, bands: what every slice shows
TEAM_LABELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'team_labels.tsv')


def boxes(folder, name):
    path = os.path.join(folder, '..', 'labels', os.path.splitext(name)[0] + '.txt')
    if not os.path.exists(path):
        return []
    return [[float(t) for t in line.split()[1:]] for line in open(path) if len(line.split()) == 5]


def crop(img, box, min_side):
    """The box widened by MARGIN on each side, enlarged to min_side; None if tiny."""
    h, w = img.shape[:2]
    x, y, bw, bh = box
    x0, x1 = int(max(0, (x - bw * (0.5 + MARGIN)) * w)), int(min(w, (x + bw * (0.5 + MARGIN)) * w))
    y0, y1 = int(max(0, (y - bh * (0.5 + MARGIN)) * h)), int(min(h, (y + bh * (0.5 + MARGIN)) * h))
    if x1 - x0 < 16 or y1 - y0 < 16:
        return None
    part = img[y0:y1, x0:x1]
    scale = max(1.0, min_side / max(part.shape[:2]))
    if scale > 1.0:
        part = cv2.resize(part, None, fx=scale, fy=scale, interpolation=cv2.INTER_CUBIC)
    return part


def listed(folder, table):
    """(photo, box, crop name, label cells) for each photo of this folder that a labels
    table (file, ohms, tolerance %, bands) gives a value, with one box."""
    for line in open(table):
        c = line.rstrip('\n').split('\t')
        if c[0] == 'file' or not c[1] or not os.path.exists(os.path.join(folder, c[0])):
            continue
        b = boxes(folder, c[0])
        if len(b) == 1:
            yield c[0], b[0], os.path.splitext(c[0])[0] + '.png', c[1:]


def named_photos(folder):
    """The photos named by their value (the folder's labels.tsv)."""
    return listed(folder, os.path.join(folder, 'labels.tsv'))


def slices(folder):
    """(photo, box, crop name, label cells) for every box of the slice photos."""
    for name in sorted(os.listdir(folder)):
        if name.startswith('slice_') and name.endswith('.jpg'):
            for k, b in enumerate(boxes(folder, name)):
                yield name, b, '%s_%d.png' % (os.path.splitext(name)[0], k), SLICE_LABEL


def team_photos(folder):
    """The photos of this folder that the team labelled (team_labels.tsv)."""
    return listed(folder, TEAM_LABELS)


MODES = {'--slices': slices, '--team': team_photos}


def main():
    args = [a for a in sys.argv[1:] if a not in MODES]
    photos = next((MODES[a] for a in sys.argv[1:] if a in MODES), named_photos)
    folder, out = args[:2]
    min_side = int(args[2]) if len(args) > 2 else MIN_SIDE
    os.makedirs(out, exist_ok=True)
    rows = ['file\tohms\ttolerance\tbands']
    for photo, box, name, label in photos(folder):
        part = crop(cv2.imread(os.path.join(folder, photo)), box, min_side)
        if part is None:
            continue
        cv2.imwrite(os.path.join(out, name), part)
        rows.append('\t'.join([name] + label))
    with open(os.path.join(out, 'labels.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')
    print('%d crops' % (len(rows) - 1))


if __name__ == '__main__':
    main()
