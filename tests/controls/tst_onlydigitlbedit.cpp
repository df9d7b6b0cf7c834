// SPDX-License-Identifier: GPL-3.0-or-later
// TOnlyDigitLbEdit: typed key sequences and the text they leave (the full stop of the
// main keyboard and of the keypad among them), the owner's
// notification for passed and swallowed keys, window shortcuts that must get past
// the edit, Number read and write, and the caption label above the edit.
#include "OnlyDigitLbEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QtTest>

namespace {

// Types each character as a key press; letters outside ASCII arrive as Qt delivers
// them from a Russian keyboard layout: an unknown key with its text.
void type(QWidget* widget, const QString& text)
{
    // ASCII goes through keyClick, which finds the matching key for the character. For letters
    // such as "ж" the press and the release are sent by hand with the text attached.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

} // namespace

// Drives the edit with single keys, keys carrying several characters, input method commits and
// shortcuts, then checks the text left. Each typed character passes the edit's filter first and
// then the KeyPress signal, whose QChar& lets the owner see and alter the verdict; a null
// character means swallowed. Text set by setText or paste goes round the filter, which is why
// reading Number has to cope with letters. Most tests make a fresh edit and need no shared state.
class TestOnlyDigitLbEdit : public QObject {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void typedPointIsTheDecimalComma_data();
    void typedPointIsTheDecimalComma();
    void ownerSeesEveryCharacterAsTheFilterLeftIt();
    void ownerMayChangeOrSwallowACharacter();
    void severalCharactersOfOneEvent_data();
    void severalCharactersOfOneEvent();
    void keysThatTypeNothingWorkAsUsual();
    void clipboardShortcutsDoNothingHere();
    void windowShortcutsGetPastTheEdit();
    void readNumber_data();
    void readNumber();
    void writeNumber_data();
    void writeNumber();
    void captionLabelStandsAboveTheEdit();
};

void TestOnlyDigitLbEdit::typing_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret"); // -1: the whole text selected
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("digits") << "" << 0 << "0123456789"
                            << "0123456789";
    QTest::newRow("minus into an empty field") << "" << 0 << "-"
                                               << "-";
    // A minus is taken while the field is empty; the first one already fills it.
    QTest::newRow("second minus swallowed") << "" << 0 << "--"
                                            << "-";
    // The caret before the 5 does not help: what counts is that the field has text.
    QTest::newRow("minus before a digit swallowed") << "5" << 0 << "-"
                                                    << "5";
    // The filter looks at the text as it stands, not at what would be left after the selection is
    // replaced. The comma over a selection below follows the same rule.
    QTest::newRow("minus over a whole selection swallowed") << "5" << -1 << "-"
                                                            << "5";
    // Digits are not checked for their place, so this odd text can be typed.
    QTest::newRow("digit may go before the minus") << "-5" << 0 << "3"
                                                   << "3-5";
    // Step by step: "15" becomes "15,", then "15,5", and the last comma is dropped because the
    // text has one by now.
    QTest::newRow("comma accepted once") << "15" << 2 << ",5,"
                                         << "15,5";
    QTest::newRow("comma over a selection holding one swallowed") << "1,5" << -1 << ","
                                                                  << "1,5";
    QTest::newRow("lone comma") << "" << 0 << ","
                                << ",";
    // The e is refused too, so a number with an exponent cannot be typed.
    QTest::newRow("letters blanks and plus swallowed") << "1" << 1 << "a+ eEжЖё"
                                                       << "1";
    QTest::newRow("digit replaces a selection") << "123" << -1 << "7"
                                                << "7";
}

void TestOnlyDigitLbEdit::typing()
{
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    TOnlyDigitLbEdit edit;
    edit.setText(start);
    // A negative caret stands for a selection of the whole text; other values are positions.
    if (caret < 0)
        edit.selectAll();
    else
        edit.setCursorPosition(caret);
    type(&edit, typed);
    QCOMPARE(edit.text(), result);
}

