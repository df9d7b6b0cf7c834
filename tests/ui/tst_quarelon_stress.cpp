// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session on the live main window: typed characters, Enter, pasted
// text, list choices, band-count buttons, mode items, menu commands and timer ticks,
// only where a user could reach them, from a fixed seed. After every action exactly
// one layout flag is set and every band image shows its slot's picture or nothing.
#include "Application.h"
#include "BandReading.h"
#include "ControlColorLines.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <random>

namespace {

// The failure report names the seed, and the same seed repeats the same draws. An added or removed
// pick call shifts every later action.
constexpr std::uint32_t Seed = 20261215;
constexpr int Actions = 25000;

} // namespace

// Plays one long session in a single test: randomSession calls act, which draws and performs one
// action and returns its description, then invariantBroken, which returns an empty string or the
// reason for failing. Both work on the same live form, and the one generator decides every draw,
// so the order of draws is part of the scenario.
class TestQuarelonStress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarelon::setUpApplication(); }
    void randomSession();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    // Gives 0 to n - 1, so n must be positive. The plain remainder gives the same sequence with
    // any standard library, which a standard distribution does not promise.
    int pick(int n) { return int(rng() % std::uint32_t(n)); }
    QString act();
    QString chooseIn(const char* list);
    QString invariantBroken() const;

    std::mt19937 rng{Seed};
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
    QString savePath;
};

QString TestQuarelonStress::chooseIn(const char* list)
{
    auto* box = get<QComboBox>(list);
    // A disabled list is out of a user's reach. The empty description still takes a place among
    // the recent actions.
    if (!box->isEnabled() || box->count() == 0)
        return QString();
    const int index = pick(box->count());
    box->setCurrentIndex(index);
    // setCurrentIndex does not send activated, which Qt keeps for a user's choice, so it is sent
    // by hand, also when the index stays the same.
    emit box->activated(index);
    return QStringLiteral("%1 := %2").arg(QLatin1String(list), box->itemText(index));
}

// One user action, described for the failure report.
QString TestQuarelonStress::act()
{
    const bool nominalMode = get<QWidget>("Panel6")->isVisibleTo(form.get());
    auto* ed1 = get<QLineEdit>("ed1");
    // One draw of 0 to 99 is split by the limits below. In the nominal mode 0–29 types, 30–39 is
    // Enter and 47–64 a list choice; with colours 0–59 is a list choice and 60–67 a band-count
    // button.
    const int kind = pick(100);
    if (nominalMode && kind < 30) {
        static const char keys[] = "0123456789,,--+eE .a";
        // The minus one leaves out the terminating zero. Comma and minus stand twice in the string
        // and so come up twice as often.
        const char key = keys[pick(int(sizeof keys) - 1)];
        QTest::keyClick(ed1, key);
        return QStringLiteral("type '%1'").arg(QLatin1Char(key));
    }
    if (nominalMode && kind < 40) {
        QTest::keyClick(ed1, Qt::Key_Return);
        return QStringLiteral("Enter on '%1'").arg(ed1->text());
    }
    if (nominalMode && kind < 44) {
        QTest::keyClick(ed1, Qt::Key_Backspace);
        return QStringLiteral("Backspace");
    }
    if (nominalMode && kind < 47) {
        static const char* const pasted[] = {"",       " ",   "-",    ",",    "1E400",
                                             "12 кОм", "0,5", "99,9", "1e-3", "abc"};
        // setText goes past the key filter, as pasting does. The 10 must match the number of
        // strings above.
        ed1->setText(QString::fromUtf8(pasted[pick(10)]));
        return QStringLiteral("paste '%1'").arg(ed1->text());
    }
    if (nominalMode && kind < 65) {
        static const char* const lists[] = {"cbrz", "cbTolerance", "cbTKS"};
        return chooseIn(lists[pick(3)]);
    }
    if (!nominalMode && kind < 60) {
        static const char* const lists[] = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"};
        return chooseIn(lists[pick(6)]);
    }
    if (!nominalMode && kind < 68) {
        static const char* const buttons[] = {"rb1", "rb2", "rb3"};
        const char* name = buttons[pick(3)];
        get<QRadioButton>(name)->click();
        return QString::fromLatin1(name);
    }
    if (kind < 78) {
        const char* name = pick(2) ? "N11" : "ResPic";
        get<QAction>(name)->trigger();
        return QString::fromLatin1(name);
    }
    if (kind < 88) {
        // The timeout signal of QTimer is private and cannot be emitted from here, so it is
        // invoked by name, without waiting for the interval.
        QMetaObject::invokeMethod(form->timer(), "timeout");
        return QStringLiteral("tick");
    }
    // N8 is not in the list: it closes the window and empties the pictures that invariantBroken
    // compares with.
    static const char* const commands[] = {"N6", "N7", "N12", "N9", "N1", "N3"};
    const char* name = commands[pick(6)];
    shell->saveAnswer = pick(2) ? savePath : QString();
    shell->saveFilter = pick(2);
    get<QAction>(name)->trigger();
    return QString::fromLatin1(name);
}

