// SPDX-License-Identifier: GPL-3.0-or-later
// PictureExport: takes pictures out of the main window. The resistor panel is captured
// one pixel per pixel of its layout and goes to the clipboard or, through the save
// dialog, to a bitmap or PNG file; the whole window with its frame goes to the
// clipboard. Everything reaches the desktop through the seam (Shell). The window owns
// one; it keeps the last capture of the panel, and the folder and kind of file last
// chosen in the save dialog while the program runs.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

class PictureExport {
public:
    // `window` is the main window, parent of the dialog and the boxes; `panel` the
    // resistor panel whose picture is exported.
    PictureExport(QWidget* window, QWidget* panel);

    // The last capture of the panel; of the panel's size from the start.
    const QImage& panelPicture() const { return panelPicture_; }
    // Frees the capture when the window closes.
    void release() { panelPicture_ = QImage(); }

    // The panel, or the whole window, to the clipboard; false when the clipboard
    // did not take it.
    bool copyPanel();
    bool copyWindow();

    // The panel saved to a file the user chooses, `proposedName` proposed. The dialog
    // first opens in proposedFolder(baseFolder), later in the folder last chosen.
    void savePanel(const QString& baseFolder, const QString& proposedName);

    // The folder for saved pictures, made when missing: PictureFolder under the base
    // folder when it is there and writable or can be made there; else under the
    // desktop's pictures folder, else under the home folder; the home folder itself
    // when none of them can be made. Ends with a separator.
    static QString proposedFolder(const QString& baseFolder);

    // The name of that folder, with a trailing separator.
    static const QString PictureFolder;

private:
    void capturePanel();
    void writePicture(const QString& path, const char* format);

    QWidget* window_;
    QWidget* panel_;
    QImage panelPicture_;
    QString lastFolder_; // empty until the dialog was first confirmed
    int lastKind_ = 0;
};
