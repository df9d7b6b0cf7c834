// SPDX-License-Identifier: GPL-3.0-or-later
// The photo as the photo window shows it: fitted into the widget with its proportions
// kept, the found body outlined and each band marked across the body with its number,
// counted from the end read first. A rectangle dragged over the photo with the mouse
// names the part of the photo to read instead, for a photo with several resistors or one
// the reader did not find.
#pragma once

#include "PhotoReader.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPolygonF>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include <vector>

class QRubberBand;

class PhotoView : public QWidget {
    Q_OBJECT

public:
    // The size the photo is first shown at: at most 640 × 480, never enlarged.
    static QSize fittedSize(const QSize& photo);

    explicit PhotoView(QWidget* parent = nullptr);

    void setPhoto(const QImage& photo, const photo::Reading& reading);

    // The bands marked instead of the best reading's: those of the reading chosen, along the
    // found resistor's axis, numbered in their order.
    void setBands(const std::vector<double>& bands);

    // A busy cursor over the photo while a part of it is read.
    void setBusy(bool busy);

    QSize sizeHint() const override;

    // What is drawn over the photo, in the view's coordinates: the body's outline, a line
    // across the body at each band, and each band's number in its box, tied to its band.
    struct BandMarks {
        QPolygonF outline;
        std::vector<QLineF> bands;
        std::vector<QLineF> ties;
        std::vector<QRectF> numbers;
    };
    // The marks for a resistor shown through toView, the numbers kept within visible.
    static BandMarks bandMarks(const photo::FoundResistor& resistor, const QTransform& toView,
                               const QRectF& visible, const QFontMetricsF& metrics);

    // The part of a photo of the given size that a rectangle dragged in the view from one
    // corner to the other covers, in photo pixels and within the photo; empty for a click
    // or a sliver too thin to hold a resistor.
    static QRect photoRegion(const QPointF& from, const QPointF& to, const QTransform& toView,
                             const QSize& photo);

signals:
    // The user dragged a rectangle over this part of the photo (photo pixels).
    void regionChosen(const QRect& region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF photoRect() const;
    QTransform toView() const;
    void paintResistor(QPainter& painter, const QTransform& toView) const;

    QImage photo_;
    photo::FoundResistor resistor_;
    bool found_ = false;
    QPointF dragStart_;
    bool dragging_ = false;
    QRubberBand* rubberBand_ = nullptr;
};
