// SPDX-License-Identifier: GPL-3.0-or-later
// The reading help on the live window: the info line's life (empty at start, after a
// reset and for an incomplete set; following conversions, band choices and layout
// changes), the band names after a layout change, and the result copied as text through
// the desktop seam, with its menu item and shortcut live only for a complete set.
#include "Application.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>

// Drives a real TForm1 by its widgets' object names and reads the outcome back from labels, tool
// tips and the recorded clipboard. Each test gets a new RecordingShell and window from init;
// enterNominal and choose then act as the user would, and info and hint read what the window made
// of it. The expected texts are worked out from the resistor colour code, so a changed wording or
// rounding shows here.
class TestQuarelonReading : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarelon::setUpApplication(); }
    void init();
    void cleanup();

    void infoLineLooksAndIsEmptyAtStart();
    void infoLineFollowsConversions();
    void infoLineFollowsBandChoices();
    void hintsFollowTheLayout();
    void resultCopiedAsText();
    void copyAsTextOnlyForACompleteSet();
    void failingClipboardForText();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    QString info() const { return get<QLabel>("Label18")->text(); }
    QString hint(int k) const
    {
        // The temporary string behind qPrintable lives until the whole expression ends, so the
        // name stays valid during the lookup.
        return get<QWidget>(qPrintable(QStringLiteral("clLine%1").arg(k)))->toolTip();
    }
    void enterNominal(const QString& nominal, const QString& tolerance);
    void choose(const char* list, const QString& item);

    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
};