QString TestQuarelonStress::invariantBroken() const
{
    const BandSet& bands = form->bandSet();
    // The sum alone would accept 2, -1 and 0; the bitwise OR of those is -1 and fails.
    if (bands.Lines4 + bands.Lines5 + bands.Lines6 != 1 ||
        (bands.Lines4 | bands.Lines5 | bands.Lines6) != 1)
        return QStringLiteral("layout flags %1 %2 %3")
            .arg(bands.Lines4)
            .arg(bands.Lines5)
            .arg(bands.Lines6);
    const bool complete = BandReading::complete(bands);
    if (get<QAction>("N12")->isEnabled() != complete)
        return QStringLiteral("copying as text is %1 for a set that is %2")
            .arg(complete ? "off" : "on", complete ? "complete" : "incomplete");
    // Checked one way: an incomplete set must have no line, but a complete one is not required to
    // have text.
    if (!complete && !get<QLabel>("Label18")->text().isEmpty())
        return QStringLiteral("an info line for an incomplete set");
    for (int k = 1; k <= 6; ++k) {
        const int index = ControlColorLines::FindColIndex(bands.slot(k).view());
        const QPixmap shown = get<QLabel>(qPrintable(QStringLiteral("clLine%1").arg(k)))->pixmap();
        // Index 0 means no colour and needs an empty image. Copies of a pixmap share their cache
        // key, so this compares without reading pixels.
        const bool right =
            index == 0 ? shown.isNull() : shown.cacheKey() == form->colPicture(index).cacheKey();
        if (!right)
            return QStringLiteral("band image %1 does not show colour %2").arg(k).arg(index);
    }
    return QString();
}

void TestQuarelonStress::randomSession()
{
    QTemporaryDir folder;
    savePath = folder.filePath(QStringLiteral("picture"));
    shell = std::make_unique<RecordingShell>();
    form = std::make_unique<TForm1>();
    // N3 gets a bare dialog, owned by the window, in place of the about window.
    form->setAboutWindowMaker([](QWidget* owner) { return new QDialog(owner); });
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    std::deque<QString> recent;
    for (int i = 0; i < Actions; ++i) {
        recent.push_back(act());
        if (recent.size() > 8)
            recent.pop_front();
        const QString broken = invariantBroken();
        if (!broken.isEmpty()) {
            QStringList last(recent.begin(), recent.end());
            // QFAIL leaves the function at once, so the resets below are skipped; the members then
            // go in reverse order, the form before the shell.
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3; last actions: %4")
                                 .arg(Seed)
                                 .arg(i)
                                 .arg(broken, last.join(QStringLiteral(" | ")))));
        }
    }
    qInfo("seed %u: %d actions, %lld messages, %lld saves", Seed, Actions,
          qint64(shell->messages.size()), qint64(shell->saves.size()));
    form.reset();
    shell.reset();
}

QTEST_MAIN(TestQuarelonStress)
#include "tst_quarelon_stress.moc"
