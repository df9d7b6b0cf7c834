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
"""
import os
import sys

import cv2

MIN_SIDE = 400
MARGIN = 0.10


def boxes(folder, name):
    path = os.path.join(folder, '..', 'labels', os.path.splitext(name)[0] + '.txt')
    if not os.path.exists(path):
        return []
    return [[float(t) for t in line.split()[1:]] for line in open(path) if len(line.split()) == 5]


def main():
    folder, out = sys.argv[1:3]
    min_side = int(sys.argv[3]) if len(sys.argv) > 3 else MIN_SIDE
    os.makedirs(out, exist_ok=True)
    rows = ['file\tohms\ttolerance\tbands']
    for line in open(os.path.join(folder, 'labels.tsv')):
        c = line.rstrip('\n').split('\t')
        if c[0] == 'file' or not c[1]:
            continue
        b = boxes(folder, c[0])
        if len(b) != 1:
            continue
        img = cv2.imread(os.path.join(folder, c[0]))
        h, w = img.shape[:2]
        x, y, bw, bh = b[0]
        x0, x1 = int(max(0, (x - bw * (0.5 + MARGIN)) * w)), int(min(w, (x + bw * (0.5 + MARGIN)) * w))
        y0, y1 = int(max(0, (y - bh * (0.5 + MARGIN)) * h)), int(min(h, (y + bh * (0.5 + MARGIN)) * h))
        if x1 - x0 < 16 or y1 - y0 < 16:
            continue
        crop = img[y0:y1, x0:x1]
        scale = max(1.0, min_side / max(crop.shape[:2]))
        if scale > 1.0:
            crop = cv2.resize(crop, None, fx=scale, fy=scale, interpolation=cv2.INTER_CUBIC)
        name = os.path.splitext(c[0])[0] + '.png'
        cv2.imwrite(os.path.join(out, name), crop)
        rows.append('\t'.join([name] + c[1:]))
    with open(os.path.join(out, 'labels.tsv'), 'w') as f:
        f.write('\n'.join(rows) + '\n')
    print('%d crops' % (len(rows) - 1))


if __name__ == '__main__':
    main()
