// The one way out to the desktop: links, mail and documents are handed to the
// desktop's default open action through Shell::instance(). Tests install their own
// Shell, so no test launches anything; the outcome is never reported to the user.
#pragma once

#include <QString>

class Shell {
public:
    virtual ~Shell() = default;

    // A web address ("http://host/"), a "mailto:" link or a local document path.
    virtual void open(const QString& target) = 0;

    static Shell& instance();
    // Replaces the shell in use; nullptr brings back the desktop's own.
    static void install(Shell* shell);
};