// Keys as a user presses them: "." is the full stop of the main keyboard, "K" the
// keypad's decimal key (a full stop with the keypad modifier), the others type
// themselves. The owner's notification hears the comma in the point's place.
void TestOnlyDigitLbEdit::typedPointIsTheDecimalComma_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");
    // What the owner's notification hears, one entry for each key, with 0 for a swallowed one.
    QTest::addColumn<QList<ushort>>("seen");

    // clang-format off
    QTest::newRow("4.7 reads 4,7")                     << ""    << "4.7" << "4,7"  << QList<ushort>{'4', ',', '7'};
    // The keypad's key must give the same text and the same notifications as the row above.
    QTest::newRow("keypad: 4.7 reads 4,7")             << ""    << "4K7" << "4,7"  << QList<ushort>{'4', ',', '7'};
    QTest::newRow("point after a comma swallowed")     << "1,5" << "."   << "1,5"  << QList<ushort>{0};
    QTest::newRow("keypad point after a comma")        << "1,5" << "K"   << "1,5"  << QList<ushort>{0};
    // From "1" the point gives "1,", the 5 gives "1,5", and the second point finds a comma and is
    // dropped, heard as 0.
    QTest::newRow("second point swallowed")            << "1"   << ".5." << "1,5"  << QList<ushort>{',', '5', 0};
    QTest::newRow("comma after a point swallowed")     << "1"   << ".,"  << "1,"   << QList<ushort>{',', 0};
    // No digit is needed before the comma: after the minus the point is still turned and kept.
    QTest::newRow("point after a minus")               << ""    << "-.5" << "-,5"  << QList<ushort>{'-', ',', '5'};
    QTest::newRow("keypad point after a minus")        << ""    << "-K5" << "-,5"  << QList<ushort>{'-', ',', '5'};
    QTest::newRow("point into an empty field")         << ""    << "."   << ","    << QList<ushort>{','};
    // clang-format on
}

void TestOnlyDigitLbEdit::typedPointIsTheDecimalComma()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    QFETCH(QList<ushort>, seen);

    TOnlyDigitLbEdit edit;
    edit.setText(start);
    // The keys are to follow the starting text, as the expected results assume.
    edit.setCursorPosition(int(start.size()));
    QList<ushort> heard;
    // The slot takes the character by reference, as the signal passes it; here it just reads and
    // changes nothing.
    connect(&edit, &TOnlyDigitLbEdit::KeyPress, &edit, [&](QChar& key) { heard << key.unicode(); });
    for (const QChar c : keys) {
        // The modifier is the one difference between the two full stops, so both branches must
        // lead to the same comma.
        if (c == QLatin1Char('K'))
            QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
        else
            QTest::keyClick(&edit, c.toLatin1());
    }
    QCOMPARE(edit.text(), result);
    QCOMPARE(heard, seen);
}

void TestOnlyDigitLbEdit::ownerSeesEveryCharacterAsTheFilterLeftIt()
{
    TOnlyDigitLbEdit edit;
    QList<ushort> seen;
    // Runs after the filter, so a refused character is already null here and recorded as 0.
    connect(&edit, &TOnlyDigitLbEdit::KeyPress, &edit, [&](QChar& key) { seen << key.unicode(); });
    // Gives 0, '1', 0: the letter is refused, the digit passes, and the minus comes too late
    // because the field holds "1".
    type(&edit, QStringLiteral("a1-"));
    // Editing keys are heard as control characters: 8 for Backspace, 13 for both Return and Enter.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    // A shortcut with Ctrl is heard as a swallowed character, the closing 0 of the list.
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(seen, (QList<ushort>{0, '1', 0, 8, 13, 13, 0}));
    // Empty because Backspace took away the one digit that got through.
    QCOMPARE(edit.text(), QString());
}

void TestOnlyDigitLbEdit::ownerMayChangeOrSwallowACharacter()
{
    TOnlyDigitLbEdit edit;
    // Writing to the reference decides what is typed: "1537" turns into 2, nothing, 3 and 7, which
    // leaves "237".
    connect(&edit, &TOnlyDigitLbEdit::KeyPress, &edit, [](QChar& key) {
        if (key == QLatin1Char('5'))
            key = QChar();
        else if (key == QLatin1Char('1'))
            key = QLatin1Char('2');
    });
    QSignalSpy enter(&edit, &QLineEdit::returnPressed);
    type(&edit, QStringLiteral("1537"));
    QCOMPARE(edit.text(), QStringLiteral("237"));
    // With an owner listening that leaves the key alone, Return must still reach the line edit and
    // raise its own signal.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(enter.count(), 1);
}

