// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1: the window as it first shows, its layout and fonts, a nominal typed into the
// nominal field for each band layout, the warnings and the error box (through the
// desktop seam), bad input, the mode and band-count transitions, the window-wide
// shortcuts, and a band choice in each layout reaching the decoder.
#include "Application.h"
#include "LayoutPixels.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using IntList = QList<int>;

// A step that a table row hands to its test: what the user does to the window.
class TestQuarelonUnit;
using WindowAction = std::function<void(TestQuarelonUnit*)>;
// Lets the std::function travel through QVariant, which addColumn and QFETCH need for the column
// of steps in emptyFieldWarns_data.
Q_DECLARE_METATYPE(WindowAction)

class TestQuarelonUnit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstShownState();
    void placement_data();
    void placement();
    void fonts_data();
    void fonts();
    void coveringPanelsTakeNoInput();
    void bandsDrawOverTheBody();

    void nominalToBands_data();
    void nominalToBands();
    void toleranceSwitchesTheTksList();
    void emptyFieldWarns_data();
    void emptyFieldWarns();
    void rangeWarningSelectsTheField();
    void badInputKeepsTheWindow_data();
    void badInputKeepsTheWindow();

    void markedModeItemOnlyLosesItsMark();
    void firstSwitchToBandsKeepsThePicture();
    void switchFromFiveBandsResetsToFour();
    void bandCountResetsEveryList();
    void enteringNominalModeKeepsTksEnabled();

    void bandChoiceReachesTheDecoder_data();
    void bandChoiceReachesTheDecoder();
    void windowShortcutsReachTheMenu_data();
    void windowShortcutsReachTheMenu();
    void exitReleasesThePictures();
    void fileMenuShowsItsPicturesAt32Pixels();
    void f10OpensTheFileMenuAndArrowsMove();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    QString text(const char* name) const;
    void enterNominal(const QString& nominal);
    void choose(const char* list, const QString& item);
    IntList shownColours() const;
    void showActive();

    // Members are destroyed in reverse order, so the form goes before the shell even when cleanup
    // has not run.
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
};

void TestQuarelonUnit::initTestCase()
{
    // Runs once, after QTEST_MAIN has made the QApplication and before the first window is built.
    quarelon::setUpApplication();
}

void TestQuarelonUnit::init()
{
    shell = std::make_unique<RecordingShell>();
    // The window is built but not shown. Tests that need focus, shortcuts or popups call
    // showActive; the others work on the hidden window.
    form = std::make_unique<TForm1>();
}

void TestQuarelonUnit::cleanup()
{
    form.reset();
    shell.reset();
}

// Finds the child without knowing its class and tries the kinds of widget that hold text in turn.
// A missing name gives null, fails every cast and ends in qFatal like an unsuitable class.
QString TestQuarelonUnit::text(const char* name) const
{
    QObject* child = form->findChild<QObject*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(child))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(child))
        return edit->text();
    if (auto* memo = qobject_cast<QTextEdit*>(child))
        return memo->toPlainText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(child))
        return memo->toPlainText();
    // A list without a choice gives an empty string here, the same as one showing an empty item.
    if (auto* list = qobject_cast<QComboBox*>(child))
        return list->currentText();
    // qFatal ends the whole program, so no return value is needed after it.
    qFatal("no text for %s", name);
}

// Types the nominal into ed1 and presses Enter, as the user does.
void TestQuarelonUnit::enterNominal(const QString& nominal)
{
    auto* ed1 = get<QLineEdit>("ed1");
    // The field starts with 219, and typing would otherwise add to it.
    ed1->clear();
    QTest::keyClicks(ed1, nominal);
    QTest::keyClick(ed1, Qt::Key_Return);
}

// A user's choice: the list shows the item and reports it as chosen.
void TestQuarelonUnit::choose(const char* list, const QString& item)
{
    chooseItem(*form, list, item);
}

// The ColorIndex each band image shows, found by its picture; 0 for none, -1 for a
// picture that is no band picture.
IntList TestQuarelonUnit::shownColours() const
{
    IntList result;
    for (int k = 1; k <= 6; ++k) {
        const QPixmap shown = get<QLabel>(qPrintable(QStringLiteral("clLine%1").arg(k)))->pixmap();
        // An empty image is settled as 0 at once and skips the search; -1 stays if none of the
        // pictures match.
        int found = shown.isNull() ? 0 : -1;
        for (int index = 1; found < 0 && index <= ColorCount; ++index) {
            // Compares pixels, not identity, so a copy of a band picture counts as that picture.
            if (form->colPicture(index).toImage() == shown.toImage())
                found = index;
        }
        result << found;
    }
    return result;
}

