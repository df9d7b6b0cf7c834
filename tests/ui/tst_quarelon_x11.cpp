// SPDX-License-Identifier: GPL-3.0-or-later
// The window copy on a real X screen, where it reads the screen's pixels: chosen with
// the mouse from the "Файл" menu, it shows the window as it stands, without the
// drop-down menu that was open over it a moment before, the same picture as the
// shortcut gives.
#include "Application.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

class TestQuarelonOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowCopyFromTheMenuShowsNoMenu();
};

void TestQuarelonOnScreen::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X screen");
    quarelon::setUpApplication();
}

void TestQuarelonOnScreen::windowCopyFromTheMenuShowsNoMenu()
{
    RecordingShell shell;
    TForm1 form;
    form.timer()->stop(); // the marquee stands still between the two copies
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus(); // no caret or focus frame that blinks or moves with the menu
    QTest::qWait(100);

    auto* copyWindow = windowChild<QAction>(form, "N6");
    copyWindow->trigger(); // as its shortcut runs it, with no menu open
    const QImage byShortcut = shell.clipboard;
    QCOMPARE(byShortcut.size(), form.frameGeometry().size());

    auto* fileMenu = windowChild<QMenu>(form, "N5");
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(fileMenu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    QTest::qWait(100); // the menu is drawn on the screen, over the window
    shell.clipboard = QImage();
    QTest::mouseClick(fileMenu, Qt::LeftButton, {}, fileMenu->actionGeometry(copyWindow).center());

    QVERIFY(!fileMenu->isVisible());
    QCOMPARE(shell.clipboard, byShortcut);
}

QTEST_MAIN(TestQuarelonOnScreen)
#include "tst_quarelon_x11.moc"
