// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1's commands: the picture export (names proposed for the reading shown in both
// modes, the saved bitmap read back, the write error, the clipboard pictures and a
// clipboard that fails), the marquee, and every launch handed to the desktop seam.
#include "Application.h"
#include "LayoutPixels.h"
#include "RecordingShell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestQuarelonCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proposedName_data();
    void proposedName();
    void proposedFolderOnlyWhenItExists();
    void cancelWritesNothing();
    void savedPictureReadsBack_data();
    void savedPictureReadsBack();
    void fileThatCannotBeCreated();
    void panelPictureOnTheClipboard();
    void windowPictureOnTheClipboard();
    void clipboardThatFails();

    void marquee();
    void launches();
    void aboutWindowIsShownModally();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    void tick() { QMetaObject::invokeMethod(form->timer(), "timeout"); }

    QString startDir;
    std::unique_ptr<QTemporaryDir> appDir;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
};

void TestQuarelonCommands::initTestCase()
{
    quarelon::setUpApplication();
    startDir = QDir::currentPath();
}

// Every test starts the window from a fresh folder, which becomes its AppDir.
void TestQuarelonCommands::init()
{
    appDir = std::make_unique<QTemporaryDir>();
    QVERIFY(appDir->isValid());
    QDir::setCurrent(appDir->path());
    shell = std::make_unique<RecordingShell>();
    form = std::make_unique<TForm1>();
    QCOMPARE(form->appDir(), appDir->path() + QLatin1Char('/'));
}

void TestQuarelonCommands::cleanup()
{
    form.reset();
    shell.reset();
    QDir::setCurrent(startDir);
    appDir.reset();
}

// The name proposed follows the reading shown, as the window comes to show it: a nominal
// converted, or bands chosen in the lists; the cuts at the length edges and the
// separator rule are the engine's, tested with its file-name table.
void TestQuarelonCommands::proposedName_data()
{
    QTest::addColumn<bool>("sixBands");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<QString>("nominal");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("name");

    const QStringList none;
    const QStringList six = {"Коричневый", "Чёрный",     "Чёрный",
                             "Коричневый", "Коричневый", "Красный"};
    QTest::newRow("nothing shown yet") << false << none << ""
                                       << ""
                                       << "";
    QTest::newRow("nominal caption whole") << false << none << "4,7"
                                           << "5"
                                           << "4,7 Ом 5 %";
    QTest::newRow("six bands: the answer loses two") << true << six << ""
                                                     << ""
                                                     << "1 кОм ±1% ТКС 50 ppm";
    QTest::newRow("six bands chosen, nominal mode: the caption loses two") << true << none << "4,7"
                                                                           << "5"
                                                                           << "4,7 Ом 5";
}

void TestQuarelonCommands::proposedName()
{
    QFETCH(bool, sixBands);
    QFETCH(QStringList, bands);
    QFETCH(QString, nominal);
    QFETCH(QString, tolerance);
    QFETCH(QString, name);

    if (sixBands) {
        get<QAction>("N11")->trigger();
        get<QRadioButton>("rb3")->click();
        if (bands.isEmpty())
            get<QAction>("ResPic")->trigger(); // rb3 stays chosen in the nominal mode
    }
    for (int k = 0; k < bands.size(); ++k)
        chooseItem(*form, qPrintable(QStringLiteral("cb%1").arg(k + 1)), bands[k]);
    if (!nominal.isEmpty()) {
        chooseItem(*form, "cbTolerance", tolerance);
        auto* ed1 = get<QLineEdit>("ed1");
        ed1->clear();
        QTest::keyClicks(ed1, nominal);
        QTest::keyClick(ed1, Qt::Key_Return);
    }
    get<QAction>("N9")->trigger();

    QCOMPARE(shell->saves.size(), 1);
    QCOMPARE(shell->saves[0].fileName, name);
    // Windows bitmaps first, chosen at the start; PNG after them.
    QCOMPARE(shell->saves[0].filters, QStringList({"Bitmaps (*.bmp)", "PNG (*.png)"}));
}

