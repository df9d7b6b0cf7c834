// SPDX-License-Identifier: GPL-3.0-or-later
// TIReference: its look, the hint and the launched link for web and mail addresses
// at the 64-character edges, the box when nothing opens the link, and the hover colours
// under real mouse events.
#include "IReference.h"
#include "RecordingShell.h"

#include <QSignalSpy>
#include <QtTest>

// Checks a clickable address label from the outside: an address is set, the label is clicked or
// hovered, and its hint, caption, colour and launched link are read back. A RecordingShell made in
// the test notes the links and message boxes instead of the desktop; it is not passed to the
// label, so creating it before the click is all the set-up there is. The address feeds three texts
// with different rules: the caption, the hint and the link.
class TestIReference : public QObject {
    Q_OBJECT

private slots:
    void constructionLook();
    void hintAndLink_data();
    void hintAndLink();
    void longAddressIsCutButFillsAnEmptyCaption();
    void captionSetBeforeTheAddressStays();
    void mailTestRecordsLengthAndPosition();
    void clickHandsTheLinkToTheShellThenNotifies();
    void linkThatNothingOpensSaysSo_data();
    void linkThatNothingOpensSaysSo();
    void hoverTurnsRedAndLeavingTurnsBlue();
};

void TestIReference::constructionLook()
{
    TIReference label;
    QCOMPARE(label.font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(label.font().pointSize(), 10);
    QVERIFY(label.font().underline());
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label.hasMouseTracking());
    QVERIFY(label.text().isEmpty());
    QVERIFY(label.toolTip().isEmpty());
}

// The link holds at most 64 characters, prefix included, while the hint shows the stored address
// whole. A mail hint also has a blank after "mailto:" that the link lacks.
void TestIReference::hintAndLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("link");

    const QString web56(56, QLatin1Char('w')), web57(57, QLatin1Char('w'));
    const QString web60(60, QLatin1Char('w'));
    // "@ex.ru" is 6 characters, so these addresses are 57 and 58 long. With the 7 of "mailto:"
    // they make 64 and 65, on either side of the limit.
    const QString mail57 = QString(51, QLatin1Char('m')) + QStringLiteral("@ex.ru");
    const QString mail58 = QString(52, QLatin1Char('m')) + QStringLiteral("@ex.ru");

    QTest::newRow("web") << "radio.ru"
                         << "http://radio.ru/"
                         << "http://radio.ru/";
    QTest::newRow("mail") << "team@radio.ru"
                          << "mailto: team@radio.ru"
                          << "mailto:team@radio.ru";
    // An @ in any place decides for mail, even in the path of what looks like a web address.
    QTest::newRow("at anywhere makes it mail") << "www.site.ru/@x"
                                               << "mailto: www.site.ru/@x"
                                               << "mailto:www.site.ru/@x";
    // An empty address is not refused: the prefix and the slash are still put together and
    // launched.
    QTest::newRow("empty") << ""
                           << "http:///"
                           << "http:///";
    QTest::newRow("web of 56 keeps its slash") << web56 << "http://" + web56 + "/"
                                               << "http://" + web56 + "/";
    QTest::newRow("web of 57 loses its slash") << web57 << "http://" + web57 + "/"
                                               << "http://" + web57;
    // The hint here is 7 + 60 + 1 = 68 characters long and stays whole; the link keeps the first
    // 57 of the address.
    QTest::newRow("web of 60 loses its tail") << web60 << "http://" + web60 + "/"
                                              << "http://" + web60.left(57);
    QTest::newRow("mail of 57 launches whole")
        << mail57 << "mailto: " + mail57 << "mailto:" + mail57;
    QTest::newRow("mail of 58 loses its last character")
        << mail58 << "mailto: " + mail58 << "mailto:" + mail58.left(57);
}

void TestIReference::hintAndLink()
{
    QFETCH(QString, address);
    QFETCH(QString, hint);
    QFETCH(QString, link);
    RecordingShell shell;
    TIReference label;
    // The click goes to the middle of the widget, so the label is given a definite size first.
    label.resize(100, 20);
    label.setAddres(address);
    QCOMPARE(label.toolTip(), hint);
    QTest::mouseClick(&label, Qt::LeftButton);
    // Comparing the whole list also proves that one click launches one link.
    QCOMPARE(shell.opened, QStringList{link});
}

void TestIReference::longAddressIsCutButFillsAnEmptyCaption()
{
    TIReference label;
    const QString seventy(70, QLatin1Char('a'));
    label.setAddres(seventy);
    // The stored address is cut to 64 characters, but the caption takes the text as it was passed,
    // all 70. The hint is built from the cut address.
    QCOMPARE(label.Addres(), seventy.left(64));
    QCOMPARE(label.text(), seventy);
    QCOMPARE(label.toolTip(), "http://" + seventy.left(64) + "/");
}

