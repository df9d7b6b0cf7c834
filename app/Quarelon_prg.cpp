// The program: sets up the application, creates the main window (whose creation loads
// the pictures and enters the nominal-to-colours mode) and the hidden About window, and
// runs the event loop until the main window closes. No command line is read.
#include "AboutUnit.h"
#include "Application.h"
#include "quarelon_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarelon::setUpApplication();
    TForm1 form;
    TAboutForm about(&form);
    form.setAboutWindow(&about);
    form.show();
    return app.exec();
}