void TestQuarelonReading::init()
{
    // The shell comes before the form and goes after it, so it is there for the window's whole
    // life.
    shell = std::make_unique<RecordingShell>();
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    // Shortcuts and focus need an active window; a failure here makes Qt Test skip the test
    // function.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestQuarelonReading::cleanup()
{
    form.reset();
    shell.reset();
}

void TestQuarelonReading::choose(const char* list, const QString& item)
{
    chooseItem(*form, list, item);
}

void TestQuarelonReading::enterNominal(const QString& nominal, const QString& tolerance)
{
    // The tolerance choice converts whatever the field still holds; Enter below converts the new
    // nominal with both settings in place.
    choose("cbTolerance", tolerance);
    auto* ed1 = get<QLineEdit>("ed1");
    ed1->clear();
    QTest::keyClicks(ed1, nominal);
    QTest::keyClick(ed1, Qt::Key_Return);
}

void TestQuarelonReading::infoLineLooksAndIsEmptyAtStart()
{
    auto* line = get<QLabel>("Label18");
    // The line is empty although ed1 already holds 219, because nothing has been converted yet.
    QCOMPARE(line->text(), QString());
    QCOMPARE(line->geometry(), QRect(8, 268, 616, 17));
    QCOMPARE(line->font().pixelSize(), 11);
    QCOMPARE(line->font().family().toLower(),
             QStringLiteral("liberation sans")); // the window's face
    // Tests one bit, since the alignment may also carry a vertical flag.
    QVERIFY(line->alignment() & Qt::AlignLeft);
    QCOMPARE(line->foregroundRole(), QPalette::WindowText);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(hint(k), QString());
}

void TestQuarelonReading::infoLineFollowsConversions()
{
    enterNominal(QStringLiteral("4,7"), QStringLiteral("1"));
    choose("cbrz", QStringLiteral("кОм"));
    // 4,7 is shown as the series value 4,64; 1 % of it is 0,0464, which gives 4,5936 and 4,6864.
    QCOMPARE(info(), QStringLiteral("Пределы: 4,5936–4,6864 кОм · Код: 4K64F"));
    enterNominal(QStringLiteral("10"), QStringLiteral("1"));
    // 10 kΩ is brown, black, black, red, brown. Read backwards that is 1, 2, 0, ×1, ±1%, hence 120
    // Ω.
    QCOMPARE(info(),
             QStringLiteral("Пределы: 9,9–10,1 кОм · Код: 10KF · С другого конца: 120 Ом ±1%"));
    enterNominal(QStringLiteral("220"), QStringLiteral("10"));
    choose("cbrz", QStringLiteral("Ом"));
    QCOMPARE(info(), QStringLiteral("Пределы: 198–242 Ом · Код: 220RK"));
    enterNominal(QStringLiteral("0,5"), QStringLiteral("10")); // refused: the line stays
    QCOMPARE(info(), QStringLiteral("Пределы: 198–242 Ом · Код: 220RK"));
    // ResPic starts marked, so the first trigger only clears the mark and the second one runs the
    // entry steps.
    get<QAction>("ResPic")->trigger(); // the entry steps empty the caption
    get<QAction>("ResPic")->trigger();
    QCOMPARE(get<QLabel>("Label10")->text(), QString());
    QCOMPARE(info(), QString());
}

void TestQuarelonReading::infoLineFollowsBandChoices()
{
    get<QAction>("N11")->trigger();
    get<QRadioButton>("rb2")->click();
    const char* lists[] = {"cb1", "cb2", "cb3", "cb4", "cb5"};
    const QStringList colours = {"Коричневый", "Чёрный", "Серый", "Коричневый", "Коричневый"};
    for (int k = 0; k < 5; ++k) {
        // Checked before each choice, so it covers sets of zero to four chosen bands out of five.
        QCOMPARE(info(), QString()); // incomplete until the last band
        choose(lists[k], colours[k]);
    }
    QCOMPARE(get<QLabel>("Label10")->text(), QStringLiteral("1,08 кОм ±1%"));
    // Brown, black, grey, brown, brown is 108 × 10. Backwards the digits are 1, 1, 8 with black as
    // ×1, which gives 118 Ω.
    QCOMPARE(info(), QStringLiteral("Пределы: 1,0692–1,0908 кОм · Код: 1K08F · "
                                    "Вероятно, с другого конца: 118 Ом ±1%"));
    get<QRadioButton>("rb3")->click(); // a reset: every list without choice
    QCOMPARE(info(), QString());
}

void TestQuarelonReading::hintsFollowTheLayout()
{
    enterNominal(QStringLiteral("4,7"), QStringLiteral("1"));
    choose("cbrz", QStringLiteral("кОм")); // yellow, blue, yellow, brown, brown
    // 4,64 kΩ is 464 × 10, so yellow is the digit 4 twice and the two browns differ in meaning by
    // place.
    QCOMPARE(hint(1), QStringLiteral("Полоса 1: Жёлтый — цифра 4"));
    QCOMPARE(hint(3), QStringLiteral("Полоса 3: Жёлтый — цифра 4"));
    QCOMPARE(hint(4), QStringLiteral("Полоса 4: Коричневый — множитель ×10"));
    QCOMPARE(hint(5), QStringLiteral("Полоса 5: Коричневый — допуск ±1%"));
    QCOMPARE(hint(6), QString());
    QCOMPARE(get<QWidget>("clLine4")->accessibleName(), hint(4));

    // The first switch to the colours keeps the bands but reads them in four bands.
    get<QAction>("N11")->trigger();
    // The same yellow that was the digit 4 is now the multiplier 10^4, since the third of four
    // bands is the multiplier.
    QCOMPARE(hint(3), QStringLiteral("Полоса 3: Жёлтый — множитель ×10 000"));
    QCOMPARE(hint(4), QStringLiteral("Полоса 4: Коричневый — допуск ±1%"));
    get<QRadioButton>("rb2")->click();
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(hint(k), QString());
    // A hint needs just its own band, not a complete set.
    choose("cb1", QStringLiteral("Красный"));
    QCOMPARE(hint(1), QStringLiteral("Полоса 1: Красный — цифра 2"));
}

void TestQuarelonReading::resultCopiedAsText()
{
    enterNominal(QStringLiteral("4,7"), QStringLiteral("1"));
    choose("cbrz", QStringLiteral("кОм"));
    auto* ed1 = get<QLineEdit>("ed1");
    // The focus is in the text field, which has copy keys of its own; the shortcut must still
    // reach the menu item.
    ed1->setFocus();
    QTest::keyClick(ed1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(shell->clipboardText,
             QStringLiteral("4,64 кОм 1 %: жёлтый, голубой, жёлтый, коричневый, коричневый; "
                            "Пределы: 4,5936–4,6864 кОм · Код: 4K64F"));
    QCOMPARE(ed1->text(), QStringLiteral("4,7"));
}

void TestQuarelonReading::copyAsTextOnlyForACompleteSet()
{
    auto* item = get<QAction>("N12");
    QCOMPARE(item->text(), QStringLiteral("Копировать результат текстом"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QVERIFY(!item->isEnabled());
    auto* ed1 = get<QLineEdit>("ed1");
    ed1->setFocus();
    QTest::keyClick(ed1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The shell is new for this test, so an empty text means the disabled item's shortcut copied
    // nothing.
    QCOMPARE(shell->clipboardText, QString());

    get<QAction>("N11")->trigger();
    choose("cb1", QStringLiteral("Красный"));
    QVERIFY(!item->isEnabled());
    choose("cb2", QStringLiteral("Красный"));
    choose("cb3", QStringLiteral("Коричневый"));
    choose("cb4", QStringLiteral("Золотистый"));
    QVERIFY(item->isEnabled());
    item->trigger();
    // 22 × 10 is 220 Ω, and 5% of it is 11, hence 209 to 231. The band mode writes ±5%, where the
    // nominal mode writes the tolerance without a sign.
    QCOMPARE(shell->clipboardText,
             QStringLiteral("220 Ом ±5%: красный, красный, коричневый, золотистый; "
                            "Пределы: 209–231 Ом · Код: 220RJ"));
}

void TestQuarelonReading::failingClipboardForText()
{
    // A converted nominal completes the set; without it N12 would be disabled and its trigger
    // would do nothing.
    enterNominal(QStringLiteral("219"), QStringLiteral("10"));
    shell->clipboardWorks = false;
    get<QAction>("N12")->trigger();
    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].icon, Shell::Icon::Error);
    QCOMPARE(shell->messages[0].text, QStringLiteral("Cannot open clipboard"));
}

QTEST_MAIN(TestQuarelonReading)
#include "tst_quarelon_reading.moc"
