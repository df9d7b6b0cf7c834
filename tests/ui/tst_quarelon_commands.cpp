// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1's commands: the picture export (names proposed for the reading shown in both
// modes, the folder proposed and its fall-backs, the dialog reopened where it was last
// confirmed, the question before replacing a file, the suffix over the filter, the saved
// picture read back, files that cannot be written, the clipboard pictures and a
// clipboard that fails), the marquee, and every launch handed to the desktop seam, with
// the box when nothing opens.
#include "Application.h"
#include "LayoutPixels.h"
#include "PictureExport.h"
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

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

class TestQuarelonCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void proposedName_data();
    void proposedName();
    void proposedFolder_data();
    void proposedFolder();
    void readOnlyBaseFolderFallsBackToThePicturesFolder();
    void dialogReopensWhereItWasLastConfirmed();
    void cancelWritesNothing();
    void savedPictureReadsBack_data();
    void savedPictureReadsBack();
    void existingFileIsReplacedOnlyAfterYes_data();
    void existingFileIsReplacedOnlyAfterYes();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void folderWithoutWriteAccess();
    void panelPictureOnTheClipboard();
    void windowPictureOnTheClipboard();
    void clipboardThatFails();

    void marquee();
    void launches();
    void nothingOpensTheAddress_data();
    void nothingOpensTheAddress();
    void aboutWindowIsShownModally();

private:
    template <typename T> T* get(const char* name) const { return windowChild<T>(*form, name); }
    void tick() { QMetaObject::invokeMethod(form->timer(), "timeout"); }

    void useHome(const QString& home);
    QString savedAs(const QString& name) const { return form->appDir() + name; }

    QString startDir;
    QTemporaryDir home; // the user's home folder while the tests run
    std::unique_ptr<QTemporaryDir> appDir;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<TForm1> form;
};

void TestQuarelonCommands::initTestCase()
{
    quarelon::setUpApplication();
    startDir = QDir::currentPath();
    QVERIFY(home.isValid());
    useHome(home.path());
}

