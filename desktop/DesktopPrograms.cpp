// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopPrograms.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace quarelon {

namespace {

// The desktop file of the default program for a MIME type, empty when there is none;
// `known` tells whether the question could be asked at all.
QString defaultProgram(const QString& mimeType, bool& known)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    known = false;
    if (tool.isEmpty())
        return {};
    QProcess query;
    query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) {
        query.kill();
        return {};
    }
    known = true;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// A browser that the desktop's opener falls back to for web pages and addresses.
bool hasBrowser()
{
    const QString browser = qEnvironmentVariable("BROWSER").section(QLatin1Char(':'), 0, 0);
    for (const QString& name :
         {browser, QStringLiteral("x-www-browser"), QStringLiteral("sensible-browser"),
          QStringLiteral("www-browser")}) {
        if (!name.isEmpty() && !QStandardPaths::findExecutable(name).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool desktopHasProgramFor(const QUrl& url)
{
    QString type;
    bool web = false;
    if (url.isLocalFile()) {
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(url.toLocalFile());
        type = mime.name();
        web = mime.inherits(QStringLiteral("text/html"));
    } else {
        type = QStringLiteral("x-scheme-handler/") + url.scheme();
        web = true; // the opener hands any address it has no program for to a browser
    }
    bool known = false;
    if (!defaultProgram(type, known).isEmpty() || !known)
        return true;
    return web && hasBrowser();
}

} // namespace quarelon
