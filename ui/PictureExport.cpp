// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include "Application.h"
#include "Shell.h"
#include "SystemReason.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

const QString PictureExport::PictureFolder = QStringLiteral("папка для картинок резисторов/");

PictureExport::PictureExport(QWidget* window, QWidget* panel)
    : window_(window), panel_(panel), panelPicture_(panel->size(), QImage::Format_RGB32)
{
    // Of the panel's size from the start; every command captures the panel into it
    // first, so nothing is drawn for it before the window.
}

// The panel draws itself one pixel per pixel of its layout, so the picture is the
// panel's size on a screen of any scale.
void PictureExport::capturePanel()
{
    QImage picture(panel_->size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(1);
    panel_->render(&picture);
    panelPicture_ = picture;
}

bool PictureExport::copyPanel()
{
    capturePanel();
    return Shell::instance().copyImage(panelPicture_);
}

// The whole window with its frame: on X11 the screen's pixels of the frame rectangle;
// where the desktop lets no program read them, the window with its menu bar.
bool PictureExport::copyWindow()
{
    // Chosen from the menu, the drop-down has just closed and the window beneath it is
    // not drawn again yet: close whatever is still open, and let the window draw itself
    // now, before its pixels are read.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    window_->repaint();
    QImage picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = window_->frameGeometry();
        if (QScreen* s = window_->screen())
            picture =
                s->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    }
    if (picture.isNull())
        picture = window_->grab().toImage();
    return Shell::instance().copyImage(picture);
}

namespace {

// The kinds of file offered, Windows bitmaps first, and what each is written as.
struct Kind {
    const char* filter;
    const char* suffix;
    const char* format;
};
constexpr Kind Kinds[] = {{"Bitmaps (*.bmp)", "bmp", "BMP"}, {"PNG (*.png)", "png", "PNG"}};

// Usable for saving: the folder is there and writable, or could be made.
bool usableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists())
        return info.isDir() && info.isWritable();
    return QDir().mkpath(folder);
}

} // namespace

QString PictureExport::proposedFolder(const QString& baseFolder)
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty() || !QFileInfo(pictures).isDir())
        pictures = QDir::homePath();
    const QDir base(baseFolder);
    for (const QString& folder :
         {base.filePath(PictureFolder), QDir(pictures).filePath(PictureFolder),
          QDir::home().filePath(PictureFolder)}) {
        if (usableFolder(folder))
            return QDir::cleanPath(folder) + QLatin1Char('/');
    }
    return QDir::homePath() + QLatin1Char('/');
}

void PictureExport::savePanel(const QString& baseFolder, const QString& proposedName)
{
    capturePanel();
    Shell::SaveRequest request;
    request.folder = lastFolder_.isEmpty() ? proposedFolder(baseFolder) : lastFolder_;
    request.fileName = proposedName;
    for (const Kind& kind : Kinds)
        request.filters << QString::fromLatin1(kind.filter);
    request.filter = lastKind_;
    const Shell::SaveChoice chosen = Shell::instance().saveFileName(window_, request);
    if (chosen.path.isEmpty())
        return;
    const QFileInfo file(chosen.path);
    lastFolder_ = file.absolutePath() + QLatin1Char('/');
    lastKind_ = chosen.filter == 1 ? 1 : 0;

    // A name with one of the suffixes is written in that kind whatever kind was chosen;
    // a bare name gets the chosen kind's suffix; any other suffix stays, and the file is
    // written in the chosen kind.
    const Kind* kind = &Kinds[lastKind_];
    for (const Kind& k : Kinds) {
        if (file.suffix().compare(QLatin1String(k.suffix), Qt::CaseInsensitive) == 0)
            kind = &k;
    }
    const bool bare = file.suffix().isEmpty();
    writePicture(bare ? chosen.path + QLatin1Char('.') + QLatin1String(kind->suffix) : chosen.path,
                 kind->format);
}

// Written to a temporary file in the same folder that takes the file's place only when
// it is whole: a failure leaves no partial file, and a file replaced stays as it was.
void PictureExport::writePicture(const QString& path, const char* format)
{
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = file.errorString();
    } else {
        // After a failed write commit() refuses, removes the temporary file and tells
        // the system's reason, which the failed write itself does not always keep.
        QImageWriter writer(&file, format);
        if (!writer.write(panelPicture_) && file.error() == QFileDevice::NoError)
            reason = writer.errorString();
        else if (!file.commit())
            reason = file.errorString();
    }
    if (reason.isEmpty())
        return;
    file.cancelWriting();
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    Shell::instance().message(window_, Shell::Icon::Warning, quarelon::applicationTitle(),
                              QStringLiteral("Не удалось сохранить файл «%1»: %2.")
                                  .arg(shown, quarelon::systemReason(reason)));
}
