// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRubberBand>

#include <cmath>
#include <vector>

namespace {

constexpr QSize MaxShown(640, 480);
const QColor OutlineColour(0, 230, 118); // a green that no band colour is
const QColor MarkColour(255, 255, 255);
// A drag shorter than this either way (view pixels) is a click; a region narrower than
// this either way (photo pixels) cannot show a resistor's bands.
constexpr int LeastDrag = 4;
constexpr int LeastRegion = 12;

QPointF point(const photo::Point& p)
{
    return {p.x, p.y};
}

// Where along the axis (0..1) each band's number goes: at its band, unless neighbours
// come closer than `gap` pixels; then the numbers keep that gap, centred on their bands.
std::vector<double> labelPlaces(const std::vector<double>& bands, double length, double gap)
{
    std::vector<double> places = bands;
    if (bands.size() < 2 || length <= 0)
        return places;
    const double step = gap / length;
    bool crowded = false;
    for (std::size_t k = 1; k < bands.size(); ++k)
        crowded = crowded || std::abs(bands[k] - bands[k - 1]) < step;
    if (!crowded)
        return places;
    double mean = 0;
    for (double b : bands)
        mean += b;
    mean /= double(bands.size());
    const double direction = bands.back() >= bands.front() ? 1 : -1;
    const double first = mean - direction * step * double(bands.size() - 1) / 2;
    for (std::size_t k = 0; k < bands.size(); ++k)
        places[k] = first + direction * step * double(k);
    return places;
}

} // namespace

QSize PhotoView::fittedSize(const QSize& photo)
{
    if (photo.isEmpty())
        return MaxShown;
    if (photo.width() <= MaxShown.width() && photo.height() <= MaxShown.height())
        return photo;
    return photo.scaled(MaxShown, Qt::KeepAspectRatio);
}

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(160, 120);
    setBusy(false);
    setToolTip(QStringLiteral("Обведите резистор мышью, чтобы прочитать только его"));
}

void PhotoView::setPhoto(const QImage& photo, const photo::Reading& reading)
{
    photo_ = photo;
    resistor_ = reading.resistor;
    found_ =
        reading.failure == photo::Failure::None || reading.failure == photo::Failure::BandsUnclear;
    updateGeometry();
    update();
}

void PhotoView::setBands(const std::vector<double>& bands)
{
    resistor_.bands = bands;
    update();
}

void PhotoView::setBusy(bool busy)
{
    setCursor(busy ? Qt::BusyCursor : Qt::CrossCursor);
}

QSize PhotoView::sizeHint() const
{
    return fittedSize(photo_.size());
}

QRectF PhotoView::photoRect() const
{
    const QSizeF shown = QSizeF(photo_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return {QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown};
}

QTransform PhotoView::toView() const
{
    const QRectF target = photoRect();
    QTransform transform;
    transform.translate(target.x(), target.y());
    transform.scale(target.width() / photo_.width(), target.height() / photo_.height());
    return transform;
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (photo_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(photoRect(), photo_);
    if (!found_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintResistor(painter, toView());
}

QRect PhotoView::photoRegion(const QPointF& from, const QPointF& to, const QTransform& toView,
                             const QSize& photo)
{
    const QRectF drag = QRectF(from, to).normalized();
    if (drag.width() < LeastDrag || drag.height() < LeastDrag || !toView.isInvertible())
        return {};
    const QRect region = toView.inverted().mapRect(drag).toAlignedRect() & QRect(QPoint(), photo);
    if (region.width() < LeastRegion || region.height() < LeastRegion)
        return {};
    return region;
}

void PhotoView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || photo_.isNull())
        return QWidget::mousePressEvent(event);
    dragStart_ = event->position();
    dragging_ = true;
    if (!rubberBand_)
        rubberBand_ = new QRubberBand(QRubberBand::Rectangle, this);
    rubberBand_->setGeometry(QRect(dragStart_.toPoint(), QSize()));
    rubberBand_->show();
}

void PhotoView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QWidget::mouseMoveEvent(event);
    rubberBand_->setGeometry(QRectF(dragStart_, event->position()).normalized().toRect());
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    rubberBand_->hide();
    const QRect region = photoRegion(dragStart_, event->position(), toView(), photo_.size());
    if (!region.isEmpty())
        emit regionChosen(region);
}

PhotoView::BandMarks PhotoView::bandMarks(const photo::FoundResistor& resistor,
                                          const QTransform& toView, const QRectF& visible,
                                          const QFontMetricsF& metrics)
{
    BandMarks marks;
    for (const photo::Point& corner : resistor.outline)
        marks.outline << toView.map(point(corner));
    const QPointF from = toView.map(point(resistor.axisFrom));
    const QPointF to = toView.map(point(resistor.axisTo));
    const QLineF axis(from, to);
    if (axis.length() < 1)
        return marks;
    const QPointF along = (to - from) / axis.length();
    const QPointF across(-along.y(), along.x());
    // Half the body's width: the outline's corners lie that far from the axis.
    double half = 0;
    for (const QPointF& corner : marks.outline) {
        const QPointF d = corner - from;
        half = std::max(half, std::abs(d.x() * across.x() + d.y() * across.y()));
    }
    half = std::max(half, 4.0);
    // Each number sits beside its band; where the bands lie closer than the numbers need,
    // the numbers are spread along the body, in order, each tied to its band by a line.
    // They go on the side of the body where they all stay in view, and just inside its
    // edge where the body fills the photo across.
    const std::vector<double> places =
        labelPlaces(resistor.bands, axis.length(), metrics.height() + 4);
    for (const double band : resistor.bands) {
        const QPointF centre = from + (to - from) * band;
        marks.bands.push_back({centre - across * half, centre + across * half});
    }
    const double beside = half + metrics.height() * 1.2;
    for (const double offset : {beside, -beside, half - metrics.height() * 0.9}) {
        const QPointF side = across * (offset < 0 ? -1 : 1);
        marks.ties.clear();
        marks.numbers.clear();
        bool inView = true;
        for (std::size_t k = 0; k < resistor.bands.size(); ++k) {
            const QPointF centre = from + (to - from) * resistor.bands[k];
            const QPointF label = from + (to - from) * places[k] + across * offset;
            marks.ties.push_back({centre + side * half, label});
            QRectF box(QPointF(), metrics.size(0, QString::number(k + 1)) + QSizeF(6, 2));
            box.moveCenter(label);
            marks.numbers.push_back(box);
            inView = inView && visible.contains(box);
        }
        if (inView)
            break;
    }
    return marks;
}

void PhotoView::paintResistor(QPainter& painter, const QTransform& toView) const
{
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const BandMarks marks = bandMarks(resistor_, toView, rect(), QFontMetricsF(font));
    painter.setPen(QPen(OutlineColour, 2));
    painter.drawPolygon(marks.outline);
    // Each band: a line across the body at its place on the axis, as wide as the body,
    // and its number in a dark box, tied to it.
    for (std::size_t k = 0; k < marks.numbers.size(); ++k) {
        painter.setPen(QPen(MarkColour, 2));
        painter.drawLine(marks.bands[k]);
        painter.setPen(QPen(MarkColour, 1));
        painter.drawLine(marks.ties[k]);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawRoundedRect(marks.numbers[k], 3, 3);
        painter.setPen(MarkColour);
        painter.drawText(marks.numbers[k], Qt::AlignCenter, QString::number(k + 1));
    }
}