// A key that types several characters (a compose sequence, a character outside the
// basic plane) and an input method's commit: each character is judged in turn, and
// the owner hears of each one.
void TestOnlyDigitLbEdit::severalCharactersOfOneEvent_data()
{
    QTest::addColumn<bool>("inputMethod");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<ushort>>("seen");

    // Keeps each case in one place, since every row is added twice below, once for each way of
    // sending the text.
    struct Row {
        const char* name;
        QString start, sent, result;
        QList<ushort> seen;
    };
    // Two UTF-16 units but one character: its row expects a single 0 before the '8', so the pair
    // is judged as a whole and never split.
    const QString outsideBasicPlane = QString::fromUcs4(U"\U0001F600");
    // clang-format off
    const Row rows[] = {
        {"letter and minus after a digit",   "5", "x-",                    "5",   {0, 0}},
        {"letters, minus and plus into ''",  "",  "ab-+",                  "-",   {0, 0, '-', 0}},
        {"minus then digits",                "",  "-12",                   "-12", {'-', '1', '2'}},
        {"second comma swallowed",           "1", ",5,",                   "1,5", {',', '5', 0}},
        {"outside the basic plane",          "7", outsideBasicPlane + "8", "78",  {0, '8'}},
    };
    // clang-format on
    for (const bool im : {false, true}) {
        // Five rows in two modes give ten tests. Each character is judged against the text its
        // predecessors left: with "ab-+" the field is still empty when the minus comes, so it is
        // kept.
        for (const Row& r : rows)
            QTest::addRow("%s: %s", im ? "input method" : "key text", r.name)
                << im << r.start << r.sent << r.result << r.seen;
    }
}

void TestOnlyDigitLbEdit::severalCharactersOfOneEvent()
{
    QFETCH(bool, inputMethod);
    QFETCH(QString, start);
    QFETCH(QString, sent);
    QFETCH(QString, result);
    QFETCH(QList<ushort>, seen);

    TOnlyDigitLbEdit edit;
    // setText leaves the caret at the end, so what is sent is added after the starting text.
    edit.setText(start);
    QList<ushort> heard;
    connect(&edit, &TOnlyDigitLbEdit::KeyPress, &edit, [&](QChar& key) { heard << key.unicode(); });
    if (inputMethod) {
        // A commit carries finished text and no key press, so it reaches the edit by a separate
        // event and has to be filtered there too.
        QInputMethodEvent commit;
        commit.setCommitString(sent);
        QCoreApplication::sendEvent(&edit, &commit);
    } else {
        // One press holds the whole string as its text; the key code says nothing about the
        // characters.
        QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key_unknown, sent, Qt::NoModifier);
    }
    QCOMPARE(edit.text(), result);
    QCOMPARE(heard, seen);
}

void TestOnlyDigitLbEdit::keysThatTypeNothingWorkAsUsual()
{
    TOnlyDigitLbEdit edit;
    edit.setText(QStringLiteral("12"));
    // Home puts the caret before the 1, Delete removes it, and Right steps over the 2, so the 3
    // typed next lands at the end: "23".
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Right);
    type(&edit, QStringLiteral("3"));
    QCOMPARE(edit.text(), QStringLiteral("23"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("2"));
}

void TestOnlyDigitLbEdit::clipboardShortcutsDoNothingHere()
{
    TOnlyDigitLbEdit edit;
    edit.setText(QStringLiteral("12"));
    // Holds digits on purpose: the filter would let them through, so an unchanged text shows that
    // the shortcut itself is ignored.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("12"));
    // Matters for the paste below as well: with the text selected, "99" would replace the "12"
    // instead of following it.
    QVERIFY(!edit.hasSelectedText());
    edit.paste(); // the edit's own paste command is not filtered
    QCOMPARE(edit.text(), QStringLiteral("1299"));
}

