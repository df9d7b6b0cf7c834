#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Trains one of the photo reader's sequence models (photo/model/sequence.onnx,
sequence_drawn.onnx, sequence_drawn_long.onnx and sequence_drawn_chroma.onnx): a small
convolutional network that reads the lit body strip (128 x 16 RGB, from one end to the
other) and gives, for each of its 128 columns, how likely each of the twelve band colours
or no band ("blank") is there. It is trained with the connectionist temporal
classification loss, so no band needs marking by hand: the value in a photo's name is
enough. Development only; fixed seed.

  fit_sequence.py TRAIN_STRIPS VALID_STRIPS OUT_ONNX [--epochs N] [--drawn N] [--wide]
                  [--seed N] [--also STRIPS] [--with STRIPS]... [--colour-strength]

Each folder holds the strips photo_bench --strips wrote and a labels.tsv (file, ohms,
tolerance %, band count) naming the photos they came from (the CC BY 4.0 detection set
of HiRes491/HiRes cut into crops by make_crops.py). The value alone does not say how the
part shows it: two digits and a multiplier with a gold, a silver or no tolerance band,
or three digits and a multiplier with a brown, red or gold one, read from either end.
The loss is minus the log of these band sets' summed probability, so the network learns
which one the photo shows. With --drawn N (the drawn models, 120 or 180 epochs) a
third of each batch is taken from N strips drawn by synth_strips.py (any value, layout
and body), so that the network learns to read bands rather than the photos' thirty
values; the reader mixes the networks' readings. With --wide (the drawn models) each
column sees some 33 columns either side, about half the body, so that a band is read
against the other bands and the body as this strip's camera rendered them, not by its
colour alone. With --also (all the models) every fourth strip of another folder is
trained on too: the breadboard slices make_crops.py --slices cuts, which all show one
part, so that it weighs about as much as one of the thirty values. With --with (the first
and the third drawn model, given twice) every strip of another folder is trained on too,
twice when it is given twice: the close views make_crops.py --team cuts, which the team
labelled by eye. With --colour-strength (the third drawn model) each training strip's
colours are also made weaker or stronger, 0.7 to 1.35 times as far from grey, as another
camera renders them.
"""
import argparse
import math
import os

import cv2
import numpy as np
import torch
import torch.nn as nn
import torch.nn.functional as F

import synth_strips
from seeded import seeded

SEED = 7
COLUMNS, ROWS = 128, 16
CLASSES = 13  # blank, then ColorIndex 1 silver .. 12 white
SILVER, GOLD, BLACK, BROWN, RED = 1, 2, 3, 4, 5


def band_sets(ohms):
    """Every band set (ColorIndex numbers, from the end read first) that shows ohms."""
    sets = []
    for digits, tolerances in ((2, [GOLD, SILVER, None]), (3, [BROWN, RED, GOLD])):
        for e in range(-2, 10):
            s = ohms / 10 ** e
            if abs(s - round(s)) > 1e-6 * max(1, s) or not 10 ** (digits - 1) <= round(s) < 10 ** digits:
                continue
            code = [int(c) + BLACK for c in str(int(round(s)))] + [e + BLACK]
            for t in tolerances:
                sets.append(code + ([t] if t else []))
    return sets + [list(reversed(s)) for s in sets]


class Net(nn.Module):
    """Narrow: each column sees some 9 columns either side. Wide: layers that each look
    twice as far again, each adding to what the column knew, so that it sees some 33."""

    def __init__(self, wide=False):
        super().__init__()

        def block(i, o, k, p, d=(1, 1)):
            return [nn.Conv2d(i, o, k, padding=p, dilation=d, bias=False), nn.BatchNorm2d(o),
                    nn.ReLU()]

        stem = [*block(3, 32, 3, 1), nn.MaxPool2d((2, 1)),
                *block(32, 64, 3, 1), nn.MaxPool2d((2, 1)),
                *block(64, 64, 3, 1), nn.MaxPool2d((4, 1)),
                *block(64, 96, (1, 5), (0, 2))]
        if wide:
            self.body = nn.Sequential(*stem)
            self.context = nn.ModuleList(
                nn.Sequential(*block(96, 96, (1, 5), (0, 2 * d), (1, d))) for d in (2, 4, 8))
            self.head = nn.Sequential(nn.Dropout(0.2), nn.Conv2d(96, CLASSES, 1))
        else:
            self.body = nn.Sequential(*stem, *block(96, 96, (1, 5), (0, 4), (1, 2)),
                                      nn.Dropout(0.2), nn.Conv2d(96, CLASSES, 1))
            self.context = nn.ModuleList()
            self.head = nn.Identity()

    def forward(self, x):  # N x 3 x 16 x 128, values 0..1
        x = self.body(x - 0.5)
        for layer in self.context:
            x = x + layer(x)
        return self.head(x)  # N x CLASSES x 1 x 128


def load(folder):
    strips, targets = [], []
    for line in open(os.path.join(folder, 'labels.tsv')):
        c = line.rstrip('\n').split('\t')
        if c[0] == 'file' or not c[1]:
            continue
        path = os.path.join(folder, os.path.splitext(c[0])[0] + '.png')
        if not os.path.exists(path):
            continue  # no body found
        sets = band_sets(float(c[1]))
        if not sets:
            continue
        img = cv2.cvtColor(cv2.imread(path), cv2.COLOR_BGR2RGB)
        strips.append(img.astype(np.float32) / 255)
        targets.append(sets)
    return np.stack(strips).transpose(0, 3, 1, 2), targets


def drawn_strips(count, rng):
    """count drawn strips (as 8-bit, to keep the pool small) with their band set either
    way round, as the photos' sets are."""
    strips = np.empty((count, 3, ROWS, COLUMNS), np.uint8)
    sets = []
    for i in range(count):
        s, bands = synth_strips.strip(rng)
        strips[i] = (s * 255).round().astype(np.uint8)
        sets.append([bands, bands[::-1]])
    return strips, sets


