// SPDX-License-Identifier: GPL-3.0-or-later
// The one way out to the desktop: links, mail and documents are handed to the
// desktop's default open action; modal boxes, modal windows and the save dialog are
// shown; pictures go to the clipboard, all through Shell::instance(). Tests install
// their own Shell, so no test launches anything or waits for a window; the outcome
// of an open is never reported to the user.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QImage;
class QWidget;

class Shell {
public:
    virtual ~Shell() = default;

    // A web address ("http://host/"), a bare host name, a "mailto:" link or a local
    // document path.
    virtual void open(const QString& target) = 0;

    enum class Icon { Warning, Error };
    // A modal box with one OK button over the given window; returns when it is closed.
    virtual void message(QWidget* parent, Icon icon, const QString& caption,
                         const QString& text) = 0;

    // Shows the window modally and returns its result.
    virtual int showModal(QDialog& dialog) = 0;

    // What the user chose in the save dialog: the path (empty when cancelled) and the
    // index of the kind of file.
    struct SaveChoice {
        QString path;
        int filter = 0;
    };
    // A save dialog for the kinds of file in `filters` ("Bitmaps (*.bmp)"), the first
    // chosen at the start, opened in `folder` with `fileName` proposed, with no question
    // before replacing a file; a name typed without a suffix gets the chosen kind's.
    virtual SaveChoice saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                                    const QStringList& filters) = 0;

    // Puts a copy of the picture, or of the text, on the clipboard; false when the
    // clipboard did not take it.
    virtual bool copyImage(const QImage& image) = 0;
    virtual bool copyText(const QString& text) = 0;

    static Shell& instance();
    // Replaces the shell in use; nullptr brings back the desktop's own.
    static void install(Shell* shell);
};