void TestQuarelonUnit::showActive()
{
    form->show();
    form->activateWindow();
    // A failing QVERIFY returns from this helper alone; the calling test is marked as failed but
    // goes on.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

// ---------------------------------------------------------------------------------

void TestQuarelonUnit::firstShownState()
{
    // The title carries more than the application name, and the two are checked apart because the
    // name alone serves as the caption of the conversion error box.
    QCOMPARE(form->windowTitle(), QStringLiteral("Кварелон (3.0)TEST"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Кварелон"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QCOMPARE(form->centralWidget()->size(), QSize(632, 368));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    QVERIFY(get<QAction>("ResPic")->isChecked());
    QVERIFY(!get<QAction>("N11")->isChecked());
    // isVisibleTo asks whether the panel would show if the window did, so it works on a window
    // that is still hidden.
    QVERIFY(get<QWidget>("Panel6")->isVisibleTo(form.get()));
    QVERIFY(get<QWidget>("Panel7")->isVisibleTo(form.get()));
    QCOMPARE(text("mm1"), QStringLiteral("Определение вида резистора"));
    QCOMPARE(text("ed1"), QStringLiteral("219"));
    QCOMPARE(text("cbrz"), QStringLiteral("Ом"));
    QCOMPARE(text("cbTolerance"), QStringLiteral("10"));
    QCOMPARE(text("cbTKS"), QStringLiteral("Нет"));
    // The list follows the tolerance: it is off at 10 and is switched on by choosing 1, as
    // toleranceSwitchesTheTksList shows.
    QVERIFY(!get<QComboBox>("cbTKS")->isEnabled());
    QCOMPARE(text("Label15"), QStringLiteral("Ближайший номинал в ряду: "));
    // The field holds 219, but no conversion runs at start, so the nearest value and the caption
    // are still empty.
    QCOMPARE(text("Label16"), QString());
    QCOMPARE(text("Label10"), QString()); // the design text never shows
    QCOMPARE(text("Memo1"), QStringLiteral("Служебные данные\n"));
    QVERIFY(get<QWidget>("Memo1")->isHidden());

    QCOMPARE(shownColours(), IntList({0, 0, 0, 0, 0, 0}));
    QCOMPARE(get<QLabel>("Image1")->pixmap().size(), QSize(471, 103));
    QVERIFY(get<QRadioButton>("rb1")->isChecked());
    for (const char* name : {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"}) {
        QCOMPARE(get<QComboBox>(name)->currentIndex(), -1);
        // The prompt appears after a band-count reset, so an empty one tells the first state from
        // a reset one.
        QCOMPARE(get<QComboBox>(name)->placeholderText(), QString()); // no prompt yet
    }
    QCOMPARE(get<QComboBox>("cb3")->count(), 12);
    QCOMPARE(get<QComboBox>("cb4")->count(), 8);
    QVERIFY(!get<QComboBox>("cb5")->isEnabled());
    QVERIFY(!get<QComboBox>("cb6")->isEnabled());
    // The weights 1, 2 and 4 put the three flags into one number; 1 means that Lines4 is set and
    // the other two are not.
    QCOMPARE(form->bandSet().Lines4 + 2 * form->bandSet().Lines5 + 4 * form->bandSet().Lines6, 1);
    // isHidden reports an explicit hide. The images for bands 5 and 6 start without one although
    // the layout has four bands, and merely have no picture.
    QVERIFY(!get<QWidget>("clLine5")->isHidden());
    QVERIFY(!get<QWidget>("clLine6")->isHidden());
    QVERIFY(form->timer()->isActive());
    QCOMPARE(form->timer()->interval(), 250);
    // The folder name must end with a slash.
    QCOMPARE(form->appDir(), QDir::currentPath() + QLatin1Char('/'));
    QCOMPARE(form->panelBitmap().size(), QSize(632, 120));
}

void TestQuarelonUnit::placement_data()
{
    // Each rectangle is measured from the named base, which need not be the direct parent but must
    // be an ancestor of the widget.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    // Some rectangles overlap by design: Panel7 fills Panel1 but for a border of one pixel, and
    // cbrz lies on the right end of ed1, both ending at x = 177 (120 + 57 and 32 + 145).
    const struct {
        const char* name;
        const char* parent;
        QRect rect;
    } rows[] = {
        {"Panel1", "centralwidget", {0, 0, 632, 57}},
        {"Panel7", "Panel1", {1, 1, 630, 55}},
        {"Panel2", "centralwidget", {0, 57, 632, 88}},
        {"Panel6", "Panel2", {1, 1, 630, 86}},
        {"Panel3", "centralwidget", {0, 145, 632, 120}},
        {"Label18", "centralwidget", {8, 268, 616, 17}},
        {"Panel4", "centralwidget", {0, 288, 632, 73}},
        {"Panel5", "Panel4", {1, 25, 630, 47}},
        {"rb1", "Panel1", {8, 32, 73, 17}},
        {"rb3", "Panel1", {560, 32, 65, 17}},
        {"Label13", "Panel7", {40, 17, 543, 20}},
        {"cb1", "Panel2", {8, 56, 97, 21}},
        {"cb6", "Panel2", {528, 56, 97, 21}},
        {"ed1", "Panel6", {32, 24, 145, 21}},
        {"cbrz", "Panel6", {120, 24, 57, 21}},
        {"cbTKS", "Panel6", {280, 24, 81, 21}},
        {"Label16", "Panel6", {432, 24, 121, 21}},
        {"Image1", "Panel3", {80, 7, 457, 106}},
        {"clLine1", "Panel3", {224, 26, 13, 62}},
        {"clLine2", "Panel3", {264, 34, 16, 46}},
        {"clLine5", "Panel3", {360, 34, 16, 46}},
        {"clLine6", "Panel3", {400, 26, 13, 62}},
        {"IReference2", "Panel3", {8, 88, 65, 25}},
        {"Image2", "Panel3", {544, 8, 80, 30}},
        {"Image3", "Panel3", {544, 48, 76, 48}},
        {"mm1", "Panel5", {1, 1, 628, 45}},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.name << row.parent << row.rect;
}

void TestQuarelonUnit::placement()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    auto* widget = form->findChild<QWidget*>(name);
    auto* base = form->findChild<QWidget*>(parent);
    // Both lookups must succeed before mapTo is called on the result.
    QVERIFY(widget && base);
    // The position is translated to the base and joined with the widget's own size, so nested
    // panels do not matter.
    QCOMPARE(QRect(widget->mapTo(base, QPoint(0, 0)), widget->size()), rect);
}

void TestQuarelonUnit::fonts_data()
{
    // The family is what the font system must really deliver, so these rows need the named fonts
    // to be available to the program.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");

    QTest::newRow("window face") << "Label17"
                                 << "Liberation Sans" << 11;
    QTest::newRow("band count caption") << "Label1"
                                        << "Liberation Sans" << 13;
    QTest::newRow("series nominal") << "Label16"
                                    << "Liberation Mono" << 19;
    QTest::newRow("marquee") << "IReference2"
                             << "URW Bookman" << 19;
    QTest::newRow("result memo") << "mm1"
                                 << "Liberation Sans" << 32;
}

void TestQuarelonUnit::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    // QFontInfo describes the font actually used and not the one asked for, so a silent
    // substitution fails here.
    QVERIFY2(QFontInfo(widget->font()).family().startsWith(family), // may name its foundry
             qPrintable(QFontInfo(widget->font()).family()));
    // This is the requested size; it would be -1 for a font set in points.
    QCOMPARE(widget->font().pixelSize(), pixels);
}

void TestQuarelonUnit::coveringPanelsTakeNoInput()
{
    showActive();
    get<QLineEdit>("ed1")->setFocus();
    // These lie under Panel7 and Panel6 in the nominal mode, which is the mode at start.
    const QList<QWidget*> covered = {get<QWidget>("rb1"), get<QWidget>("rb2"), get<QWidget>("rb3"),
                                     get<QWidget>("cb1"), get<QWidget>("cb4")};
    for (int i = 0; i < 20; ++i) {
        // Tab goes to whichever widget has the focus at that moment, so the loop walks along the
        // real focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!covered.contains(QApplication::focusWidget()));
    }
    for (QWidget* widget : covered) {
        const QPoint centre = widget->mapTo(form.get(), widget->rect().center());
        // childAt gives the topmost widget at the point, the one a click would reach, and this
        // must not be the covered one.
        QVERIFY(!covered.contains(form->childAt(centre)));
    }
}

void TestQuarelonUnit::bandsDrawOverTheBody()
{
    showActive();
    auto* panel = get<QWidget>("Panel3");
    const QImage body = form->bodyPicture().toImage();
    // Taken before any conversion, while all six band images are still empty. The body picture
    // starts at (80, 7) in the panel, hence the shift in the comparison below.
    const QImage empty = layoutPixels(panel);
    // With all band images empty the body shows under every band place.
    for (const QPoint place : {QPoint(230, 50), QPoint(270, 50), QPoint(366, 70), QPoint(405, 30)})
        QCOMPARE(empty.pixelColor(place), body.pixelColor(place - QPoint(80, 7)));

    choose("cbTolerance", QStringLiteral("5"));
    // 0,1 Ω is below the range and raises a warning, which the next line removes from the record.
    enterNominal(QStringLiteral("0,1"));
    shell->messages.clear();
    // Changing the index from code sends no activated signal, so the conversion waits for the
    // Enter that follows.
    get<QComboBox>("cbrz")->setCurrentIndex(0);
    enterNominal(QStringLiteral("1"));
    // 1 Ом in four bands: brown, black, gold, gold; gold is 62 rows, the inner image 46.
    QCOMPARE(shownColours(), IntList({4, 3, 2, 2, 0, 0}));
    const QImage drawn = layoutPixels(panel);
    const QImage gold = form->colPicture(2).toImage();
    // The third image starts at (296, 34) and is 46 rows high, so row 45 is its last one and must
    // still show gold.
    QCOMPARE(drawn.pixelColor(296 + 8, 34 + 45), gold.pixelColor(8, 45));
    // The first image is 13 by 62 pixels, so (12, 61) is its bottom right corner.
    QCOMPARE(drawn.pixelColor(224 + 12, 26 + 61), form->colPicture(4).toImage().pixelColor(12, 61));
    // One row lower the taller gold picture must be cut off: panel point (304, 80) shows the
    // body's pixel (224, 73).
    QCOMPARE(drawn.pixelColor(296 + 8, 34 + 46), body.pixelColor(296 + 8 - 80, 34 + 46 - 7));
}

// ---------------------------------------------------------------------------------

void TestQuarelonUnit::nominalToBands_data()
{
    // The rows cover all three layouts. The tolerance and the TKS choice decide the layout: 5 and
    // 10 give four bands, the finer ones here five, and a TKS value adds the sixth.
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("tks");
    QTest::addColumn<IntList>("colours");
    QTest::addColumn<int>("layout"); // 4, 5 or 6
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("series");

    // Yellow 7, violet 10, red 5, gold 2, blue 9, brown 4, silver 1, black 3.
    const QString series = QStringLiteral("Ближайший номинал в ряду: ");
    // clang-format off
    QTest::newRow("four bands: 4,7 кОм 5 %")     << "4,7"  << "кОм" << "5"   << "Нет" << IntList({7, 10, 5, 2, 0, 0}) << 4 << "4,7 кОм 5 %"  << series + "E24";
    // At 1 % the E48 neighbours of 4,7 are 4,64 and 4,87, and 4,64 is nearer. It is coded as 4, 6,
    // 4, ×10, ±1%.
    QTest::newRow("five bands: the worked example") << "4,7"  << "кОм" << "1"   << "Нет" << IntList({7, 9, 7, 4, 4, 0})  << 5 << "4,64 кОм 1 %" << series + "E48";
    QTest::newRow("six bands: TKS 50 is red")      << "4,7"  << "кОм" << "1"   << "50"  << IntList({7, 9, 7, 4, 4, 5})  << 6 << "4,64 кОм 1 %" << series + "E48";
    // 1,2 is not in E48; the nearest value is 1,21, so the bands are 1, 2, 1, ×10, ±2%.
    QTest::newRow("five bands at 2 %: 3rd figure")  << "1,2"  << "кОм" << "2"   << "Нет" << IntList({4, 5, 4, 4, 5, 0})  << 5 << "1,21 кОм 2 %" << series + "E48";
    // Three digits are needed even for 1 Ω, so it becomes 100 × 0,01 with silver as the
    // multiplier.
    QTest::newRow("five bands: 1 Ом, silver ×0,01") << "1"    << "Ом"  << "0,5" << "Нет" << IntList({4, 3, 3, 1, 8, 0})  << 5 << "1 Ом 0,5 %"   << series + "E96";
    // The input is just inside the range, yet the nearest E12 value is 100 MΩ: 10 × 10^7, with
    // violet as the multiplier. The list writes the unit as мОм, the caption as МОм.
    QTest::newRow("four bands: top of the range")  << "99,9" << "мОм" << "10"  << "Нет" << IntList({4, 3, 10, 1, 0, 0}) << 4 << "100 МОм 10 %" << series + "E12";
    // clang-format on
}

void TestQuarelonUnit::nominalToBands()
{
    QFETCH(QString, nominal);
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);
    QFETCH(QString, tks);
    QFETCH(IntList, colours);
    QFETCH(int, layout);
    QFETCH(QString, caption);
    QFETCH(QString, series);

    // The lists are set without the activated signal, so the whole row is converted once, by
    // Enter. A text that findText does not know would clear the choice.
    get<QComboBox>("cbrz")->setCurrentIndex(get<QComboBox>("cbrz")->findText(unit));
    get<QComboBox>("cbTolerance")
        ->setCurrentIndex(get<QComboBox>("cbTolerance")->findText(tolerance));
    get<QComboBox>("cbTKS")->setCurrentIndex(get<QComboBox>("cbTKS")->findText(tks));
    enterNominal(nominal);

    QVERIFY(shell->messages.isEmpty());
    QCOMPARE(shownColours(), colours);
    const BandSet& bands = form->bandSet();
    // The layout number turns into the three flags, for example 5 into 0, 1, 0.
    QCOMPARE(IntList({bands.Lines4, bands.Lines5, bands.Lines6}),
             IntList({layout == 4, layout == 5, layout == 6}));
    // The sixth image is hidden in the five-band layout alone; with four bands it stays unhidden
    // but empty.
    QCOMPARE(get<QWidget>("clLine6")->isHidden(), layout == 5);
    QCOMPARE(text("Label10"), caption);
    // The label must have been resized to its new text, or a longer caption would be cut off.
    QCOMPARE(get<QLabel>("Label10")->size(), get<QLabel>("Label10")->sizeHint());
    QCOMPARE(text("Label15"), series);
    QCOMPARE(get<QLabel>("Label15")->size(), get<QLabel>("Label15")->sizeHint());
    // Label16 holds the series value without its unit, and the caption must start with that same
    // value and a blank.
    QVERIFY(caption.startsWith(text("Label16") + QLatin1Char(' ')));
    // Nine pieces mean eight line breaks; before a conversion the memo has a single one.
    QCOMPARE(text("Memo1").split(QLatin1Char('\n')).size(), 9);
}

// Follows one window through a chain of choices, each converting the 219 that the field holds from
// the start. Order matters, since every step begins from the list state left by the one before.
void TestQuarelonUnit::toleranceSwitchesTheTksList()
{
    choose("cbTolerance", QStringLiteral("1"));
    QVERIFY(get<QComboBox>("cbTKS")->isEnabled());
    choose("cbTKS", QStringLiteral("100"));
    QCOMPARE(form->bandSet().Lines6, 1);
    // Going from 1 to 2 must drop the chosen TKS, switch its list off and leave five bands instead
    // of six.
    choose("cbTolerance", QStringLiteral("2"));
    QCOMPARE(text("cbTKS"), QStringLiteral("Нет"));
    QVERIFY(!get<QComboBox>("cbTKS")->isEnabled());
    QCOMPARE(form->bandSet().Lines5, 1);
    QVERIFY(get<QWidget>("clLine6")->isHidden());
    choose("cbTolerance", QStringLiteral("5"));
    QCOMPARE(form->bandSet().Lines4, 1);
    // Coming back to 2 from four bands gives five bands again, but the TKS list stays off; it
    // takes the choice of 1 below to enable it.
    choose("cbTolerance", QStringLiteral("2"));
    QCOMPARE(form->bandSet().Lines5, 1);
    QVERIFY(!get<QComboBox>("cbTKS")->isEnabled());
    choose("cbTolerance", QStringLiteral("1"));
    QVERIFY(get<QComboBox>("cbTKS")->isEnabled());
    // The 100 chosen earlier is not brought back when the list is enabled again.
    QCOMPARE(text("cbTKS"), QStringLiteral("Нет"));
    QCOMPARE(form->bandSet().Lines5, 1);
    QVERIFY(shell->messages.isEmpty());
}

void TestQuarelonUnit::emptyFieldWarns_data()
{
    QTest::addColumn<WindowAction>("how");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");

    // The steps take the test object as an argument because the table is built before init makes
    // the window for a row; they run later, from emptyFieldWarns.
    const WindowAction enter = [](TestQuarelonUnit* t) {
        QTest::keyClick(t->get<QWidget>("ed1"), Qt::Key_Return);
    };
    const WindowAction tolerance = [](TestQuarelonUnit* t) { t->choose("cbTolerance", "5"); };
    const WindowAction unit = [](TestQuarelonUnit* t) { t->choose("cbrz", "кОм"); };
    const WindowAction tks = [](TestQuarelonUnit* t) { t->choose("cbTKS", "50"); };
    const int warning = int(Shell::Icon::Warning), error = int(Shell::Icon::Error);
    const QString empty = QStringLiteral("Введите номинал !");
    // The quotes enclose the rejected text, which is empty here.
    const QString noNumber = QStringLiteral("'' is not a valid floating point value");
    // clang-format off
    QTest::newRow("Enter warns")                   << enter     << warning << "Warning"  << empty;
    QTest::newRow("tolerance change warns")        << tolerance << warning << "Warning"  << empty;
    // This choice and the next go straight to reading the number and end in the error box, whose
    // caption is the application name. Enter and the tolerance choice find the empty field first.
    QTest::newRow("unit change fails to convert")  << unit      << error   << "Кварелон" << noNumber;
    QTest::newRow("TKS change fails to convert")   << tks       << error   << "Кварелон" << noNumber;
    // clang-format on
}

void TestQuarelonUnit::emptyFieldWarns()
{
    QFETCH(WindowAction, how);
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, message);

    showActive();
    // At the starting tolerance of 10 this list is disabled, which would bar the TKS step.
    get<QComboBox>("cbTKS")->setEnabled(true);
    get<QLineEdit>("ed1")->clear();
    // The focus is moved off ed1 so that its return after a warning can be seen.
    get<QWidget>("cbrz")->setFocus();
    how(this);

    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(int(shell->messages[0].icon), icon);
    QCOMPARE(shell->messages[0].caption, caption);
    QCOMPARE(shell->messages[0].text, message);
    // The focus is checked for the warnings alone; the error box makes no such promise here.
    if (icon == int(Shell::Icon::Warning))
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("ed1"));
    // No nearest value may appear, since nothing was converted.
    QCOMPARE(text("Label16"), QString());
}

