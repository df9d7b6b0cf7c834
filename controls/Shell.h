// The one way out to the desktop: links, mail and documents are handed to the
// desktop's default open action, and modal message boxes are shown, through
// Shell::instance(). Tests install their own Shell, so no test launches anything or
// waits for a box; the outcome of an open is never reported to the user.
#pragma once

#include <QString>

class QWidget;

class Shell {
public:
    virtual ~Shell() = default;

    // A web address ("http://host/"), a "mailto:" link or a local document path.
    virtual void open(const QString& target) = 0;

    enum class Icon { Warning, Error };
    // A modal box with one OK button over the given window; returns when it is closed.
    virtual void message(QWidget* parent, Icon icon, const QString& caption,
                         const QString& text) = 0;

    static Shell& instance();
    // Replaces the shell in use; nullptr brings back the desktop's own.
    static void install(Shell* shell);
};
