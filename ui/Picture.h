// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: a picture on the window. It draws its picture at the picture's own size from
// its top-left corner, clipped to its rectangle, and nothing where the picture does
// not reach, so what lies beneath shows through there and wherever it is empty.
// Its pixels are the picture's own at any screen scale (no smoothing). A left click
// inside it is reported by clicked().
#pragma once

#include "LeftClick.h"

#include <QLabel>

class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LeftClick click_;
};