void TestQuarelonUnit::rangeWarningSelectsTheField()
{
    showActive();
    // The unit is still Ом, so this is half an ohm, below the lower limit of 1.
    enterNominal(QStringLiteral("0,5"));
    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].caption, QStringLiteral("Warning"));
    QCOMPARE(shell->messages[0].text,
             QStringLiteral("Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм"));
    auto* ed1 = get<QLineEdit>("ed1");
    QCOMPARE(QApplication::focusWidget(), ed1);
    // With the whole entry selected, the next key the user types replaces it.
    QCOMPARE(ed1->selectedText(), QStringLiteral("0,5"));
}

void TestQuarelonUnit::badInputKeepsTheWindow_data()
{
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");

    // Two outcomes are told apart: text that is no number gives the error box, and a number
    // outside the limits gives the warning.
    const int warning = int(Shell::Icon::Warning), error = int(Shell::Icon::Error);
    const QString range =
        QStringLiteral("Недопустимый предел номинала !\n1 Ом < Номинал < 100 мОм");
    QTest::newRow("pasted text") << "12 кОм" << error
                                 << "'12 кОм' is not a valid floating point value";
    // A lone minus counts as no number, while the lone comma in the next row ends in the range
    // warning.
    QTest::newRow("lone minus") << "-" << error << "'-' is not a valid floating point value";
    QTest::newRow("lone comma") << "," << warning << range;
    QTest::newRow("one blank") << " " << error << "' ' is not a valid floating point value";
    // Far beyond the largest double, about 1,8E308, yet it must end as an ordinary range warning
    // and not as a failed conversion.
    QTest::newRow("10^400") << "1E400" << warning << range;
    // Just below the limit: 0,999 must not be rounded up to the accepted 1.
    QTest::newRow("below one ohm") << "0,999" << warning << range;
    QTest::newRow("negative") << "-47" << warning << range;
}

