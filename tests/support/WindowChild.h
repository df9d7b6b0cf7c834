// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window's component by its designer name; a missing one ends the test run,
// since every later step would only report the same absence. And a user's choice of
// an item in one of its drop-down lists.
#pragma once

#include <QComboBox>
#include <QWidget>

template <typename T> T* windowChild(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s in the window", name);
    return child;
}

// Chooses the item of that text in the window's list as a user does: the list's
// activated signal runs its change handler. A missing item ends the test run.
inline void chooseItem(const QWidget& window, const char* list, const QString& item)
{
    auto* box = windowChild<QComboBox>(window, list);
    const int index = box->findText(item);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(item), list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}
