// SPDX-License-Identifier: GPL-3.0-or-later
// The photo as the photo window shows it: fitted into the widget with its proportions
// kept, the found body outlined and each band marked across the body with its number,
// counted from the end read first.
#pragma once

#include "PhotoReader.h"

#include <QImage>
#include <QWidget>

class PhotoView : public QWidget {
    Q_OBJECT

public:
    // The size the photo is first shown at: at most 640 × 480, never enlarged.
    static QSize fittedSize(const QSize& photo);

    explicit PhotoView(QWidget* parent = nullptr);

    void setPhoto(const QImage& photo, const photo::Reading& reading);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF photoRect() const;
    void paintResistor(QPainter& painter, const QTransform& toView) const;

    QImage photo_;
    photo::FoundResistor resistor_;
    bool found_ = false;
};