void TestIReference::captionSetBeforeTheAddressStays()
{
    TIReference label;
    // A caption that is not empty survives setAddres, whereas a hint set earlier is replaced each
    // time.
    label.setText(QStringLiteral("Старый добрый"));
    label.setToolTip(QStringLiteral("old hint"));
    label.setAddres(QStringLiteral("radio.ru"));
    QCOMPARE(label.text(), QStringLiteral("Старый добрый"));
    QCOMPARE(label.toolTip(), QStringLiteral("http://radio.ru/"));
    label.setAddres(QStringLiteral("a@b"));
    QCOMPARE(label.toolTip(), QStringLiteral("mailto: a@b"));
}

void TestIReference::mailTestRecordsLengthAndPosition()
{
    TIReference label;
    // The test has a side effect: every call overwrites the recorded length and position, so they
    // describe the last text tested and not the label's address.
    QVERIFY(label.IsMailAddres(QStringLiteral("ab@cd")));
    QCOMPARE(label.addresLen(), 5);
    // Counted from one: the @ of "ab@cd" has index 2 and is reported as 3. That leaves 0 free to
    // mean that there is none.
    QCOMPARE(label.atPos(), 3);
    QVERIFY(!label.IsMailAddres(QStringLiteral("abc")));
    QCOMPARE(label.addresLen(), 3);
    QCOMPARE(label.atPos(), 0);
}

void TestIReference::clickHandsTheLinkToTheShellThenNotifies()
{
    RecordingShell shell;
    TIReference label;
    label.resize(100, 20);
    label.setAddres(QStringLiteral("radio.ru"));
    QStringList order;
    // Notes what the shell had already received when the signal came. Had the label notified
    // first, the text after "clicked after " would be empty.
    connect(&label, &TIReference::clicked, &label, [&] {
        order << QStringLiteral("clicked after ") + shell.opened.join(QLatin1Char(','));
    });
    QTest::mouseClick(&label, Qt::LeftButton);
    QCOMPARE(order, QStringList{QStringLiteral("clicked after http://radio.ru/")});
    // Taken after the left click, so that the comparison below shows the right click alone leaving
    // the colour as it was.
    const QColor before = label.palette().color(QPalette::WindowText);
    QTest::mouseClick(&label, Qt::RightButton);
    QCOMPARE(shell.opened.size(), 1); // only the left button clicks
    QCOMPARE(label.palette().color(QPalette::WindowText), before);
}

// Whether web or mail, a link the desktop has no program for gives the warning box
// over the label's window, naming the link; the label still notifies.
void TestIReference::linkThatNothingOpensSaysSo_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("link");
    QTest::newRow("web") << "radio.ru"
                         << "http://radio.ru/";
    QTest::newRow("mail") << "team@radio.ru"
                          << "mailto:team@radio.ru";
}

void TestIReference::linkThatNothingOpensSaysSo()
{
    QFETCH(QString, address);
    QFETCH(QString, link);
    RecordingShell shell;
    // Links listed here are refused by the shell, though it still records them as asked for.
    shell.cannotOpen << link;
    TIReference label;
    label.resize(100, 20);
    label.setAddres(address);
    // Must be connected before the click, or the notification would go uncounted.
    QSignalSpy clicked(&label, &TIReference::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);

    QCOMPARE(shell.opened, QStringList({link}));
    QCOMPARE(shell.messages.size(), 1);
    QCOMPARE(shell.messages[0].icon, Shell::Icon::Warning);
    QCOMPARE(
        shell.messages[0].text,
        QStringLiteral("Не удалось открыть «%1»: в системе нет программы для этого типа файлов.")
            .arg(link));
    // A failed launch does not hold back the signal: owners hear of the click either way.
    QCOMPARE(clicked.count(), 1);
}

void TestIReference::hoverTurnsRedAndLeavingTurnsBlue()
{
    QWidget window;
    window.resize(300, 100);
    auto* label = new TIReference(&window);
    label->setGeometry(10, 10, 100, 20);
    // Neither of the hover colours, so each change below must come from the label itself. It also
    // shows that leaving sets blue and does not bring back the colour from before.
    QPalette green = label->palette();
    green.setColor(QPalette::WindowText, Qt::green); // a description's own colour
    label->setPalette(green);
    // A neutral area beside the label: it covers x from 150 to 249 and y from 10 to 59, so the
    // point (200, 30) used below lies inside it.
    auto* other = new QWidget(&window);
    other->setGeometry(150, 10, 100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The pointer is first parked off the label, so that the next move really enters it wherever
    // the pointer was before.
    QTest::mouseMove(&window, QPoint(200, 30));
    QTest::mouseMove(label, QPoint(5, 5));
    // Waits with a retry because the enter event may arrive later, through the event loop.
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Moving about inside the label must not end the hover.
    QTest::mouseMove(label, QPoint(50, 8));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseMove(&window, QPoint(200, 30));
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

QTEST_MAIN(TestIReference)
#include "tst_ireference.moc"
