// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the start-up benchmark: an empty Qt main window of the program's
// size, and (BARE_TEXT) the same window with one line of text, which pays the font
// system's start as any text does. Each runs until it is ended.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setFixedSize(632, 387);
#ifdef BARE_TEXT
    new QLabel(QStringLiteral("Результат"), &window);
#endif
    window.show();
    return app.exec();
}
