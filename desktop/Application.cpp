// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarelon {

namespace {

// Process-wide Qt settings are made in setUpApplication, which needs the application object to
// exist because the translator is parented to it and installed on it. The font table goes into
// QFont's own substitution list, and faceFont reads it back from there. A font made by faceFont
// before that setup therefore keeps the family it was asked for.
struct FontSubstitute {
    const char* asked;
    const char* given;
};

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
    // The program speaks Russian on any machine, Qt's own dialogs and buttons included.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // The application object owns the translator, since installing does not transfer ownership. If
    // the catalogue fails to load, it is deleted and Qt's own texts stay untranslated.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    for (const FontSubstitute& f : FontSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(f.asked), QString::fromLatin1(f.given));
}

QFont faceFont(const QString& family, int pixels)
{
    // A family without a substitute comes back unchanged: "Courier New" gives "Liberation Mono",
    // while "Arial" stays "Arial".
    QFont font(QFont::substitute(family));
    font.setPixelSize(pixels);
    return font;
}

} // namespace quarelon