void TestQuarelonUnit::badInputKeepsTheWindow()
{
    QFETCH(QString, nominal);
    QFETCH(int, icon);
    QFETCH(QString, message);

    // A good conversion first, so that there are bands, a caption and a memo which the bad input
    // could spoil.
    enterNominal(QStringLiteral("47"));
    const IntList before = shownColours();
    const QString caption = text("Label10"), memo = text("Memo1");

    get<QLineEdit>("ed1")->setText(nominal); // pasted: the key filter never saw it
    QTest::keyClick(get<QWidget>("ed1"), Qt::Key_Return);

    // The conversion of 47 gave no message, so the one recorded belongs to the bad input.
    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(int(shell->messages[0].icon), icon);
    QCOMPARE(shell->messages[0].text, message);
    QCOMPARE(shownColours(), before);
    QCOMPARE(text("Label10"), caption);
    QCOMPARE(text("Memo1"), memo);
}

// ---------------------------------------------------------------------------------

void TestQuarelonUnit::markedModeItemOnlyLosesItsMark()
{
    enterNominal(QStringLiteral("47"));
    const IntList bands = shownColours();
    auto* resPic = get<QAction>("ResPic");
    // The item is marked at start, so this trigger takes the mark away and does nothing else:
    // neither mode item is marked, and the nominal panel stays.
    resPic->trigger();
    QVERIFY(!resPic->isChecked());
    QVERIFY(!get<QAction>("N11")->isChecked());
    QVERIFY(get<QWidget>("Panel6")->isVisibleTo(form.get()));
    QCOMPARE(shownColours(), bands);
    QCOMPARE(text("mm1"), QStringLiteral("Определение вида резистора"));

    // The list and the memo are changed without a conversion, so the entry steps have to set both
    // again.
    get<QComboBox>("cbTolerance")->setCurrentIndex(3);
    get<QTextEdit>("mm1")->clear();
    resPic->trigger(); // marked again: the entry steps run again
    QVERIFY(resPic->isChecked());
    QCOMPARE(text("cbTolerance"), QStringLiteral("10"));
    QCOMPARE(text("mm1"), QStringLiteral("Определение вида резистора"));
    // Entering the mode empties the bands, whereas losing the mark above left them alone.
    QCOMPARE(shownColours(), IntList({0, 0, 0, 0, 0, 0}));
    QCOMPARE(text("Label10"), QString());
}

