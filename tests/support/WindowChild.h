// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window's component by its designer name; a missing one ends the test run,
// since every later step would only report the same absence.
#pragma once

#include <QWidget>

template <typename T> T* windowChild(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s in the window", name);
    return child;
}