def augment(x, rng, colour_strength=False):
    """A batch as another photo might show it: turned round, lit and tinted otherwise,
    its colours weaker or stronger where asked, the outline found a little longer or
    shorter."""
    n = x.shape[0]
    out = np.empty_like(x)
    for i in range(n):
        s = x[i]
        if rng.random() < 0.5:
            s = s[:, :, ::-1]
        if rng.random() < 0.5:
            s = s[:, ::-1, :]
        lin = s ** 2.2 * rng.uniform(0.6, 1.6) * rng.uniform(0.9, 1.1, (3, 1, 1))
        s = np.clip(lin, 0, 1) ** (1 / 2.2)
        if colour_strength:
            grey = s.mean(axis=0, keepdims=True)
            s = np.clip(grey + rng.uniform(0.7, 1.35) * (s - grey), 0, 1)
        a, b = rng.uniform(-0.06, 0.06), rng.uniform(-0.06, 0.06)
        x0, x1 = int(max(0, a) * COLUMNS), COLUMNS - int(max(0, b) * COLUMNS)
        s = cv2.resize(np.ascontiguousarray(s[:, :, x0:x1].transpose(1, 2, 0)), (COLUMNS, ROWS),
                       interpolation=cv2.INTER_LINEAR)
        pad0, pad1 = int(max(0, -a) * COLUMNS), int(max(0, -b) * COLUMNS)
        if pad0 or pad1:
            inner = cv2.resize(s, (COLUMNS - pad0 - pad1, ROWS), interpolation=cv2.INTER_AREA)
            s = cv2.copyMakeBorder(inner, 0, 0, pad0, pad1, cv2.BORDER_REPLICATE)
        s = s.transpose(2, 0, 1) + rng.normal(0, 0.015, s.shape[::-1]).transpose(0, 2, 1)
        out[i] = np.clip(s, 0, 1)
    return out


