// Start-up probe: the program's own start (application set-up, the main window with its
// pictures and first mode, the hidden About window) up to the first shown window; then
// it ends and prints its peak memory. Built a second time with BARE_WINDOW as an empty Qt main
// window of the same size, the yardstick the program is measured against, and with BARE_TEXT as
// that window with one line of text, which pays the font system's start as any text does.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>

#ifndef BARE_WINDOW
#include "AboutUnit.h"
#include "Application.h"
#include "quarelon_unit.h"
#endif

namespace {

long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef BARE_WINDOW
    QMainWindow window;
    window.setFixedSize(632, 390);
#ifdef BARE_TEXT
    new QLabel(QStringLiteral("Результат"), &window);
#endif
#else
    quarelon::setUpApplication();
    TForm1 window;
    TAboutForm about(&window);
    window.setAboutWindow(&about);
#endif
    window.show();
    while (!window.windowHandle()->isExposed())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    app.processEvents(); // the first paint
    std::printf("%ld\n", peakKib());
    return 0;
}
