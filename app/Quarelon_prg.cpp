// SPDX-License-Identifier: GPL-3.0-or-later
// The program: sets up the application, creates the main window (whose creation loads
// the pictures and enters the nominal-to-colours mode), tells it how to make the About
// window on the first F2, and runs the event loop until the main window closes. No
// command line is read.
#include "AboutUnit.h"
#include "Application.h"
#include "quarelon_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarelon::setUpApplication();
    TForm1 form;
    form.setAboutWindowMaker([](QWidget* owner) { return new TAboutForm(owner); });
    form.show();
    return app.exec();
}
