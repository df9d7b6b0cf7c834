#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fits the photo reader's colour model (photo/ColourTable.h) from photos whose file
names give the resistor's value: the CC BY 4.0 detection set of HiRes491/HiRes
(datasets/detection). Development only; deterministic (no random step).

  fit_colours.py BENCH TRAIN_FOLDER VALID_FOLDER OUT_HEADER

BENCH is build/bench/photo_bench (or features it wrote before, a path with {} for the
folder's parent name); each folder holds the photos, labels.tsv
(tools/photo/make_labels.py ... detection) and, beside it, ../labels with the YOLO boxes.
The reader measures each photo's bands (photo_bench --features); a photo counts only
when the body it found lies inside a labelled box. The value names the first three
bands' colours (two digits and the multiplier); which found bands they are, and which
way round, is not known: starting from hand-set colours, each photo's bands are aligned
with the named colours where the current model finds them likeliest, and the colours
are fitted again from the aligned bands, a few rounds. A band beyond the multiplier at
the wide end is taken for gold (nearly every such part is 5 %). Colours the set never
shows (white, silver) keep their hand-set Gaussians. The temperature that makes the
posteriors as sure as they are right on VALID_FOLDER ends the table.
"""
import math
import os
import subprocess
import sys
import tempfile

import numpy as np

NAMES = ["silver", "gold", "black", "brown", "red", "orange", "yellow", "green", "blue",
         "violet", "grey", "white"]
# Hand-set starting colours: band L, a and b less half the body's, and band L less body L.
SEED = {"silver": (68, 0, 0, 0), "gold": (55, 8, 35, -8), "black": (22, 0, 0, -40),
        "brown": (33, 14, 18, -30), "red": (42, 45, 28, -22), "orange": (58, 35, 50, -8),
        "yellow": (72, 2, 60, 8), "green": (48, -30, 22, -15), "blue": (42, 0, -30, -22),
        "violet": (38, 22, -22, -25), "grey": (55, 0, -2, -8), "white": (85, 0, 3, 18)}
SEED_SD = (12, 8, 8, 14)
GOLD = 1
ROUNDS = 5
MIN_SAMPLES = 15


def labels_of(folder):
    out = {}
    for line in open(os.path.join(folder, 'labels.tsv')):
        c = line.rstrip('\n').split('\t')
        if c[0] != 'file' and c[1]:
            out[c[0]] = float(c[1])
    return out


def expected(ohms):
    """ColorIndex-1 of the two digits and the multiplier, or None."""
    for e in range(-2, 10):
        s = ohms / 10 ** e
        if abs(s - round(s)) < 1e-6 and 10 <= round(s) <= 99:
            s = int(round(s))
            return [s // 10 + 2, s % 10 + 2, e + 2]
    return None


def inside_box(folder, name, cx, cy):
    import cv2
    boxes = os.path.join(folder, '..', 'labels', os.path.splitext(name)[0] + '.txt')
    if not os.path.isdir(os.path.dirname(boxes)):
        return True  # a folder of crops (make_crops.py): the photo is the box
    if not os.path.exists(boxes):
        return False
    img = cv2.imread(os.path.join(folder, name))
    h, w = img.shape[:2]
    for line in open(boxes):
        v = line.split()
        if len(v) != 5:
            continue
        x, y, bw, bh = (float(t) for t in v[1:])
        if abs(cx / w - x) <= bw / 2 and abs(cy / h - y) <= bh / 2:
            return True
    return False


def photos(bench, folder):
    """(features of each band, expected colours) of the photos that can be aligned."""
    if bench.endswith('.tsv'):  # features measured before: FILE with {} for train/valid
        lines = open(bench.format(os.path.basename(os.path.dirname(folder.rstrip('/'))))).read().splitlines()
    else:
        with tempfile.NamedTemporaryFile(suffix='.tsv') as tmp:
            subprocess.run([bench, folder, '--features', tmp.name], check=True)
            lines = open(tmp.name).read().splitlines()
    labels = labels_of(folder)
    out = []
    for line in lines:
        c = line.split('\t')
        if c[0] not in labels or c[1] != '1' or len(c) - 13 < 3:
            continue
        want = expected(labels[c[0]])
        fx, fy, tx, ty = (float(v) for v in c[2:6])
        if want is None or not inside_box(folder, c[0], (fx + tx) / 2, (fy + ty) / 2):
            continue
        body_l, body_a, body_b = (float(v) for v in c[7:10])
        bands = []
        for b in c[13:]:
            v = [float(t) for t in b.split(',')]
            bands.append([v[2], v[3] - 0.5 * body_a, v[4] - 0.5 * body_b, v[2] - body_l])
        out.append((np.array(bands), want, (body_l, body_a, body_b)))
    return out


class Model:
    def __init__(self):
        self.mean = np.array([SEED[n] for n in NAMES], dtype=float)
        self.cov = np.array([np.diag(np.square(SEED_SD)).astype(float) for _ in NAMES])

    def loglik(self, x):
        """n x 12 log densities."""
        out = np.empty((len(x), 12))
        for k in range(12):
            inv = np.linalg.inv(self.cov[k])
            d = x - self.mean[k]
            q = np.einsum('ij,jk,ik->i', d, inv, d)
            out[:, k] = -0.5 * (np.minimum(q, 400) + np.linalg.slogdet(self.cov[k])[1])
        return out


def align(model, data):
    xs, ys = [], []
    for bands, want, _ in data:
        ll = model.loglik(bands)
        n = len(bands)
        best = None
        for order in (list(range(n)), list(range(n - 1, -1, -1))):
            for s in range(n - 2):
                idx = order[s:s + 3]
                score = sum(ll[i, w] for i, w in zip(idx, want))
                if best is None or score > best[0]:
                    tol = order[s + 3] if s + 3 < n else None
                    best = (score, idx, tol)
        _, idx, tol = best
        for i, w in zip(idx, want):
            xs.append(bands[i])
            ys.append(w)
        if tol is not None:
            xs.append(bands[tol])
            ys.append(GOLD)
    return np.array(xs), np.array(ys)


def fit(model, xs, ys):
    for k in range(12):
        x = xs[ys == k]
        if len(x) >= MIN_SAMPLES:
            model.mean[k] = x.mean(axis=0)
            model.cov[k] = np.cov(x.T) + np.eye(4) * 4.0


def temperature(model, xs, ys):
    ll = model.loglik(xs)
    best = None
    for t in (1, 1.5, 2, 3, 4, 6, 8):
        z = ll / t
        z -= z.max(axis=1, keepdims=True)
        logp = z - np.log(np.exp(z).sum(axis=1, keepdims=True))
        nll = -logp[np.arange(len(ys)), ys].mean()
        if best is None or nll < best[0]:
            best = (nll, t)
    return best[1]


def write(model, temp, path, counts, body):
    rows = []
    for k, name in enumerate(NAMES):
        inv = np.linalg.inv(model.cov[k])
        lognorm = -0.5 * np.linalg.slogdet(model.cov[k])[1] + math.log(1 / 12)
        mean = ', '.join('%.4ff' % v for v in model.mean[k])
        inverse = ', '.join('{' + ', '.join('%.6ef' % v for v in row) + '}' for row in inv)
        rows.append('    {{%s}, {%s}, %.6f}, // %s, %d bands' % (mean, inverse, lognorm, name,
                                                             counts[k]))
    with open(path, 'w') as out:
        out.write('''// SPDX-License-Identifier: GPL-3.0-or-later
// Generated by tools/photo/fit_colours.py from the CC BY 4.0 detection photos of
// HiRes491/HiRes (datasets/detection); do not edit. Colours with few bands there keep
// their hand-set Gaussians.
#pragma once

namespace photo::colourtable {

inline constexpr int Features = 4; // band L; a, b less half the body's; L less body L

struct ColourClass {
    float mean[Features];
    float inverse[Features][Features];
    double logNorm; // log prior less half the log determinant
};

// clang-format off
inline constexpr ColourClass Classes[12] = {
%s
};
// clang-format on

// The training photos' median body colour (L, a, b), for drawing test photos.
inline constexpr float TypicalBody[3] = {%.2ff, %.2ff, %.2ff};

inline constexpr double ColourTemperature = %.2f;
inline constexpr double CandidateTemperature = 1.0;

} // namespace photo::colourtable
''' % (('\n'.join(rows),) + tuple(body) + (temp,)))


def main():
    bench, train, valid, header = sys.argv[1:5]
    model = Model()
    data = photos(bench, train)
    print('%d training photos with an aligned body' % len(data))
    for _ in range(ROUNDS):
        xs, ys = align(model, data)
        fit(model, xs, ys)
    counts = np.bincount(ys, minlength=12)
    vx, vy = align(model, photos(bench, valid))
    temp = temperature(model, vx, vy)
    print('bands per colour', dict(zip(NAMES, counts.tolist())), 'temperature', temp)
    body = np.median(np.array([b for _, _, b in data]), axis=0)
    write(model, temp, header, counts, body)


if __name__ == '__main__':
    main()