def loss_of(logits, targets):
    """Minus the log of the summed probability of each strip's band sets."""
    logp = F.log_softmax(logits[:, :, 0, :], dim=1).permute(2, 0, 1)  # T x N x C
    owner, flat, lengths = [], [], []
    for i, sets in enumerate(targets):
        for s in sets:
            owner.append(i)
            flat += s
            lengths.append(len(s))
    owner = torch.tensor(owner)
    per = F.ctc_loss(logp[:, owner, :], torch.tensor(flat), torch.full((len(owner),), COLUMNS),
                     torch.tensor(lengths), reduction='none')
    best = torch.full((len(targets),), -1e30).scatter_reduce(0, owner, -per, reduce='amax')
    summed = torch.zeros(len(targets)).index_add(0, owner, torch.exp(-per - best[owner]))
    return -(best + torch.log(summed)).mean()


def greedy(logits):
    best = logits[:, :, 0, :].argmax(1).numpy()
    out = []
    for row in best:
        seq, last = [], 0
        for k in row:
            if k != last and k != 0:
                seq.append(int(k))
            last = k
        out.append(seq)
    return out


def accuracy(net, x, targets):
    net.eval()
    with torch.no_grad():
        seqs = greedy(net(torch.from_numpy(x)))
    return sum(s in t for s, t in zip(seqs, targets)) / len(targets)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('train')
    ap.add_argument('valid')
    ap.add_argument('out')
    ap.add_argument('--epochs', type=int, default=150)
    ap.add_argument('--drawn', type=int, default=0, help='drawn strips to mix in')
    ap.add_argument('--seed', type=int, default=SEED)
    ap.add_argument('--wide', action='store_true', help='each column sees half the strip')
    ap.add_argument('--also', help='more training strips, every fourth taken')
    ap.add_argument('--with', dest='more', action='append', default=[],
                    help='more training strips, all taken; given twice, taken twice')
    ap.add_argument('--colour-strength', action='store_true',
                    help='colours made weaker or stronger as another camera renders them')
    args = ap.parse_args()
    rng = seeded(args.seed)
    xt, tt = load(args.train)
    if args.also:
        xa, ta = load(args.also)
        xt, tt = np.concatenate([xt, xa[::4]]), tt + ta[::4]
    for folder in args.more:
        xm, tm = load(folder)
        xt, tt = np.concatenate([xt, xm]), tt + tm
    xv, tv = load(args.valid)
    drawn, drawn_sets = drawn_strips(args.drawn, rng)
    print(f'{len(tt)} training strips, {len(drawn_sets)} drawn, {len(tv)} validation strips')
    net = Net(args.wide)
    opt = torch.optim.AdamW(net.parameters(), lr=3e-3, weight_decay=1e-3)
    steps = args.epochs * math.ceil(len(tt) / 32)
    sched = torch.optim.lr_scheduler.OneCycleLR(opt, max_lr=3e-3, total_steps=steps)
    best, best_state = -1, None
    for epoch in range(args.epochs):
        net.train()
        order = rng.permutation(len(tt))
        total = 0
        for k in range(0, len(order), 32):
            idx = order[k:k + 32]
            targets = [tt[i] for i in idx]
            x = xt[idx]
            if len(drawn_sets):
                more = rng.integers(0, len(drawn_sets), len(idx) // 2)
                x = np.concatenate([x, drawn[more].astype(np.float32) / 255])
                targets += [drawn_sets[i] for i in more]
            loss = loss_of(net(torch.from_numpy(augment(x, rng, args.colour_strength))),
                           targets)
            opt.zero_grad()
            loss.backward()
            opt.step()
            sched.step()
            total += loss.item() * len(idx)
        if epoch % 5 == 4 or epoch == args.epochs - 1:
            acc = accuracy(net, xv, tv)
            print(f'epoch {epoch + 1}: loss {total / len(tt):.3f}, validation sequences right {acc:.3f}',
                  flush=True)
            if acc >= best:
                best, best_state = acc, {k: v.clone() for k, v in net.state_dict().items()}
    net.load_state_dict(best_state)
    net.eval()
    torch.onnx.export(net, torch.zeros(1, 3, ROWS, COLUMNS), args.out, opset_version=11,
                      input_names=['strip'], output_names=['columns'], do_constant_folding=True)
    print(f'best validation sequences right {best:.3f}; wrote {args.out}')


if __name__ == '__main__':
    main()
