// SPDX-License-Identifier: GPL-3.0-or-later
// Photos on the live window: the two new items atop "Файл" with their shortcuts (live
// with the nominal field focused), the paste item following the clipboard, the open
// dialog in the pictures folder and then where a photo was last opened, a dropped file,
// the photo window shown through the seam, a reading applied as the user's own band
// choices, and the boxes for files that cannot be read or are too large. The reader is
// replaced by the test's own; nothing is launched.
#include "Application.h"
#include "PhotoCandidates.h"
#include "PhotoFiles.h"
#include "PhotoLoader.h"
#include "PhotoWindow.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// What the test's reader finds on every photo.
photo::Reading offered;

// Ignores the pixels and returns a copy of offered, so a test settles what a photo "shows" by
// filling offered before it runs the command that opens the photo.
photo::Reading readByTest(const photo::Image&)
{
    return offered;
}

} // namespace

// The window is declared after the shell and so is destroyed before it. The folder, the photo in
// it and the installed reader are shared by the whole run, while shell, window and offered are
// made anew for each test.
class TestQuarelonPhoto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuBeginsWithThePhotoItems();
    void pasteItemFollowsTheClipboard();
    void openedPhotoAppliedAsBandChoices_data();
    void openedPhotoAppliedAsBandChoices();
    void cancelledPhotoChangesNothing();
    void noReadingOffersNothingToApply();
    void openDialogStartsInPicturesThenWhereLastOpened();
    void unreadableOrTooLargeSaySo_data();
    void unreadableOrTooLargeSaySo();
    void droppedFileIsOpened();
    void pastedPhotoIsRead();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    // Runs the command and waits for the photo window (or a box) through the seam.
    void runAndWait(const std::function<void()>& command);
    QString caption() const { return get<QLabel>("Label10")->text(); }

    QTemporaryDir dir;
    QString photoPath;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
};

void TestQuarelonPhoto::initTestCase()
{
    quarelon::setUpApplication();
    // Set once and left in place for the run; tests vary the outcome through offered, not by
    // setting another reader.
    PhotoLoader::setReadFunction(readByTest);
    QImage photo(320, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkGray);
    // The grey picture only has to decode as a photo, since the test's reader never looks at it.
    // Tests that write their own files into dir use other names, so this one stays intact.
    photoPath = dir.filePath("resistor.jpg");
    QVERIFY(photofiles::write(photoPath, photofiles::encoded(photo, "JPG")));
}