void TestQuarelonUnit::firstSwitchToBandsKeepsThePicture()
{
    enterNominal(QStringLiteral("47"));
    const IntList bands = shownColours();
    const QString caption = text("Label10");
    // The nominal was converted at 10 %, so the set already has four bands, the layout the colour
    // mode starts with, and no reset takes place.
    get<QAction>("N11")->trigger();

    QVERIFY(get<QAction>("N11")->isChecked());
    QVERIFY(!get<QAction>("ResPic")->isChecked());
    QVERIFY(!get<QWidget>("Panel6")->isVisibleTo(form.get()));
    QVERIFY(!get<QWidget>("Panel7")->isVisibleTo(form.get()));
    QVERIFY(get<QWidget>("cb1")->isVisibleTo(form.get()));
    QCOMPARE(text("mm1"), QString());
    QCOMPARE(shownColours(), bands);
    QCOMPARE(text("Label10"), caption);
    // The lists do not take over the colours in the picture: they have no choice, and no prompt
    // either, since no reset has run.
    for (const char* name : {"cb1", "cb2", "cb3", "cb4"}) {
        QCOMPARE(get<QComboBox>(name)->currentIndex(), -1);
        QCOMPARE(get<QComboBox>(name)->placeholderText(), QString());
    }
}

void TestQuarelonUnit::switchFromFiveBandsResetsToFour()
{
    get<QAction>("N11")->trigger();
    get<QRadioButton>("rb2")->click();
    // With five bands the third list offers the ten digits and the fourth the twelve multipliers.
    // With four bands the third has the multipliers and the fourth eight tolerances, as checked
    // again below.
    QCOMPARE(get<QComboBox>("cb3")->count(), 10);
    QCOMPARE(get<QComboBox>("cb4")->count(), 12);
    // Puts a colour in place so that the reset has something to remove.
    choose("cb1", QStringLiteral("Жёлтый"));
    get<QAction>("ResPic")->trigger();
    QCOMPARE(form->bandSet().Lines5, 1); // the nominal mode leaves the band count
    // Entering the colour mode with a five-band set forces four bands, unlike the first switch,
    // which keeps the picture.
    get<QAction>("N11")->trigger();

    QVERIFY(get<QRadioButton>("rb1")->isChecked());
    QVERIFY(!get<QRadioButton>("rb2")->isChecked());
    QCOMPARE(form->bandSet().Lines4, 1);
    QCOMPARE(get<QComboBox>("cb3")->count(), 12);
    QCOMPARE(get<QComboBox>("cb4")->count(), 8);
    QCOMPARE(get<QComboBox>("cb4")->itemText(0), QStringLiteral("Серебристый"));
    QVERIFY(!get<QComboBox>("cb5")->isEnabled());
    // After a reset the fifth image is really hidden, although it is not at the first start.
    QVERIFY(get<QWidget>("clLine5")->isHidden());
    QCOMPARE(get<QComboBox>("cb1")->currentIndex(), -1);
    QCOMPARE(get<QComboBox>("cb1")->placeholderText(), QStringLiteral("Введите цвет"));
    QCOMPARE(shownColours(), IntList({0, 0, 0, 0, 0, 0}));
    QCOMPARE(text("Label10"), QString());
}

