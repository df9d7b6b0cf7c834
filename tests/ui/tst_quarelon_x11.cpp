// SPDX-License-Identifier: GPL-3.0-or-later
// The window copy on a real X screen, where it reads the screen's pixels: chosen with
// the mouse from the "Файл" menu, it shows the window as it stands, without the
// drop-down menu that was open over it a moment before, the same picture as the
// shortcut gives. And what the window asks of the window manager: no maximise button
// nor action, and one size only.
#include "Application.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

class TestQuarelonOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowCopyFromTheMenuShowsNoMenu();
    void windowManagerIsAskedForNoMaximise();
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

// The window's properties as xprop reads them from the X server.
static QString windowProperty(const QWidget& window, const char* name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QString::fromLatin1(name)});
    if (!xprop.waitForFinished(5000))
        return {};
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}

void TestQuarelonOnScreen::windowManagerIsAskedForNoMaximise()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs xprop");
    RecordingShell shell;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // _MOTIF_WM_HINTS: flags, functions, decorations, ... Neither "all" (bit 0) nor
    // maximise (functions bit 4, decorations bit 6) is asked for.
    const QString motif = windowProperty(form, "_MOTIF_WM_HINTS");
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\w+), (\\w+), (\\w+)")).match(motif);
    QVERIFY2(m.hasMatch(), qPrintable(motif));
    const uint functions = m.captured(2).toUInt(nullptr, 0);
    const uint decorations = m.captured(3).toUInt(nullptr, 0);
    QCOMPARE(functions & (1u | 16u), 0u);
    QCOMPARE(decorations & (1u | 64u), 0u);
    QVERIFY(functions & 8u); // minimise stays

    // WM_NORMAL_HINTS: the smallest and the largest size are the same.
    const QString hints = windowProperty(form, "WM_NORMAL_HINTS");
    const auto size = [&hints](const char* which) {
        return QRegularExpression(QStringLiteral("program specified %1 size: (\\d+ by \\d+)")
                                      .arg(QLatin1String(which)))
            .match(hints)
            .captured(1);
    };
    QVERIFY2(!size("minimum").isEmpty(), qPrintable(hints));
    QCOMPARE(size("maximum"), size("minimum"));
}

QTEST_MAIN(TestQuarelonOnScreen)
#include "tst_quarelon_x11.moc"
