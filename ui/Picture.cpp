// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>

// Paints its pixmap unscaled from the top-left corner and turns a press and release, paired by
// click_, into clicked().
TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void TImage::paintEvent(QPaintEvent* event)
{
    const QPixmap picture = pixmap();
    // Without a pixmap, QLabel's own painting applies.
    if (picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
    QLabel::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = click_.release(event, rect());
    QLabel::mouseReleaseEvent(event);
    // Emitted last, after QLabel has handled the release.
    if (click)
        emit clicked();
}