void TestQuarelonUnit::bandCountResetsEveryList()
{
    get<QAction>("N11")->trigger();
    choose("cb2", QStringLiteral("Красный"));
    // A single choice already makes the decoder write to the memo, and the new band count must
    // clear that.
    QVERIFY(!text("mm1").isEmpty());
    get<QRadioButton>("rb3")->click();
    QCOMPARE(form->bandSet().Lines6, 1);
    QVERIFY(get<QComboBox>("cb5")->isEnabled());
    QVERIFY(get<QComboBox>("cb6")->isEnabled());
    QVERIFY(!get<QWidget>("clLine6")->isHidden());
    QCOMPARE(text("mm1"), QString());
    // The three nominal lists are reset along with the six colour lists, although they belong to
    // the other mode.
    for (const char* name :
         {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6", "cbrz", "cbTolerance", "cbTKS"}) {
        QCOMPARE(get<QComboBox>(name)->currentIndex(), -1);
        QCOMPARE(get<QComboBox>(name)->placeholderText(), QStringLiteral("Введите цвет"));
    }
    // Entering the nominal mode gives its three lists their starting values again, so the reset
    // above does not last into it.
    get<QAction>("ResPic")->trigger();
    QCOMPARE(text("cbrz"), QStringLiteral("Ом"));
    QCOMPARE(text("cbTolerance"), QStringLiteral("10"));
    QCOMPARE(text("cbTKS"), QStringLiteral("Нет"));
}

void TestQuarelonUnit::enteringNominalModeKeepsTksEnabled()
{
    choose("cbTolerance", QStringLiteral("0,1"));
    choose("cbTKS", QStringLiteral("25"));
    get<QAction>("N11")->trigger();
    get<QAction>("ResPic")->trigger();
    QCOMPARE(text("cbTolerance"), QStringLiteral("10"));
    QCOMPARE(text("cbTKS"), QStringLiteral("Нет"));
    // Here the list stays on at the tolerance 10, while a new window has it off with the same
    // values shown: the entry steps set the texts and leave the enabled state.
    QVERIFY(get<QComboBox>("cbTKS")->isEnabled());
    QCOMPARE(text("ed1"), QStringLiteral("219")); // the entry leaves the field as it was
}

// ---------------------------------------------------------------------------------

void TestQuarelonUnit::bandChoiceReachesTheDecoder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<IntList>("colours");
    QTest::addColumn<QString>("answer");

    // Yellow, violet, red, gold reads as 47 × 100 with ±5%, which is 4,7 kΩ.
    QTest::newRow("four bands") << "rb1"
                                << QStringList{"Жёлтый", "Фиолетовый", "Красный", "Золотистый"}
                                << IntList({7, 10, 5, 2, 0, 0}) << "4,7 кОм ±5%";
    QTest::newRow("five bands") << "rb2"
                                << QStringList{"Жёлтый", "Голубой", "Жёлтый", "Коричневый",
                                               "Коричневый"}
                                << IntList({7, 9, 7, 4, 4, 0}) << "4,64 кОм ±1%";
    // Brown and three blacks give 100 × 1; red is 2% in the fifth place and 50 ppm/K in the sixth.
    QTest::newRow("six bands") << "rb3" << QStringList{"Коричневый", "Чёрный",  "Чёрный",
                                                       "Чёрный",     "Красный", "Красный"}
                               << IntList({4, 3, 3, 3, 5, 5}) << "100 Ом ±2% ТКС 50 ppm/K";
    // With one band chosen the answer is not a value but a request for the next band.
    QTest::newRow("first choice only") << "rb1" << QStringList{"Белый"}
                                       << IntList({12, 0, 0, 0, 0, 0}) << "Выберите цвет полосы 2";
}

