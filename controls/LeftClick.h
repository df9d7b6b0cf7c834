// SPDX-License-Identifier: GPL-3.0-or-later
// LeftClick: what makes a click on the link labels and on the window's pictures. The
// left button goes down on the control and comes up inside it; a press that is dragged
// out before the release is no click, as with a push button.
#pragma once

#include <QMouseEvent>
#include <QRect>

class LeftClick {
public:
    void press(const QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

    // True when this release ends a click inside `area`.
    bool release(const QMouseEvent* event, const QRect& area)
    {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           area.contains(event->position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};