// The home folder, and no desktop settings in it that name another pictures folder.
void TestQuarelonCommands::useHome(const QString& folder)
{
    qputenv("HOME", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/.config")).toLocal8Bit());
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
    shell->replaceAnswer = true;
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
    QCOMPARE(shell->saves[0].filter, 0);
    // Windows bitmaps first, chosen at the start; PNG after them.
    QCOMPARE(shell->saves[0].filters, QStringList({"Bitmaps (*.bmp)", "PNG (*.png)"}));
}

// The folder rule alone, for base folders that can hold the pictures folder and ones
// that cannot (/proc takes no new folder, whoever runs the test), with and without the
// desktop's pictures folder in the home folder.
void TestQuarelonCommands::proposedFolder_data()
{
    QTest::addColumn<QString>("base");       // "" stands for a fresh temporary folder
    QTest::addColumn<QString>("inBase");     // what is there already: "", "folder", "file"
    QTest::addColumn<bool>("picturesThere"); // the home folder has "Pictures"
    QTest::addColumn<QString>("proposed");   // B: the base folder, H: the home folder

    const QString folder = QStringLiteral("папка для картинок резисторов/");
    // clang-format off
    QTest::newRow("made under the base folder")        << "" << ""       << true  << "B/" + folder;
    QTest::newRow("already under the base folder")     << "" << "folder" << true  << "B/" + folder;
    QTest::newRow("a file of its name in the base")    << "" << "file"   << true  << "H/Pictures/" + folder;
    QTest::newRow("base takes none: pictures folder")  << "/proc" << ""  << true  << "H/Pictures/" + folder;
    QTest::newRow("base takes none: home folder")      << "/proc" << ""  << false << "H/" + folder;
    // clang-format on
}

void TestQuarelonCommands::proposedFolder()
{
    QFETCH(QString, base);
    QFETCH(QString, inBase);
    QFETCH(bool, picturesThere);
    QFETCH(QString, proposed);

    QTemporaryDir fresh, user;
    const QString baseFolder = base.isEmpty() ? fresh.path() : base;
    const QString name = QStringLiteral("папка для картинок резисторов");
    if (inBase == QLatin1String("folder"))
        QVERIFY(QDir(baseFolder).mkdir(name));
    if (inBase == QLatin1String("file")) {
        QFile file(baseFolder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (picturesThere)
        QVERIFY(QDir(user.path()).mkdir(QStringLiteral("Pictures")));
    useHome(user.path());

    QString expected = proposed;
    expected.replace(0, 1, proposed.startsWith(QLatin1Char('B')) ? baseFolder : user.path());
    QCOMPARE(PictureExport::proposedFolder(baseFolder + QLatin1Char('/')), expected);
    QVERIFY(QFileInfo(expected).isDir()); // made when missing
    useHome(home.path());
}

// Started in a folder where it cannot make its pictures folder, the window proposes the
// pictures folder under the user's own, and a picture saved there reads back.
void TestQuarelonCommands::readOnlyBaseFolderFallsBackToThePicturesFolder()
{
    form.reset();
    QDir::setCurrent(QStringLiteral("/proc"));
    form = std::make_unique<TForm1>();
    QCOMPARE(form->appDir(), QStringLiteral("/proc/"));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Pictures")));

    get<QAction>("N9")->trigger();
    const QString folder = home.path() + QStringLiteral("/Pictures/папка для картинок резисторов/");
    QCOMPARE(shell->saves.last().folder, folder);
    shell->saveAnswer = folder + QStringLiteral("picture");
    get<QAction>("N9")->trigger();
    QVERIFY(shell->messages.isEmpty());
    QCOMPARE(QImage(folder + QStringLiteral("picture.bmp")).size(), QSize(632, 120));
}

void TestQuarelonCommands::dialogReopensWhereItWasLastConfirmed()
{
    get<QAction>("N9")->trigger();
    QCOMPARE(shell->saves.last().folder, savedAs(QStringLiteral("папка для картинок резисторов/")));
    QCOMPARE(shell->saves.last().filter, 0); // Windows bitmaps at the start

    QVERIFY(QDir(form->appDir()).mkdir(QStringLiteral("elsewhere")));
    shell->saveAnswer = savedAs(QStringLiteral("elsewhere/picture"));
    shell->saveFilter = 1;
    get<QAction>("N9")->trigger();
    QVERIFY(QFile::exists(savedAs(QStringLiteral("elsewhere/picture.png"))));

    shell->saveAnswer.clear(); // cancelled: what was last confirmed stays
    get<QAction>("N9")->trigger();
    get<QAction>("N9")->trigger();
    QCOMPARE(shell->saves.last().folder, savedAs(QStringLiteral("elsewhere/")));
    QCOMPARE(shell->saves.last().filter, 1);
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
    QTest::newRow("PNG: another suffix is kept")         << 1 << "picture.img" << "picture.img" << QByteArray("PNG");
    QTest::newRow("PNG chosen, .bmp typed: a bitmap")    << 1 << "picture.bmp" << "picture.bmp" << QByteArray("BMP");
    QTest::newRow("bitmap chosen, .png typed: PNG")      << 0 << "picture.png" << "picture.png" << QByteArray("PNG");
    QTest::newRow("bitmap chosen, .PNG typed: PNG")      << 0 << "picture.PNG" << "picture.PNG" << QByteArray("PNG");
    QTest::newRow("PNG chosen, .Bmp typed: a bitmap")    << 1 << "picture.Bmp" << "picture.Bmp" << QByteArray("BMP");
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
    const QString path = savedAs(written);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    shell->saveAnswer = savedAs(chosen);
    shell->saveFilter = filter;
    get<QAction>("N9")->trigger();

    QVERIFY(shell->messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Replaced (the user said yes where asked), in the format the name or the kind says.
    QImageReader reader(&file);
    QCOMPARE(reader.format(), format.toLower());
    const QImage saved = reader.read();
    QCOMPARE(saved.size(), QSize(632, 120));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form->panelBitmap());
    QCOMPARE(QDir(form->appDir()).entryList(QDir::Files), QStringList({written}));
}

void TestQuarelonCommands::existingFileIsReplacedOnlyAfterYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes: replaced") << true;
    QTest::newRow("no: kept as it was") << false;
}

void TestQuarelonCommands::existingFileIsReplacedOnlyAfterYes()
{
    QFETCH(bool, yes);
    const QString path = savedAs(QStringLiteral("picture.bmp"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    shell->saveAnswer = path;
    shell->replaceAnswer = yes;
    get<QAction>("N9")->trigger();

    QCOMPARE(shell->replaceAsked, QStringList({path}));
    QVERIFY(shell->messages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (yes)
        QCOMPARE(QImage::fromData(content).size(), QSize(632, 120));
    else
        QCOMPARE(content, QByteArray("old"));
}

// Files the system refuses, whoever runs the test: a path through a plain file, a
// missing folder, and a disc that takes only a few bytes (a file-size limit), where a
// file already there stays as it was. Each gives the warning box naming the file and
// the reason in Russian, and leaves nothing behind.
void TestQuarelonCommands::fileThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::addColumn<QString>("reason");

    // clang-format off
    QTest::newRow("through a plain file") << "plain/picture.bmp" << false << "часть пути не является папкой";
    QTest::newRow("a missing folder")     << "missing/picture.bmp" << false << "нет такого файла или папки";
    QTest::newRow("the disc refuses")     << "old.bmp" << true << "файл слишком велик";
    // clang-format on
}

void TestQuarelonCommands::fileThatCannotBeWritten()
{
    QFETCH(QString, chosen);
    QFETCH(bool, fileSizeLimit);
    QFETCH(QString, reason);

    for (const char* name : {"plain", "old.bmp"}) {
        QFile file(savedAs(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    }
    const QStringList before = QDir(form->appDir()).entryList(QDir::Files);
    shell->saveAnswer = savedAs(chosen);

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    if (fileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
        rlimit small = saved;
        small.rlim_cur = 1000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    get<QAction>("N9")->trigger();
    setrlimit(RLIMIT_FSIZE, &saved);

    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].icon, Shell::Icon::Warning);
    QCOMPARE(shell->messages[0].caption, QStringLiteral("Кварелон"));
    QCOMPARE(shell->messages[0].text,
             QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(savedAs(chosen), reason));
    QCOMPARE(QDir(form->appDir()).entryList(QDir::Files | QDir::Hidden), before);
    QFile old(savedAs(QStringLiteral("old.bmp")));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QVERIFY(form->isEnabled());
}

// A folder the user may not write: only an ordinary user meets this.
void TestQuarelonCommands::folderWithoutWriteAccess()
{
    if (geteuid() == 0)
        QSKIP("the superuser may write any folder");
    const QString folder = savedAs(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    shell->saveAnswer = folder + QStringLiteral("/picture.bmp");
    get<QAction>("N9")->trigger();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(
        shell->messages[0].text,
        QStringLiteral("Не удалось сохранить файл «%1»: доступ запрещён.").arg(shell->saveAnswer));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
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
    QVERIFY(QDir(form->appDir()).mkdir(QStringLiteral("doc")));
    QFile help(savedAs(QStringLiteral("doc/Кварелон.doc")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    help.close();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    tick(); // the marquee's click opens its address whatever it shows
    for (const char* clickable : {"Image2", "Image3", "IReference1", "IReference2"})
        QTest::mouseClick(get<QWidget>(clickable), Qt::LeftButton, {}, QPoint(5, 5));
    get<QAction>("N1")->trigger();
    QCOMPARE(shell->opened,
             QStringList({"radiokot.ru", "yandex.ru", "http://cqham.ru/", "http://radio.ru/",
                          form->appDir() + QStringLiteral("doc/Кварелон.doc")}));
    QVERIFY(shell->messages.isEmpty());

    get<QAction>("N8")->trigger();
    QVERIFY(!form->isVisible());
}

// When the desktop has no program for an address, a warning box says so.
void TestQuarelonCommands::nothingOpensTheAddress_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("target");
    QTest::newRow("banner Image2") << "Image2"
                                   << "radiokot.ru";
    QTest::newRow("banner Image3") << "Image3"
                                   << "yandex.ru";
    QTest::newRow("link IReference1") << "IReference1"
                                      << "http://cqham.ru/";
    QTest::newRow("marquee IReference2") << "IReference2"
                                         << "http://radio.ru/";
}

void TestQuarelonCommands::nothingOpensTheAddress()
{
    QFETCH(QString, clicked);
    QFETCH(QString, target);
    shell->cannotOpen << target;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(get<QWidget>(qPrintable(clicked)), Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(shell->opened, QStringList({target}));
    QCOMPARE(shell->messages.size(), 1);
    QCOMPARE(shell->messages[0].icon, Shell::Icon::Warning);
    QCOMPARE(shell->messages[0].caption, QStringLiteral("Кварелон"));
    QCOMPARE(
        shell->messages[0].text,
        QStringLiteral("Не удалось открыть «%1»: в системе нет программы для этого типа файлов.")
            .arg(target));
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