void TestQuarelonUnit::bandChoiceReachesTheDecoder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, choices);
    QFETCH(IntList, colours);
    QFETCH(QString, answer);

    get<QAction>("N11")->trigger();
    // The click comes before the choices, because a new band count clears them.
    get<QRadioButton>(qPrintable(button))->click();
    for (int k = 0; k < choices.size(); ++k)
        choose(qPrintable(QStringLiteral("cb%1").arg(k + 1)), choices[k]);

    QCOMPARE(shownColours(), colours);
    QCOMPARE(text("mm1"), answer);
    // The caption and the memo must carry the same text.
    QCOMPARE(text("Label10"), answer);
    // The alignment is read from the document's default option, which applies to whatever text is
    // put in next.
    QCOMPARE(get<QTextEdit>("mm1")->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QVERIFY(shell->messages.isEmpty());
}

void TestQuarelonUnit::windowShortcutsReachTheMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");

    // Ctrl+A and, in the next row, Ctrl+C are also the text field's own keys for selecting and
    // copying, so the window has to win them while the field has the focus.
    QTest::newRow("copy the window") << "N6" << QKeySequence(Qt::CTRL | Qt::Key_A);
    QTest::newRow("copy the picture") << "N7" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("save the picture") << "N9" << QKeySequence(Qt::SHIFT | Qt::Key_F12);
    QTest::newRow("help document") << "N1" << QKeySequence(Qt::Key_F3);
    QTest::newRow("about") << "N3" << QKeySequence(Qt::Key_F2);
}