void TestOnlyDigitLbEdit::windowShortcutsGetPastTheEdit()
{
    QWidget window;
    auto* edit = new TOnlyDigitLbEdit(&window);
    edit->setText(QStringLiteral("12"));
    // Both actions use shortcuts that a line edit normally claims for itself while it has the
    // focus. The edit must leave them alone for the window's actions to run.
    auto* selectAll = new QAction(&window);
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    auto* copy = new QAction(&window);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    window.addAction(selectAll);
    window.addAction(copy);
    QSignalSpy selectAllRan(selectAll, &QAction::triggered), copyRan(copy, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    // The keys are sent once the focus has arrived, so that the edit truly stands between them and
    // the window.
    QTRY_VERIFY(edit->hasFocus());

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(selectAllRan.count(), 1);
    QCOMPARE(copyRan.count(), 1);
    // The action ran in place of the edit's own select-all, not along with it.
    QVERIFY(!edit->hasSelectedText());
}

// Reading can change the text: what is not a number gives 0 and is cleared. Empty text and a lone
// comma also give 0 but stay as they are.
void TestOnlyDigitLbEdit::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("whole") << "219" << 219.0f << "219";
    QTest::newRow("comma") << "0,5" << 0.5f << "0,5";
    QTest::newRow("narrowed to single") << "0,1" << 0.1f << "0,1";
    QTest::newRow("empty") << "" << 0.0f << "";
    QTest::newRow("lone minus emptied") << "-" << 0.0f << "";
    QTest::newRow("lone comma stays") << "," << 0.0f << ",";
    // Such text cannot be typed; setText stands in for a paste, which the filter does not see.
    QTest::newRow("pasted letters emptied") << "12abc" << 0.0f << "";
    // The point becomes a comma only when typed. In text set from outside it stays a point and
    // makes the whole text invalid.
    QTest::newRow("point is no separator") << "1.5" << 0.0f << "";
}

void TestOnlyDigitLbEdit::readNumber()
{
    QFETCH(QString, text);
    QFETCH(float, number);
    QFETCH(QString, textAfter);
    TOnlyDigitLbEdit edit;
    edit.setText(text);
    // Must come before the text check, because the call itself does the clearing that the next
    // line looks for.
    QCOMPARE(edit.Number(), number);
    QCOMPARE(edit.text(), textAfter);
}

void TestOnlyDigitLbEdit::writeNumber_data()
{
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("219") << 219.0f << "219";
    QTest::newRow("half") << 0.5f << "0,5";
    // The single nearest to 0.1 is a little larger, and widening it to double makes this visible:
    // 15 significant digits are written, not the short "0,1".
    QTest::newRow("tenth widened from single") << 0.1f << "0,100000001490116";
    // Exactly 0.00000095367431640625, small enough to be written with an exponent, which has no
    // plus sign or leading zeros.
    QTest::newRow("two to the minus twenty") << std::ldexp(1.0f, -20) << "9,5367431640625E-7";
    QTest::newRow("negative") << -3.0f << "-3";
}

void TestOnlyDigitLbEdit::writeNumber()
{
    QFETCH(float, number);
    QFETCH(QString, text);
    TOnlyDigitLbEdit edit;
    edit.setNumber(number);
    QCOMPARE(edit.text(), text);
    // Reading goes back through the text, so this shows that the digits written are enough to
    // recover the number, with the exponent form included.
    QCOMPARE(edit.property("Number").toFloat(), number);
}

void TestOnlyDigitLbEdit::captionLabelStandsAboveTheEdit()
{
    QWidget window;
    auto* edit = new TOnlyDigitLbEdit(&window);
    edit->setGeometry(32, 24, 145, 21);
    // Set by name as a property, before the window is shown; the label must pick up the text from
    // there.
    edit->setProperty("editLabelText", QStringLiteral("Номинал"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel* label = edit->EditLabel();
    QCOMPARE(label->text(), QStringLiteral("Номинал"));
    // The label is the edit's sibling, not its child: it lies outside the edit's own area and
    // would be clipped there.
    QCOMPARE(label->parentWidget(), &window);
    QVERIFY(label->isVisible());
    QCOMPARE(label->x(), 32);
    // bottom() is the last row inside the rectangle, so one is added to get the edge. With a gap
    // of 3 the label's last row is 20 and the edit starts at 24.
    QCOMPARE(label->geometry().bottom() + 1 + 3, 24);
    // The label has to follow without a call of its own: its last row moves to 56, keeping the
    // same gap above 60.
    edit->move(50, 60);
    QCOMPARE(label->geometry().bottom() + 1 + 3, 60);
}

// Widgets, the clipboard and the focus need a full application object, which this macro creates
// before the tests run.
QTEST_MAIN(TestOnlyDigitLbEdit)
#include "tst_onlydigitlbedit.moc"
