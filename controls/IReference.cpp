// SPDX-License-Identifier: GPL-3.0-or-later
#include "IReference.h"

#include "Shell.h"

#include <QMouseEvent>

// A label that opens a link: setAddres stores the address and its hint, the mouse handlers feed
// click_, and a completed click goes through Click to link and on to the desktop. Each mouse
// override runs the QLabel handler first. The colour lives in the widget's palette, blue at rest
// and red on movement.
TIReference::TIReference(QWidget* parent) : QLabel(parent)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(10);
    f.setUnderline(true);
    setFont(f);
    setTextColor(Qt::blue);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true); // colour on every movement, no button needed
}

void TIReference::setAddres(const QString& value)
{
    FAddres = value.left(AddressCapacity);
    // A caption set earlier stays; an empty label shows the whole value, not the 64-character cut.
    if (text().isEmpty())
        setText(value);
    if (IsMailAddres(FAddres))
        setToolTip(QStringLiteral("mailto: ") + FAddres);
    else
        setToolTip(QStringLiteral("http://") + FAddres + QLatin1Char('/'));
}

bool TIReference::IsMailAddres(const QString& text)
{
    FAddresLen = 0;
    FAtPos = 0;
    FAddresLen = quint8(text.size() & 0xFF);
    // One-based, so a missing "@" (-1) gives 0 and one at index 4 gives 5.
    FAtPos = quint8(text.indexOf(QLatin1Char('@')) + 1);
    return FAtPos != 0;
}

QString TIReference::link()
{
    const QString full = IsMailAddres(FAddres)
                             ? QStringLiteral("mailto:") + FAddres
                             : QStringLiteral("http://") + FAddres + QLatin1Char('/');
    return full.left(AddressCapacity);
}

void TIReference::Click()
{
    quarelon::openOrSay(window(), link());
    emit clicked();
}

void TIReference::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    click_.press(event);
}

void TIReference::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (click_.release(event, rect()))
        Click();
}

void TIReference::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    setTextColor(Qt::red);
}

void TIReference::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setTextColor(Qt::blue);
}

void TIReference::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}
