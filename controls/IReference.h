// SPDX-License-Identifier: GPL-3.0-or-later
// TIReference: a label that acts as a link. It holds an address (a host name or a mail
// address, at most 64 characters); a click hands "http://host/" or "mailto:address" to
// the desktop, and a warning box says so when nothing opens it; the hint shows the same
// link; the text turns red while the pointer moves over it and blue again when the
// pointer leaves.
#pragma once

#include "LeftClick.h"

#include <QLabel>

class TIReference : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Addres READ Addres WRITE setAddres)

public:
    static constexpr int AddressCapacity = 64;

    explicit TIReference(QWidget* parent = nullptr);

    QString Addres() const { return FAddres; }
    void setAddres(const QString& value);

    // True when the text holds "@"; records its length and the position of the "@".
    bool IsMailAddres(const QString& text);
    int addresLen() const { return FAddresLen; }
    int atPos() const { return FAtPos; }

    // The link a click launches: built from the address, cut to 64 characters.
    QString link();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Click();
    void setTextColor(const QColor& color);

    QString FAddres;
    quint8 FAddresLen = 0;
    quint8 FAtPos = 0;
    LeftClick click_;
};