void TestQuarelonCommands::proposedFolderOnlyWhenItExists()
{
    get<QAction>("N9")->trigger();
    QCOMPARE(shell->saves.last().folder, form->appDir()); // nothing creates the folder
    QVERIFY(!QDir(form->appDir() + TForm1::PictureFolder).exists());

    QVERIFY(QDir(form->appDir()).mkdir(QStringLiteral("папка для картинок резисторов")));
    get<QAction>("N9")->trigger();
    QCOMPARE(shell->saves.last().folder,
             form->appDir() + QStringLiteral("папка для картинок резисторов/"));
}

void TestQuarelonCommands::cancelWritesNothing()
{
    get<QAction>("N9")->trigger();
    QCOMPARE(QDir(form->appDir()).entryList(QDir::Files), QStringList());
    QVERIFY(shell->messages.isEmpty());
}

void TestQuarelonCommands::savedPictureReadsBack_data()
{
    QTest::addColumn<int>("filter"); // 0 Bitmaps, 1 PNG
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");

    // clang-format off
    QTest::newRow("bitmap: name with its suffix")        << 0 << "picture.bmp" << "picture.bmp" << QByteArray("BMP");
    QTest::newRow("bitmap: name without a suffix")       << 0 << "picture"     << "picture.bmp" << QByteArray("BMP");
    QTest::newRow("bitmap: another suffix is kept")      << 0 << "picture.img" << "picture.img" << QByteArray("BMP");
    QTest::newRow("PNG: name with its suffix")           << 1 << "picture.png" << "picture.png" << QByteArray("PNG");
    QTest::newRow("PNG: name without a suffix")          << 1 << "picture"     << "picture.png" << QByteArray("PNG");
    QTest::newRow("PNG: the format follows the filter")  << 1 << "picture.bmp" << "picture.bmp" << QByteArray("PNG");
    // clang-format on
}

void TestQuarelonCommands::savedPictureReadsBack()
{
    QFETCH(int, filter);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    auto* ed1 = get<QWidget>("ed1");
    QTest::keyClick(ed1, Qt::Key_Return);
    const QString path = form->appDir() + written;
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    shell->saveAnswer = form->appDir() + chosen;
    shell->saveFilter = filter;
    get<QAction>("N9")->trigger();

    QVERIFY(shell->messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Replaced without a question, in the format of the chosen kind of file.
    QImageReader reader(&file);
    QCOMPARE(reader.format(), format.toLower());
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(632, 120));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form->panelBitmap());
}

void TestQuarelonCommands::fileThatCannotBeCreated()
{
    QFile plain(form->appDir() + QStringLiteral("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString under = form->appDir() + QStringLiteral("plain/picture.bmp");
    shell->saveAnswer = under;
    get<QAction>("N9")->trigger();

    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].icon, Shell::Icon::Error);
    QCOMPARE(shell->messages[0].caption, QStringLiteral("Кварелон"));
    const QString start = QStringLiteral("Cannot create file \"%1\". ").arg(under);
    QVERIFY2(shell->messages[0].text.startsWith(start), qPrintable(shell->messages[0].text));
    QVERIFY(shell->messages[0].text.size() > start.size()); // the system's reason follows
    QVERIFY(!QFile::exists(under));
    QVERIFY(form->isEnabled());
}

void TestQuarelonCommands::panelPictureOnTheClipboard()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(get<QWidget>("ed1"), Qt::Key_Return);
    get<QAction>("N7")->trigger();
    QCOMPARE(shell->clipboard.size(), QSize(632, 120));
    QCOMPARE(shell->clipboard, layoutPixels(get<QWidget>("Panel3")));
    // Five bands hide nothing of the panel's size.
    get<QAction>("N11")->trigger();
    get<QRadioButton>("rb2")->click();
    get<QAction>("N7")->trigger();
    QCOMPARE(shell->clipboard.size(), QSize(632, 120));
}

