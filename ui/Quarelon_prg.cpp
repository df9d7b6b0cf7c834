// The program: sets up the application, creates the main window (whose creation loads
// the pictures and enters the nominal-to-colours mode) and runs the event loop until
// the main window closes. No command line is read.
#include "Application.h"
#include "quarelon_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarelon::setUpApplication();
    TForm1 form;
    form.show();
    return app.exec();
}
