// SPDX-License-Identifier: GPL-3.0-or-later
// The one way out to the desktop: links, mail and documents are handed to the
// desktop's default open action; modal boxes, modal windows and the save dialog are
// shown; pictures and texts go to the clipboard and pictures come from it, all through
// Shell::instance(). Tests
// install their own Shell, so no test launches anything or waits for a window. Below
// the class, what the program says when something does not open.
#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QImage;
class QWidget;

class Shell {
public:
    virtual ~Shell() = default;

    // Opens a web address ("http://host/"), a bare host name, a "mailto:" link or a local
    // document path with the desktop's program for it; false when nothing opens it (no
    // such document, or no program on the desktop for its type or address).
    virtual bool open(const QString& target) = 0;

    enum class Icon { Warning, Error };
    // A modal box with one OK button over the given window; returns when it is closed.
    virtual void message(QWidget* parent, Icon icon, const QString& caption,
                         const QString& text) = 0;

    // Shows the window modally and returns its result.
    virtual int showModal(QDialog& dialog) = 0;

    // What the save dialog is asked: the kinds of file ("Bitmaps (*.bmp)"), the one
    // chosen at the start, the folder it opens in and the name it proposes.
    struct SaveRequest {
        QString folder;
        QString fileName;
        QStringList filters;
        int filter = 0;
    };
    // What the user chose: the path (empty when cancelled) and the index of the kind.
    struct SaveChoice {
        QString path;
        int filter = 0;
    };
    // A save dialog. A name typed without a suffix gets the chosen kind's; choosing a
    // file that exists asks before replacing it, and "No" returns to the dialog.
    virtual SaveChoice saveFileName(QWidget* parent, const SaveRequest& request) = 0;

    // An open dialog for one existing file of the kinds in `filters`, opened in `folder`;
    // the path chosen, empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& folder,
                                 const QStringList& filters) = 0;

    // Puts a copy of the picture, or of the text, on the clipboard; false when the
    // clipboard did not take it.
    virtual bool copyImage(const QImage& image) = 0;
    virtual bool copyText(const QString& text) = 0;

    // The picture the clipboard holds; a null image when it holds none.
    virtual QImage clipboardImage() = 0;
    virtual bool clipboardHasImage() = 0;

    static Shell& instance();
    // Replaces the shell in use; nullptr brings back the desktop's own.
    static void install(Shell* shell);
};

namespace quarelon {

// The warning box, over `parent`, that says `shown` did not open and why; without a
// reason, that the system has no program for its type.
void sayNotOpened(QWidget* parent, const QString& shown, const QString& reason = QString());

// Opens the target through the shell; when nothing opens it, says so. True when it opened.
bool openOrSay(QWidget* parent, const QString& target);

} // namespace quarelon
