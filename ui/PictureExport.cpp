// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureExport.h"

#include "Application.h"
#include "Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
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

void PictureExport::savePanel(const QString& baseFolder, const QString& proposedName)
{
    const QString folder = baseFolder + PictureFolder;
    capturePanel();
    // The kinds of file offered, Windows bitmaps first, and what each is written as.
    struct Kind {
        QString filter;
        QString suffix;
        const char* format;
    };
    const Kind kinds[] = {{QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("bmp"), "BMP"},
                          {QStringLiteral("PNG (*.png)"), QStringLiteral("png"), "PNG"}};
    QStringList filters;
    for (const Kind& kind : kinds)
        filters << kind.filter;
    const Shell::SaveChoice chosen = Shell::instance().saveFileName(
        window_, QDir(folder).exists() ? folder : baseFolder, proposedName, filters);
    if (chosen.path.isEmpty())
        return;
    const Kind& kind = kinds[chosen.filter == 1 ? 1 : 0];
    const bool bare = QFileInfo(chosen.path).suffix().isEmpty();
    writePicture(bare ? chosen.path + QLatin1Char('.') + kind.suffix : chosen.path, kind.format);
}

void PictureExport::writePicture(const QString& path, const char* format)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        showError(QStringLiteral("Cannot create file \"%1\". %2").arg(shown, file.errorString()));
        return;
    }
    if (!panelPicture_.save(&file, format)) {
        const QString reason = file.errorString();
        file.remove();
        showError(QStringLiteral("Cannot write file \"%1\". %2").arg(shown, reason));
    }
}

// The application's error box: its title as caption, an error icon, one OK button.
void PictureExport::showError(const QString& text)
{
    Shell::instance().message(window_, Shell::Icon::Error, quarelon::applicationTitle(), text);
}
