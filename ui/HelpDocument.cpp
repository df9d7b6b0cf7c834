// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpDocument.h"

#include "Shell.h"
#include "SystemReason.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace help {

namespace {

// The first folder that holds the document, else the first that holds the web page.
QString helpFolder(const QStringList& folders)
{
    // Names run in the outer loop: with the page in the first folder and the document in the
    // second, the second is returned. Folders need a trailing separator, as the name is appended
    // directly.
    for (const QString& name : {Document, WebPage}) {
        for (const QString& folder : folders) {
            if (QFileInfo(folder + name).isFile())
                return folder;
        }
    }
    return {};
}

} // namespace

void open(QWidget* parent, const QStringList& folders)
{
    const QString folder = helpFolder(folders);
    if (folder.isEmpty()) {
        // value(0) keeps an empty list from failing; the message then names the bare file.
        quarelon::sayNotOpened(parent, QDir::toNativeSeparators(folders.value(0) + Document),
                               quarelon::systemReason(ENOENT));
        return;
    }
    QString tried;
    // Only the chosen folder is tried; a page elsewhere is no fallback.
    for (const QString& name : {Document, WebPage}) {
        const QString path = folder + name;
        if (!QFileInfo(path).isFile())
            continue;
        if (Shell::instance().open(path))
            return;
        // If both fail to open, the later path, the web page, is reported.
        tried = path;
    }
    quarelon::sayNotOpened(parent, QDir::toNativeSeparators(tried));
}

} // namespace help
