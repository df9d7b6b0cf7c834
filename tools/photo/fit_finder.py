#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Trains the photo reader's resistor finder (photo/model/finder.onnx): a small
convolutional network that looks at a whole photo, fitted into Side x Side pixels, and
gives for every 8 x 8 cell how likely a resistor's body is centred there, where in the
cell its centre lies, and how wide and tall its box is. The reader reads the part of
the photo around the box it finds, as a close view, where its own outline of the body
would take a breadboard, a lead or the desk's edge for it. Development only; fixed seed.

  fit_finder.py DETECTION_FOLDER OUT_ONNX [--epochs N] [--seed N]

DETECTION_FOLDER is the CC BY 4.0 detection set of HiRes491/HiRes (datasets/detection):
its train folder's photos and YOLO boxes are learnt from, its valid folder's choose the
epoch kept. Photos without a box (ceramic capacitors, bare boards) teach it where no
resistor is.
"""
import argparse
import glob
import math
import os

import cv2
import numpy as np
import torch
import torch.nn as nn
import torch.nn.functional as F

from seeded import seeded

SEED = 11
SIDE = 320    # the photo is fitted into SIDE x SIDE at run time
STORED = 448  # photos are kept this large on their longer side for scaling
CROP = 256    # training looks at crops this large
STRIDE = 8
CLOSE = 512  # close views are kept at most this large
CLOSE_SHARE = 0.3  # of training views, close views
PAD = 0.5     # the grey the fitted photo is padded with


class Net(nn.Module):
    """Three steps down to an eighth of the photo, then layers that each look twice as far
    again, each adding to what the cell knew, so that a cell sees some 200 pixels around
    it: a whole resistor with its leads at the sizes photos show them."""

    def __init__(self):
        super().__init__()

        def block(i, o, s=1, d=1):
            return [nn.Conv2d(i, o, 3, stride=s, padding=d, dilation=d, bias=False),
                    nn.BatchNorm2d(o), nn.ReLU()]

        self.body = nn.Sequential(*block(3, 16, 2), *block(16, 32, 2), *block(32, 32),
                                  *block(32, 64, 2), *block(64, 64))
        self.context = nn.ModuleList(nn.Sequential(*block(64, 64, 1, d)) for d in (2, 4, 8))
        self.head = nn.Conv2d(64, 5, 1)  # centre, offset x, offset y, log width, log height
        self.head.bias.data[0] = -4.0

    def forward(self, x):  # N x 3 x H x W, values 0..1
        x = self.body(x - 0.5)
        for layer in self.context:
            x = x + layer(x)
        return self.head(x)


def boxes_of(path):
    """YOLO boxes (centre x, centre y, width, height as shares of the photo)."""
    if not os.path.exists(path):
        return np.zeros((0, 4), np.float32)
    rows = [[float(t) for t in line.split()[1:]] for line in open(path) if len(line.split()) == 5]
    return np.array(rows, np.float32).reshape(-1, 4)


def load(folder):
    """Each photo kept STORED pixels on its longer side with its boxes, and around each box
    a close view cut from the photo itself: the box and as much again on each side, at
    most CLOSE pixels on its longer side, with every box in it and the one it is cut
    around."""
    photos, boxes, close = [], [], []
    for path in sorted(glob.glob(os.path.join(folder, 'images', '*.jpg'))):
        full = cv2.cvtColor(cv2.imread(path), cv2.COLOR_BGR2RGB)
        h, w = full.shape[:2]
        b = boxes_of(os.path.join(folder, 'labels', os.path.splitext(os.path.basename(path))[0]
                                  + '.txt'))
        # In pixels of the photo: x0, y0, x1, y1.
        px = (np.stack([(b[:, 0] - b[:, 2] / 2) * w, (b[:, 1] - b[:, 3] / 2) * h,
                        (b[:, 0] + b[:, 2] / 2) * w, (b[:, 1] + b[:, 3] / 2) * h], 1)
              if len(b) else np.zeros((0, 4), np.float32)).astype(np.float32)
        s = STORED / max(h, w)
        photos.append(cv2.resize(full, (max(1, round(w * s)), max(1, round(h * s))),
                                 interpolation=cv2.INTER_AREA))
        boxes.append(px * s)
        for x0, y0, x1, y1 in px:
            bw, bh = x1 - x0, y1 - y0
            cx0, cy0 = int(max(0, x0 - bw)), int(max(0, y0 - bh))
            cx1, cy1 = int(min(w, x1 + bw)), int(min(h, y1 + bh))
            if cx1 - cx0 < 8 or cy1 - cy0 < 8:
                continue
            part = full[cy0:cy1, cx0:cx1]
            k = min(1.0, CLOSE / max(part.shape[:2]))
            part = cv2.resize(part, (max(1, round(part.shape[1] * k)), max(1, round(part.shape[0] * k))),
                              interpolation=cv2.INTER_AREA)
            close.append((part, (px - np.array([cx0, cy0, cx0, cy0], np.float32)) * k,
                          (np.array([x0, y0, x1, y1], np.float32) - [cx0, cy0, cx0, cy0]) * k))
    return photos, boxes, close


def fitted(img, boxes, side, scale=None):
    """The photo fitted into side x side as the reader does it: scaled so that its longer
    side is side (or by scale), padded with grey at the right and bottom."""
    h, w = img.shape[:2]
    s = scale if scale is not None else side / max(h, w)
    nw, nh = max(1, round(w * s)), max(1, round(h * s))
    small = cv2.resize(img, (nw, nh), interpolation=cv2.INTER_AREA if s < 1 else cv2.INTER_LINEAR)
    return small, boxes * s


def augmented(img, boxes, rng, close=False):
    """A training view: turned and mirrored, scaled as a photo of another size would be
    fitted (a close view: so that the resistor fills much of it), a CROP x CROP part of
    it, lit and tinted otherwise, blurred or noisy; each box as much of it as shows."""
    k = int(rng.integers(4))
    h, w = img.shape[:2]
    b = boxes.copy()
    for _ in range(k):  # a quarter turn clockwise: (x, y) -> (h - y, x)
        img = np.ascontiguousarray(np.rot90(img, -1))
        b = np.stack([h - b[:, 3], b[:, 0], h - b[:, 1], b[:, 2]], 1) if len(b) else b
        h, w = w, h
    if rng.random() < 0.5:
        img = img[:, ::-1]
        b = np.stack([w - b[:, 2], b[:, 1], w - b[:, 0], b[:, 3]], 1) if len(b) else b
    # Fitted as at run time, then scaled a little either way; a close view so that its
    # resistor's longer side is 40 to 120 per cent of the view's.
    scale = SIDE / max(h, w) * math.exp(rng.uniform(math.log(0.7), math.log(1.5)))
    if close:
        scale = CROP * rng.uniform(0.4, 1.2) / max(b[0, 2] - b[0, 0], b[0, 3] - b[0, 1], 1)
    img, b = fitted(np.ascontiguousarray(img), b, SIDE, scale)
    h, w = img.shape[:2]
    canvas = np.full((max(h, CROP), max(w, CROP), 3), 128, np.uint8)
    oy, ox = int(rng.integers(0, canvas.shape[0] - h + 1)), int(rng.integers(0, canvas.shape[1] - w + 1))
    canvas[oy:oy + h, ox:ox + w] = img
    b = b + np.array([ox, oy, ox, oy], np.float32)
    y0 = int(rng.integers(0, canvas.shape[0] - CROP + 1))
    x0 = int(rng.integers(0, canvas.shape[1] - CROP + 1))
    if close:  # the resistor's centre in the middle four fifths of the view
        cx, cy = (b[0, 0] + b[0, 2]) / 2, (b[0, 1] + b[0, 3]) / 2
        x0 = int(np.clip(cx - CROP * rng.uniform(0.1, 0.9), 0, canvas.shape[1] - CROP))
        y0 = int(np.clip(cy - CROP * rng.uniform(0.1, 0.9), 0, canvas.shape[0] - CROP))
    view = canvas[y0:y0 + CROP, x0:x0 + CROP].astype(np.float32) / 255
    b = b - np.array([x0, y0, x0, y0], np.float32)
    if len(b):  # what shows of each box, where at least a third of it does
        shown = np.clip(b, 0, CROP)
        area = lambda r: (r[:, 2] - r[:, 0]).clip(0) * (r[:, 3] - r[:, 1]).clip(0)
        b = shown[area(shown) >= area(b) / 3]
    # Light and colour.
    lin = view ** 2.2 * rng.uniform(0.5, 1.8) * rng.uniform(0.85, 1.15, (1, 1, 3))
    view = np.clip(lin, 0, 1) ** (1 / 2.2)
    if rng.random() < 0.3:
        view = cv2.GaussianBlur(view, (0, 0), rng.uniform(0.5, 1.5))
    view = np.clip(view + rng.normal(0, rng.uniform(0, 0.03), view.shape), 0, 1)
    if rng.random() < 0.1:
        view = np.repeat(view.mean(2, keepdims=True), 3, 2)
    return view.astype(np.float32), b


def targets_of(b, cells):
    """Centre heat (a Gaussian a sixth of the box wide around its centre cell), and at each
    centre cell its offset in the cell and its log size in cells."""
    heat = np.zeros((cells, cells), np.float32)
    reg = np.zeros((4, cells, cells), np.float32)
    mask = np.zeros((cells, cells), np.float32)
    ys, xs = np.mgrid[0:cells, 0:cells].astype(np.float32)
    for x0, y0, x1, y1 in b:
        cx, cy = (x0 + x1) / 2 / STRIDE, (y0 + y1) / 2 / STRIDE
        bw, bh = (x1 - x0) / STRIDE, (y1 - y0) / STRIDE
        if not (0 <= cx < cells and 0 <= cy < cells) or bw <= 0 or bh <= 0:
            continue
        sx, sy = max(bw / 6, 0.6), max(bh / 6, 0.6)
        g = np.exp(-((xs + 0.5 - cx) ** 2 / (2 * sx * sx) + (ys + 0.5 - cy) ** 2 / (2 * sy * sy)))
        heat = np.maximum(heat, g)
        i, j = int(cy), int(cx)
        heat[i, j] = 1
        reg[:, i, j] = [cx - j, cy - i, math.log(bw), math.log(bh)]
        mask[i, j] = 1
    return heat, reg, mask


def loss_of(out, heat, reg, mask):
    """Focal loss on the centre heat (CenterNet's), L1 on offset and size at centres."""
    p = torch.sigmoid(out[:, 0]).clamp(1e-4, 1 - 1e-4)
    pos = heat.eq(1).float()
    neg = 1 - pos
    pos_loss = -(torch.log(p) * (1 - p) ** 2 * pos).sum()
    neg_loss = -(torch.log(1 - p) * p ** 2 * (1 - heat) ** 4 * neg).sum()
    n = pos.sum().clamp(min=1)
    offset = torch.sigmoid(out[:, 1:3])
    size = out[:, 3:5]
    m = mask.unsqueeze(1)
    reg_loss = ((offset - reg[:, 0:2]).abs() * m).sum() + 0.5 * ((size - reg[:, 2:4]).abs() * m).sum()
    return (pos_loss + neg_loss) / n + reg_loss / n


def detections(out, scale, least=0.1):
    """Boxes (x0, y0, x1, y1, score) in the photo's pixels from one output, likeliest
    first: cells likelier than their eight neighbours and than least."""
    heat = torch.sigmoid(out[0])
    peaks = heat.eq(F.max_pool2d(heat[None, None], 3, 1, 1)[0, 0]) & (heat > least)
    found = []
    for i, j in zip(*torch.nonzero(peaks, as_tuple=True)):
        ox, oy = torch.sigmoid(out[1:3, i, j]).tolist()
        bw, bh = torch.exp(out[3:5, i, j]).tolist()
        cx, cy = (j.item() + ox) * STRIDE, (i.item() + oy) * STRIDE
        found.append(((cx - bw * STRIDE / 2) / scale, (cy - bh * STRIDE / 2) / scale,
                      (cx + bw * STRIDE / 2) / scale, (cy + bh * STRIDE / 2) / scale,
                      heat[i, j].item()))
    return sorted(found, key=lambda d: -d[4])


def tight(part, inside, own):
    """A close view as a user takes one: the resistor and a tenth of its size about it."""
    m = (own[2:] - own[:2]) * 0.1
    x0, y0 = np.maximum(0, own[:2] - m).astype(int)
    x1, y1 = np.minimum(part.shape[1::-1], own[2:] + m).astype(int)
    return part[y0:y1, x0:x1], inside - np.array([x0, y0, x0, y0], np.float32)


def iou(a, b):
    ix = max(0, min(a[2], b[2]) - max(a[0], b[0]))
    iy = max(0, min(a[3], b[3]) - max(a[1], b[1]))
    inter = ix * iy
    union = (a[2] - a[0]) * (a[3] - a[1]) + (b[2] - b[0]) * (b[3] - b[1]) - inter
    return inter / union if union > 0 else 0


def evaluate(net, photos, boxes):
    """Share of photos with a resistor whose likeliest box is one of them (IoU 0.5), and
    share of photos without one where nothing is found at 0.3 or more."""
    net.eval()
    hit = total = empty_ok = empty = 0
    with torch.no_grad():
        for img, b in zip(photos, boxes):
            small, _ = fitted(img, b, SIDE)
            canvas = np.full((SIDE, SIDE, 3), 128, np.uint8)
            canvas[:small.shape[0], :small.shape[1]] = small
            x = torch.from_numpy(canvas.astype(np.float32).transpose(2, 0, 1)[None] / 255)
            found = detections(net(x)[0], SIDE / max(img.shape[:2]))
            if len(b):
                total += 1
                hit += bool(found) and max(iou(found[0], g) for g in b) >= 0.5
            else:
                empty += 1
                empty_ok += not found or found[0][4] < 0.3
    return hit / max(total, 1), empty_ok / max(empty, 1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('detection')
    ap.add_argument('out')
    ap.add_argument('--epochs', type=int, default=60)
    ap.add_argument('--seed', type=int, default=SEED)
    args = ap.parse_args()
    rng = seeded(args.seed)
    photos, boxes, close = load(os.path.join(args.detection, 'train'))
    vphotos, vboxes, vclose = load(os.path.join(args.detection, 'valid'))
    print(f'{len(photos)} training photos ({len(close)} close views), {len(vphotos)} validation '
          f'photos ({len(vclose)})', flush=True)
    net = Net()
    batch = 32
    opt = torch.optim.AdamW(net.parameters(), lr=2e-3, weight_decay=1e-4)
    steps = args.epochs * math.ceil(len(photos) / batch)
    sched = torch.optim.lr_scheduler.OneCycleLR(opt, max_lr=2e-3, total_steps=steps)
    cells = CROP // STRIDE
    best, best_state = -1, None
    for epoch in range(args.epochs):
        net.train()
        order = rng.permutation(len(photos))
        total = 0
        for k in range(0, len(order), batch):
            xs, hs, rs, ms = [], [], [], []
            for i in order[k:k + batch]:
                if rng.random() < CLOSE_SHARE:
                    part, inside, own = close[int(rng.integers(len(close)))]
                    view, b = augmented(part, np.concatenate([own[None], inside]), rng, True)
                else:
                    view, b = augmented(photos[i], boxes[i], rng)
                h, r, m = targets_of(b, cells)
                xs.append(view.transpose(2, 0, 1))
                hs.append(h)
                rs.append(r)
                ms.append(m)
            out = net(torch.from_numpy(np.stack(xs)))
            loss = loss_of(out, torch.from_numpy(np.stack(hs)), torch.from_numpy(np.stack(rs)),
                           torch.from_numpy(np.stack(ms)))
            opt.zero_grad()
            loss.backward()
            opt.step()
            sched.step()
            total += loss.item() * len(xs)
        if epoch % 5 == 4 or epoch == args.epochs - 1:
            found, clear = evaluate(net, vphotos, vboxes)
            near, _ = evaluate(net, *zip(*[tight(*c) for c in vclose[::3]]))
            print(f'epoch {epoch + 1}: loss {total / len(photos):.3f}, validation: likeliest box '
                  f'right {found:.3f}, in close views {near:.3f}, empty photos clear {clear:.3f}',
                  flush=True)
            if found + near >= best:
                best, best_state = found + near, {k: v.clone() for k, v in net.state_dict().items()}
    net.load_state_dict(best_state)
    net.eval()
    torch.onnx.export(net, torch.zeros(1, 3, SIDE, SIDE), args.out, opset_version=11,
                      input_names=['photo'], output_names=['cells'], do_constant_folding=True)
    print(f'best validation likeliest box right, photos and close views, {best / 2:.3f}; '
          f'wrote {args.out}')


if __name__ == '__main__':
    main()