void TestQuarelonCommands::windowPictureOnTheClipboard()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QImage panelBefore = form->panelBitmap();
    get<QAction>("N6")->trigger();
    // Offscreen there is no frame to read: the window with its menu bar, in the
    // screen's pixels.
    const qreal scale = form->devicePixelRatio();
    QCOMPARE(shell->clipboard.width(), qRound(632 * scale));
    QCOMPARE(shell->clipboard.height(), qRound(form->height() * scale));
    QVERIFY(form->height() > 368);
    QCOMPARE(form->panelBitmap(), panelBefore);
}

void TestQuarelonCommands::clipboardThatFails()
{
    shell->clipboardWorks = false;
    for (const char* command : {"N6", "N7"}) {
        shell->messages.clear();
        get<QAction>(command)->trigger();
        QCOMPARE(shell->messages.size(), 1);
        QCOMPARE(shell->messages[0].icon, Shell::Icon::Error);
        QCOMPARE(shell->messages[0].text, QStringLiteral("Cannot open clipboard"));
    }
}

void TestQuarelonCommands::marquee()
{
    auto* link = get<QLabel>("IReference2");
    const QString start = QStringLiteral("Cтарый добрый \"Радио\" !          ");
    QCOMPARE(start.size(), 33);
    QCOMPARE(start.at(0), QLatin1Char('C')); // the Latin letter
    QCOMPARE(link->text(), start);
    const QString hint = link->toolTip();

    tick();
    QCOMPARE(link->text(), start.mid(1) + QLatin1Char('C'));
    QVERIFY(link->text().startsWith(QStringLiteral("тарый")));
    QVERIFY(link->text().endsWith(QStringLiteral("          C")));
    for (int i = 1; i < 33; ++i)
        tick();
    QCOMPARE(link->text(), start);
    QCOMPARE(link->toolTip(), hint);
    QCOMPARE(hint, QStringLiteral("http://radio.ru/"));

    link->setText(QStringLiteral("Ж"));
    tick();
    QCOMPARE(link->text(), QStringLiteral("Ж"));
}

void TestQuarelonCommands::launches()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    tick(); // the marquee's click opens its address whatever it shows
    for (const char* clickable : {"Image2", "Image3", "IReference1", "IReference2"})
        QTest::mouseClick(get<QWidget>(clickable), Qt::LeftButton, {}, QPoint(5, 5));
    get<QAction>("N1")->trigger();
    QCOMPARE(shell->opened,
             QStringList({"radiokot.ru", "yandex.ru", "http://cqham.ru/", "http://radio.ru/",
                          form->appDir() + QStringLiteral("doc/Кварелон.doc")}));
    QVERIFY(shell->messages.isEmpty()); // a missing document is not reported

    get<QAction>("N8")->trigger();
    QVERIFY(!form->isVisible());
}

void TestQuarelonCommands::aboutWindowIsShownModally()
{
    get<QAction>("N3")->trigger(); // no About window given: nothing to show
    QVERIFY(shell->shown.isEmpty());

    // Made on the first F2 only, as a child of the window, and kept for every later one.
    QList<QDialog*> made;
    form->setAboutWindowMaker([&made](QWidget* owner) {
        made << new QDialog(owner);
        return made.last();
    });
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(made.isEmpty());
    QTest::keyClick(get<QWidget>("ed1"), Qt::Key_F2);
    QCOMPARE(made.size(), 1);
    QCOMPARE(made[0]->parent(), form.get());
    QCOMPARE(shell->shown, QList<QDialog*>({made[0]}));
    QTest::keyClick(get<QWidget>("ed1"), Qt::Key_F2);
    QCOMPARE(made.size(), 1);
    QCOMPARE(shell->shown, QList<QDialog*>({made[0], made[0]}));
}

QTEST_MAIN(TestQuarelonCommands)
#include "tst_quarelon_commands.moc"
