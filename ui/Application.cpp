/*
 * Sets process-wide Qt state: the application name, the window icon and fallbacks for font
 * families asked for by name. One call to the setup function covers windows that set no icon of
 * their own.
 */
#include "Application.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>

namespace quarelon {

namespace {

struct FontSubstitute {
    const char* asked;
    const char* given;
};

// Qt tries the asked family first and turns to the substitute where it is not found, so an
// installed original still wins.
constexpr FontSubstitute FontSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},        {"Times New Roman", "Liberation Serif"},
    {"Times New Roman CYR", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
    {"Bookman Old Style", "URW Bookman"},
};

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Кварелон");
}

void setUpApplication()
{
    QCoreApplication::setApplicationName(applicationTitle());
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/quarelon.png")));
    for (const FontSubstitute& f : FontSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(f.asked), QString::fromLatin1(f.given));
}

} // namespace quarelon