void TestQuarelonPhoto::init()
{
    // offered outlives a test, so it is refilled here; otherwise the failure set by
    // noReadingOffersNothingToApply would reach the tests after it.
    offered = {};
    offered.failure = photo::Failure::None;
    // Best first, the order in which the tests pick them. In the band numbers 3 is black (digit
    // 0), 4 brown (1), 5 red (2), 6 orange (3), 10 violet (7), and 2 is gold. So {5, 10, 5, 2}
    // reads 27 × 100 = 2700 Ом with 5 %, the "2,7 кОм ±5%" beside it.
    offered.candidates = {candidate({5, 10, 5, 2}, "2,7 кОм ±5%", 0.9),
                          candidate({4, 3, 3, 5, 4}, "10 кОм ±1%", 0.06),
                          candidate({6, 6, 3, 4, 4, 4}, "3,3 кОм ±1% ТКС 100 ppm/K", 0.04)};
    shell = std::make_unique<RecordingShell>();
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    // Menu shortcuts fire only in the active window, so the tests that press Ctrl+O or
    // Ctrl+Shift+V depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestQuarelonPhoto::cleanup()
{
    // The window goes first, while the shell it was used with still exists.
    form.reset();
    shell.reset();
}

// The counts of photo windows and boxes are added, so either one ends the wait and a test
// expecting a photo window does not hang when a box comes instead. A timeout fails the test but
// returns only from this helper, so the caller's next lines still run.
void TestQuarelonPhoto::runAndWait(const std::function<void()>& command)
{
    // Taken before the command: an answer that comes during the command itself would otherwise be
    // counted as old and waited for in vain.
    const qsizetype before = shell->shown.size() + shell->messages.size();
    command();
    QTRY_VERIFY_WITH_TIMEOUT(shell->shown.size() + shell->messages.size() > before, 10000);
}

void TestQuarelonPhoto::fileMenuBeginsWithThePhotoItems()
{
    const QList<QAction*> items = get<QMenu>("N5")->actions();
    QCOMPARE(items.at(0)->text(), QStringLiteral("Открыть фото резистора…"));
    QCOMPARE(items.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(items.at(1)->text(), QStringLiteral("Вставить фото из буфера"));
    QCOMPARE(items.at(1)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+V")));
    QVERIFY(items.at(2)->isSeparator());
    QCOMPARE(items.at(3), get<QAction>("N6"));
}

void TestQuarelonPhoto::pasteItemFollowsTheClipboard()
{
    auto* paste = get<QAction>("N17");
    QVERIFY(!paste->isEnabled());
    // The shortcut of a disabled item does nothing.
    QTest::keyClick(get<QLineEdit>("ed1"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Gives a load started by mistake time to show itself; checked at once, the empty list would
    // prove little.
    QTest::qWait(50);
    QVERIFY(shell->shown.isEmpty());

    // The picture comes from the shell, while the real clipboard gets only text, whose change
    // makes the window look again. The picture must therefore be set before the text. A null image
    // later stands for no picture.
    shell->clipboardPhoto = QImage(10, 10, QImage::Format_RGB32);
    QGuiApplication::clipboard()->setText(QStringLiteral("changed")); // the clipboard says so
    QTRY_VERIFY(paste->isEnabled());
    shell->clipboardPhoto = QImage();
    QGuiApplication::clipboard()->setText(QStringLiteral("changed again"));
    QTRY_VERIFY(!paste->isEnabled());
}

void TestQuarelonPhoto::openedPhotoAppliedAsBandChoices_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("countButton");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("best, four bands") << 0 << "rb1"
        << QStringList{"Красный", "Фиолетовый", "Красный", "Золотистый"} << "2,7 кОм ±5%";
    // Brown, black, black, red: 100 × 100 = 10000 Ом, and the last brown gives 1 %.
    QTest::newRow("second, five bands") << 1 << "rb2"
        << QStringList{"Коричневый", "Чёрный", "Чёрный", "Красный", "Коричневый"} << "10 кОм ±1%";
    // Orange, orange, black, brown: 330 × 10 = 3300 Ом; the two further browns give 1 % and 100
    // ppm/K.
    QTest::newRow("third, six bands") << 2 << "rb3"
        << QStringList{"Оранжевый", "Оранжевый", "Чёрный", "Коричневый", "Коричневый", "Коричневый"}
        << "3,3 кОм ±1% ТКС 100 ppm/K";
    // clang-format on
}

void TestQuarelonPhoto::openedPhotoAppliedAsBandChoices()
{
    QFETCH(int, choice);
    QFETCH(QString, countButton);
    QFETCH(QStringList, lists);
    QFETCH(QString, shown);

    shell->openAnswer = photoPath;
    PhotoWindow* window = nullptr;
    shell->onModal = [&](QDialog& dialog) {
        window = qobject_cast<PhotoWindow*>(&dialog);
        // A failure here leaves only the lambda, so the pointer is checked again after the wait.
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Фото резистора"));
        // Children are found in the order they were added, so the row's choice is the place of the
        // reading among the candidates.
        window->findChildren<QRadioButton*>().at(choice)->click();
        dialog.accept();
    };
    // Pressed in the nominal field rather than triggered, to prove the field does not swallow the
    // shortcut.
    runAndWait([&] { QTest::keyClick(get<QLineEdit>("ed1"), Qt::Key_O, Qt::ControlModifier); });
    QVERIFY(window);

    QVERIFY(get<QAction>("N11")->isChecked()); // "Определение номинала"
    QVERIFY(get<QRadioButton>(qPrintable(countButton))->isChecked());
    const char* names[] = {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"};
    // Only the lists the reading uses are compared: four bands check cb1 to cb4.
    for (int k = 0; k < lists.size(); ++k)
        QCOMPARE(get<QComboBox>(names[k])->currentText(), lists[k]);
    QCOMPARE(caption(), shown);
    QCOMPARE(get<QTextEdit>("mm1")->toPlainText(), shown);
    QVERIFY(!get<QLabel>("Label18")->text().isEmpty()); // the info line follows
    QVERIFY(shell->messages.isEmpty());
}

void TestQuarelonPhoto::cancelledPhotoChangesNothing()
{
    // The whole window is compared as a picture, so a change in any visible control fails the
    // test, not just one in the mode.
    const QImage before = form->grab().toImage();
    shell->openAnswer = photoPath;
    shell->onModal = [](QDialog& dialog) { dialog.reject(); };
    runAndWait([&] { get<QAction>("N16")->trigger(); });
    QVERIFY(get<QAction>("ResPic")->isChecked());
    QCOMPARE(form->grab().toImage(), before);
}

void TestQuarelonPhoto::noReadingOffersNothingToApply()
{
    offered = {};
    offered.failure = photo::Failure::BandsUnclear;
    shell->openAnswer = photoPath;
    // Starts as true so that a missing "Применить" button fails the test too.
    bool applyEnabled = true;
    QString said;
    shell->onModal = [&](QDialog& dialog) {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Применить"))
                applyEnabled = b->isEnabled();
        // isHidden() is used because a label in a dialog not on screen is not visible either, yet
        // counts as hidden only when hidden explicitly. The last label with text wins.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->isHidden() && !label->text().isEmpty())
                said = label->text();
        dialog.reject();
    };
    runAndWait([&] { get<QAction>("N16")->trigger(); });
    QVERIFY(!applyEnabled);
    QCOMPARE(said, QStringLiteral("Полосы на резисторе не различить."));
    QVERIFY(get<QAction>("ResPic")->isChecked());
}

void TestQuarelonPhoto::openDialogStartsInPicturesThenWhereLastOpened()
{
    shell->onModal = [](QDialog& dialog) { dialog.reject(); };
    // Called without runAndWait, since a cancelled choice brings neither window nor box and the
    // wait would time out.
    get<QAction>("N16")->trigger(); // cancelled: nothing read
    QCOMPARE(shell->openings.size(), 1);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QCOMPARE(shell->openings[0].folder, QDir(pictures).exists() ? pictures : QDir::homePath());
    QCOMPARE(shell->openings[0].filters.value(0),
             QStringLiteral("Фото резисторов (*.jpg *.jpeg *.png *.bmp *.webp)"));

    shell->openAnswer = photoPath;
    // The photo is rejected in its window, yet its folder is remembered: opening the file is
    // enough. The third opening, cancelled again, shows that folder.
    runAndWait([&] { get<QAction>("N16")->trigger(); });
    shell->openAnswer.clear();
    get<QAction>("N16")->trigger();
    QCOMPARE(shell->openings.size(), 3);
    QCOMPARE(shell->openings[2].folder, dir.path());
}

void TestQuarelonPhoto::unreadableOrTooLargeSaySo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("text named jpg") << "note.jpg" << QByteArray("не фото")
                                    << "Не удалось открыть фото «note.jpg»: это не фото или его "
                                       "формат не поддерживается.";
    QTest::newRow("empty") << "empty.png" << QByteArray()
                           << "Не удалось открыть фото «empty.png»: файл пуст.";
    // 20000 × 20000 is 400 million points, about 1.6 GB at four bytes each.
    QTest::newRow("too large") << "huge.png" << photofiles::pngHeaderOnly(20000, 20000)
                               << "Фото слишком большое: 20000 × 20000 точек.";
}

void TestQuarelonPhoto::unreadableOrTooLargeSaySo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = dir.filePath(name);
    QVERIFY(photofiles::write(path, bytes));
    const QImage before = form->grab().toImage();
    shell->openAnswer = path;
    runAndWait([&] { get<QAction>("N16")->trigger(); });
    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].icon, Shell::Icon::Warning);
    QCOMPARE(shell->messages[0].caption, quarelon::applicationTitle());
    // The box names the file without its folder, though the full path was chosen.
    QCOMPARE(shell->messages[0].text, text);
    QVERIFY(shell->shown.isEmpty());
    QCOMPARE(form->grab().toImage(), before);
}

void TestQuarelonPhoto::droppedFileIsOpened()
{
    // Both events keep only a pointer to the data, so it has to outlive them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(photoPath)});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    // Accepted with no choice made: the first candidate is applied, which is why 2,7 кОм is
    // expected.
    shell->onModal = [](QDialog& dialog) { dialog.accept(); };
    runAndWait([&] {
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
    });
    QCOMPARE(caption(), QStringLiteral("2,7 кОм ±5%"));
    QVERIFY(shell->openings.isEmpty());
}

void TestQuarelonPhoto::pastedPhotoIsRead()
{
    shell->clipboardPhoto = QImage(200, 100, QImage::Format_RGB32);
    shell->clipboardPhoto.fill(Qt::gray);
    QGuiApplication::clipboard()->setText(QStringLiteral("a photo now"));
    // The shortcut does nothing while the item is disabled, so the key must wait for it.
    QTRY_VERIFY(get<QAction>("N17")->isEnabled());
    shell->onModal = [](QDialog& dialog) { dialog.accept(); };
    runAndWait([&] {
        QTest::keyClick(get<QLineEdit>("ed1"), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    });
    QCOMPARE(caption(), QStringLiteral("2,7 кОм ±5%"));
}

QTEST_MAIN(TestQuarelonPhoto)
#include "tst_quarelon_photo.moc"