void TestQuarelonUnit::windowShortcutsReachTheMenu()
{
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);

    showActive();
    auto* ed1 = get<QLineEdit>("ed1");
    ed1->setFocus();
    // The spy is attached before the keys are sent, and a count of one also rules out a shortcut
    // that fires twice.
    QSignalSpy spy(get<QAction>(qPrintable(action)), &QAction::triggered);
    QTest::keySequence(ed1, keys);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(ed1->text(), QStringLiteral("219"));
}

void TestQuarelonUnit::exitReleasesThePictures()
{
    // Converted before leaving, so that the band images hold pictures when the form lets go of its
    // own.
    enterNominal(QStringLiteral("47"));
    showActive();
    get<QAction>("N8")->trigger();
    QVERIFY(!form->isVisible());
    // Indices start at 1, since 0 stands for no colour.
    for (int index = 1; index <= ColorCount; ++index)
        QVERIFY(form->colPicture(index).isNull());
    QVERIFY(form->bodyPicture().isNull());
    QVERIFY(form->panelBitmap().isNull());
    // The images keep their own copies until they go with the window.
    QCOMPARE(get<QLabel>("Image1")->pixmap().size(), QSize(471, 103));
    QVERIFY(!get<QLabel>("clLine1")->pixmap().isNull());
}

// The pictures are read when the menu first opens; from then on they are there, and the
// menu shows them at their own 32 x 32 pixels.
void TestQuarelonUnit::fileMenuShowsItsPicturesAt32Pixels()
{
    showActive();
    auto* fileMenu = get<QMenu>("N5");
    // popup returns at once, while exec would hold the test until the menu closed.
    fileMenu->popup(form->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    for (const char* item : {"N6", "N7", "N9"}) {
        const QIcon icon = get<QAction>(item)->icon();
        QVERIFY2(!icon.isNull(), item);
        // One size and no other, so Qt has no smaller picture to choose.
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32)}));
    }
    QVERIFY(get<QAction>("N8")->icon().isNull());
    // The menu is passed along so that a style setting of this one menu is counted, not just the
    // general size.
    QCOMPARE(fileMenu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, fileMenu), 32);
    fileMenu->close();
}

void TestQuarelonUnit::f10OpensTheFileMenuAndArrowsMove()
{
    showActive();
    auto* fileMenu = get<QMenu>("N5");
    QTest::keyClick(get<QWidget>("ed1"), Qt::Key_F10);
    // Polls for a while, since the menu may open after the key event has been handled.
    QTRY_COMPARE(QApplication::activePopupWidget(), fileMenu);
    QCOMPARE(fileMenu->activeAction(), nullptr); // nothing runs until a choice

    // Down chooses the first item; Right goes on to the next menu of the bar.
    QTest::keyClick(fileMenu, Qt::Key_Down);
    QCOMPARE(fileMenu->activeAction(), get<QAction>("N16"));
    QTest::keyClick(fileMenu, Qt::Key_Right);
    // Position 1 is the second menu of the bar, the neighbour of the file menu.
    QTRY_COMPARE(QApplication::activePopupWidget(), form->menuBar()->actions().at(1)->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // Both Escapes must have left no popup open, or it would go on taking the keyboard.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Walking through the menus must run no command: no message was raised and nothing was opened.
    QVERIFY(shell->messages.isEmpty() && shell->opened.isEmpty());
}

QTEST_MAIN(TestQuarelonUnit)
#include "tst_quarelon_unit.moc"
