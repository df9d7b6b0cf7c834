#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws body strips of resistors that were never photographed, for fit_sequence.py: the
photos it learns from show thirty values on a few kinds of part, so on their own they
teach the network those values' colour sequences rather than how to read bands. A drawn
strip shows any value, band layout and body, lit as the reader's strips are (the body near
lightness 40), with what the close-ups show and the phone photos seldom do: wide crisp
bands, a lamp's reflection along the body and a spot of it on each shoulder, gold glinting
in its own colour, silver mirroring the body, grey paint warm or cool, bands curved round
the body, caps drawn to a point. Band colours start from the means the colour model
learned from the CC BY 4.0 detection photos (photo/ColourTable.h); everything else is
drawn here. Each strip has a camera of its own: a lightness, a contrast, a turn of hue and
a strength of colour shared by all its bands, so that, as in a photo, bands of one colour
look alike and keep their order against the others however the camera renders them.
Development only.

  synth_strips.py OUT_FOLDER [--count N]   writes N strips and a sequences.tsv to look at
"""
import argparse
import os

import cv2
import numpy as np

from series import E24, E96

COLUMNS, ROWS = 128, 16
SCALE = 4  # drawn this many times larger, then shrunk as the reader shrinks its strips
SILVER, GOLD, BLACK, BROWN, RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET, GREY, WHITE = range(1, 13)

# Band colours (L, a, b) on a body of lightness 43: the colour model's means (its a, b
# are measured from half the body's, so half the usual beige body's are added back),
# silver and white set by hand, grey's hue too (grey paint is seldom warm).
BAND_LAB = {
    SILVER: (62, 0, 2), GOLD: (35, 3, 13), BLACK: (18, 2, 3), BROWN: (24, 6, 8),
    RED: (29, 23, 14), ORANGE: (35, 23, 24), YELLOW: (46, -4, 34), GREEN: (28, -9, 8),
    BLUE: (31, -3, -9), VIOLET: (29, 8, -7), GREY: (38, -1, -2), WHITE: (75, 0, 4),
}

# Body kinds: weight, L range, a range, b range.
BODIES = [
    (0.34, (34, 60), (1, 10), (8, 26)),      # beige carbon film
    (0.10, (44, 62), (-3, 2), (8, 18)),      # cream
    (0.16, (34, 56), (-12, 0), (-36, -14)),  # blue metal film
    (0.11, (34, 54), (-26, -10), (-22, -4)),  # turquoise
    (0.08, (30, 50), (-24, -10), (4, 20)),   # green
    (0.08, (36, 60), (-3, 3), (-4, 6)),      # grey, white
    (0.08, (32, 52), (10, 24), (10, 26)),    # salmon
    (0.05, (26, 40), (4, 12), (8, 20)),      # brown
]


def pick(rng, options, weights):
    w = np.asarray(weights, float)
    return options[rng.choice(len(options), p=w / w.sum())]


def digits_of(n):
    return [int(c) + BLACK for c in str(n)]


def sequence(rng):
    """A band set a real part could carry, from its first band."""
    layout = pick(rng, [3, 4, 5, 6], [0.08, 0.52, 0.32, 0.08])
    if layout <= 4:
        n = pick(rng, [E24[rng.integers(24)], int(rng.integers(10, 100))], [0.75, 0.25])
    else:
        n = pick(rng, [E96[rng.integers(96)], 10 * E24[rng.integers(24)],
                       int(rng.integers(100, 1000))], [0.4, 0.35, 0.25])
    multiplier = pick(rng, list(range(BLACK, WHITE + 1)) + [GOLD, SILVER],
                      [8, 8, 7, 7, 6, 5, 3, 1, 0.5, 0.5, 3, 1])
    bands = digits_of(n) + [multiplier]
    if layout == 4:
        bands.append(pick(rng, [GOLD, SILVER, BROWN, RED], [0.75, 0.13, 0.07, 0.05]))
    elif layout >= 5:
        bands.append(pick(rng, [BROWN, RED, GOLD, GREEN, BLUE, VIOLET],
                          [0.5, 0.2, 0.14, 0.08, 0.05, 0.03]))
    if layout == 6:
        bands.append(pick(rng, [BROWN, RED, ORANGE, YELLOW, BLUE, VIOLET],
                          [0.4, 0.25, 0.1, 0.1, 0.1, 0.05]))
    return bands


def positions(rng, count, tolerance, cap):
    """Band centres and width, 0..1 along the strip."""
    lo, hi = cap + rng.uniform(0.03, 0.12), 1 - cap - rng.uniform(0.03, 0.12)
    width = rng.uniform(0.025, 0.10)
    if not tolerance or rng.random() < 0.3:
        span = (hi - lo) * (rng.uniform(0.5, 0.8) if not tolerance else 1)
        centres = lo + span * np.arange(count) / max(count - 1, 1)
    else:
        step = (hi - lo) / (count - 1 + rng.uniform(0.4, 1.6))
        centres = list(lo + step * np.arange(count - 1)) + [hi]
        centres = np.asarray(centres)
    step = np.min(np.diff(centres)) if count > 1 else 1
    return centres, min(width, 0.75 * step)


def draw(rng, bands):
    h, w = ROWS * SCALE, COLUMNS * SCALE
    x = (np.arange(w) + 0.5) / w
    y = np.arange(h) + 0.5
    kind = BODIES[pick(rng, list(range(len(BODIES))), [b[0] for b in BODIES])]
    paint = np.array([rng.uniform(*kind[1]), rng.uniform(*kind[2]), rng.uniform(*kind[3])])
    tint = np.array([0, *rng.normal(0, 4, 2)])  # the light's colour, on body and bands alike
    body = paint + tint

    # Outline: caps rounded or drawn to a point at the lead, shoulders a little fuller than
    # the waist, a slight tilt.
    cap = rng.uniform(0.03, 0.12)
    d = np.minimum(x, 1 - x)
    if rng.random() < 0.5:
        radius = np.where(d < cap, np.sqrt(np.clip(1 - (1 - d / cap) ** 2, 0.02, 1)), 1.0)
    else:
        radius = np.clip(d / cap, 0.1, 1) ** rng.uniform(0.5, 1)
    bulge = rng.uniform(0, 0.12)
    radius *= 1 - bulge * np.exp(-((x - 0.5) / 0.25) ** 2)
    shoulder = cap + rng.uniform(0.02, 0.10)
    radius *= 1 + rng.uniform(0, 0.15) * np.exp(-((d - shoulder) / 0.05) ** 2)
    radius *= h / 2 * rng.uniform(0.88, 1.05)
    centre = h / 2 + rng.uniform(-0.06, 0.06) * h * (x - 0.5)
    v = (y[:, None] - centre[None, :]) / radius[None, :]  # -1..1 across the body
    inside = np.abs(v) < 1

    lab = np.empty((h, w, 3), np.float32)
    background = np.array([rng.uniform(20, 95), rng.uniform(-15, 15), rng.uniform(-15, 25)])
    lab[:] = background + rng.normal(0, rng.uniform(0, 6), (h, w, 1))
    lead = (np.abs(y[:, None] - centre[None, :]) < h * 0.07) & (d[None, :] < cap * 0.6)
    lab[lead & ~inside] = (rng.uniform(40, 75), 0, 2)

    # Body and bands, then light across the body.
    colour = np.broadcast_to(body, (h, w, 3)).copy()
    colour[..., 0] += cv2.resize(rng.normal(0, 2.5, (4, 16)), (w, h))
    count = len(bands)
    centres, width = positions(rng, count, count >= 4, cap)
    slant, curve = rng.uniform(-0.012, 0.012), rng.uniform(-0.012, 0.012)
    spill = rng.uniform(0, 0.25)  # the body's colour blurred or reflected into the bands
    # This strip's camera, alike for every band; each band then strays only a little.
    chroma, lift = np.exp(rng.uniform(np.log(0.8), np.log(2.4))), rng.normal(0, 4)
    contrast = rng.uniform(0.5, 1.1)  # lightness apart from the darkest paint
    turn = np.radians(rng.normal(0, 10))
    cos, sin = np.cos(turn), np.sin(turn)
    metal = np.zeros((h, w), bool)
    for c, band in zip(centres, bands):
        base = BAND_LAB[band]
        L = 15 + contrast * (base[0] - 15) + 0.5 * (body[0] - 43) + lift + rng.normal(0, 2)
        a0, b0 = cos * base[1] - sin * base[2], sin * base[1] + cos * base[2]
        if band == GREY:  # a grey paint may be warm or, more often, cool
            L, b0 = L + rng.normal(0, 4), b0 + rng.normal(0, 2.5)
        # Silver mirrors what is round it, the body's paint most.
        mirror = rng.uniform(0, 0.6) if band == SILVER else 0
        L += mirror * (body[0] - L)
        a = chroma * a0 + tint[1] + max(spill, mirror) * paint[1] + rng.normal(0, 1.5)
        b = chroma * b0 + tint[2] + max(spill, mirror) * paint[2] + rng.normal(0, 1.5)
        offset = slant * v + curve * v ** 2
        bw = width * rng.uniform(0.85, 1.15)
        on = np.abs(x[None, :] - c - offset) < bw / 2
        colour[on] = (L, a, b)
        if band in (GOLD, SILVER):
            metal |= on
    tilt, depth = rng.uniform(-0.5, 0.5), rng.uniform(0.15, 0.5)
    shade = np.clip(1 - depth * (v - tilt) ** 2, 0.3, 1)
    colour[..., 0] *= shade
    glint_at, glint_width = rng.uniform(-0.6, 0.3), rng.uniform(0.05, 0.18)
    glint = rng.uniform(0, 45) * np.exp(-((v - glint_at) / glint_width) ** 2)
    dashes = cv2.resize(rng.random((1, rng.integers(8, 60))), (w, 1))[0] > rng.uniform(0, 0.6)
    # The shoulders, curved both ways, catch the lamp in a spot whatever band is on them.
    spot = rng.uniform(0, 2.5) * np.exp(-((d - shoulder) / rng.uniform(0.02, 0.05)) ** 2)
    glint = glint * (dashes | (spot > 0.3))[None, :] * (1 + spot[None, :])
    glint = glint * (1 + metal * rng.uniform(0, 1))
    colour[..., 0] = np.minimum(colour[..., 0] + glint, 98)
    # Paint reflects the lamp white; metal reflects it in its own colour.
    fade = np.clip(glint / 60, 0, 1) * np.where(metal, -rng.uniform(0, 0.5), 1)
    colour[..., 1:] *= (1 - fade)[..., None]
    lab[inside] = colour[inside]

    rgb = cv2.cvtColor(lab, cv2.COLOR_Lab2RGB)
    sigma = rng.uniform(0.3, 5)
    rgb = cv2.GaussianBlur(rgb, (0, 0), sigma)
    rgb = cv2.resize(rgb, (COLUMNS, ROWS), interpolation=cv2.INTER_AREA)
    rgb += rng.normal(0, rng.uniform(0.003, 0.02), rgb.shape).astype(np.float32)
    return np.clip(rgb, 0, 1)


def strip(rng):
    """One drawn strip (3 x ROWS x COLUMNS, RGB 0..1) and its bands from the left."""
    bands = sequence(rng)
    if rng.random() < 0.5:
        bands = bands[::-1]
    return draw(rng, bands).transpose(2, 0, 1), bands


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('out')
    ap.add_argument('--count', type=int, default=40)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rng = np.random.default_rng(7)
    with open(os.path.join(args.out, 'sequences.tsv'), 'w') as f:
        for i in range(args.count):
            s, bands = strip(rng)
            name = f'{i:05d}.png'
            cv2.imwrite(os.path.join(args.out, name),
                        cv2.cvtColor((s.transpose(1, 2, 0) * 255).round().astype(np.uint8),
                                     cv2.COLOR_RGB2BGR))
            f.write(f'{name}\t{",".join(map(str, bands))}\n')


if __name__ == '__main__':
    main()
