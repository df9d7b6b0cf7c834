// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutForm: its looks and texts, the heart cursor, the dedication line's two looks
// under the pointer, closing with the result OK, and the mail link of the author line.
#include "AboutUnit.h"
#include "Application.h"
#include "IReference.h"
#include "RecordingShell.h"

#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

// Checks the about form from outside, through its child widgets, palette, geometry and dialog
// result. Qt Test runs initTestCase first, so the application is set up before a form exists, then
// calls the other slots one by one. Each test builds its own form, so no state passes between
// them. Pointer and keyboard input is simulated, and the mail link's target is read back from a
// recording shell.
class TestAboutUnit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarelon::setUpApplication(); }
    void looksAndTexts();
    void heartCursor();
    void dedicationLooks();
    void closingHidesWithOk();
    void authorLineIsAMailLink();

private:
    // Looks labels up by object name, so the names used in these tests must stay in step with
    // those set in the form; findChild gives null for a name that no label bears.
    static QLabel* label(TAboutForm& form, const char* name)
    {
        return form.findChild<QLabel*>(QString::fromLatin1(name));
    }
};

void TestAboutUnit::looksAndTexts()
{
    TAboutForm form;
    QVERIFY(!form.isVisible()); // created hidden
    QCOMPARE(form.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(form.size(), QSize(353, 483));
    // Equal limits mean the window cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

    // The length, in UTF-16 units, catches an edit further on in the notice, which the check of
    // its opening words would miss.
    QCOMPARE(TAboutForm::TestNotice.size(), 186);
    QCOMPARE(label(form, "Label4")->text(), TAboutForm::TestNotice);
    QVERIFY(TAboutForm::TestNotice.startsWith(
        QStringLiteral("Данная версия программы является ТЕСТОВОЙ.")));
    QCOMPARE(label(form, "Label2")->text(), QStringLiteral("Кварелон"));
    // The trailing space is part of the expected text.
    QCOMPARE(label(form, "Label3")->text(), QStringLiteral("Версия 3.0_TEST "));
    QCOMPARE(label(form, "Label1")->text(), QStringLiteral("Благодарности:"));
    for (const char* name : {"Label5", "Label6", "Label7", "Label8"})
        QVERIFY2(!label(form, name)->text().isEmpty(), name);

    // QFontInfo reports the font actually matched, not the one asked for, so this also needs
    // Liberation Serif to be available when the test runs.
    QCOMPARE(QFontInfo(label(form, "Label2")->font()).family(), QStringLiteral("Liberation Serif"));
    QVERIFY(label(form, "Label2")->font().bold() && label(form, "Label2")->font().italic());
    QCOMPARE(label(form, "Label4")->font().pixelSize(), 16);

    auto* credits = form.findChild<TIReference*>(QStringLiteral("IReference1"));
    QCOMPARE(credits->text(), credits->Addres()); // the host name is its own caption
    QCOMPARE(credits->toolTip(), QStringLiteral("http://") + credits->Addres() + QLatin1Char('/'));
    QCOMPARE(credits->geometry(), QRect(88, 168, 169, 19));
}

void TestAboutUnit::heartCursor()
{
    TAboutForm form;
    const QCursor cursor = label(form, "Label8")->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(0, 0));
    const QImage heart = cursor.pixmap().toImage();
    QCOMPARE(heart.size(), QSize(32, 32));
    // Gathers the distinct ARGB values: exactly transparent, opaque black and opaque white may
    // occur, so a single smoothed edge pixel would add a fourth and fail.
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours << heart.pixel(x, y);
    QCOMPARE(colours, QSet<QRgb>({0x00000000u, 0xff000000u, 0xffffffffu}));
    QCOMPARE(heart.pixel(0, 0), 0x00000000u);   // transparent around it
    QCOMPARE(heart.pixel(15, 15), 0xffffffffu); // white inside
}

void TestAboutUnit::dedicationLooks()
{
    TAboutForm form;
    QLabel* line = label(form, "Label8");
    QCOMPARE(line->x(), 120);
    QCOMPARE(line->font().pointSize(), 6);
    // Measured rather than written as a number, since the width depends on the font; it is
    // compared again after the pointer leaves.
    const int restWidth = line->width();

    // The second pass would show a shift that adds up: x must still be 100, not 80.
    for (int i = 0; i < 2; ++i) { // every movement gives the same look
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), line->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // Delivered straight to the label, so neither a shown form nor a real pointer is needed.
        QApplication::sendEvent(line, &move);
        QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(line->font().pointSize(), 10);
        QCOMPARE(line->x(), 100);
        QVERIFY(line->width() > restWidth); // it grows to the right
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(line, &leave);
    QCOMPARE(line->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(line->font().pointSize(), 6);
    QCOMPARE(line->x(), 120);
    QCOMPARE(line->width(), restWidth);
}

void TestAboutUnit::closingHidesWithOk()
{
    QWidget owner;
    TAboutForm form(&owner);
    // The second round checks that a closed form can be shown again and closes the same way.
    for (int i = 0; i < 2; ++i) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Sets the opposite result first, so the Accepted found below must come from closing and
        // not from an earlier round.
        form.setResult(QDialog::Rejected);
        form.close();
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(label(form, "Label4")->text(), TAboutForm::TestNotice);
    }
    form.show();
    // QDialog by itself answers Escape with Rejected, so this checks that the form turns that way
    // out into OK as well.
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void TestAboutUnit::authorLineIsAMailLink()
{
    // Has to exist before the click, as the opened address is read from its list.
    RecordingShell shell;
    TAboutForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* author = form.findChild<TIReference*>(QStringLiteral("IReference2"));
    QVERIFY(author->toolTip().startsWith(QStringLiteral("mailto: ")));
    QTest::mouseClick(author, Qt::LeftButton, {}, QPoint(5, 5));
    // The tooltip has a space after the colon, the opened address none. Comparing the whole list
    // also proves that one click opens exactly one address.
    QCOMPARE(shell.opened, QStringList({QStringLiteral("mailto:") + author->Addres()}));
}

// Supplies main with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestAboutUnit)
#include "tst_aboutunit.moc"
