// SPDX-License-Identifier: GPL-3.0-or-later
// quarelon-photo as a script runs it: what it prints for each photo, in order, what it says
// on standard error, and its exit status for usage errors, files that are no photos and
// photos without a reading.
#include "PhotoFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the real program as a child process on small files made in a temporary directory and
// compares its exit status and both output streams. The files are written once, before the first
// test, and the tests share them without changing them. Each test passes its arguments through
// run(), which waits for the program to end and returns what it left behind. Status 0 is expected
// for help, 1 when no photo gave a reading, and 2 for wrong arguments or files that could not be
// read.
class TstPhotoCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    struct Run {
        // Stays -1 unless run() fills it in, a value no test expects.
        int status = -1;
        QString out;
        QString err;
    };

    Run run(const QStringList& arguments)
    {
        QProcess process;
        // Lets the tests pass bare names such as dot.png, which the program then repeats in its
        // lines without a directory.
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(QUARELON_PHOTO), arguments);
        // Also false when the program could not be started, so a wrong path ends the test run here
        // as well as a hang of a minute.
        if (!process.waitForFinished(60000))
            qFatal("quarelon-photo did not finish");
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void initTestCase();
    void usageErrors_data();
    void usageErrors();
    void help();
    void photosWithoutReading();
    void missingFilesAreSaidAndTheRestRead();
};

void TstPhotoCli::initTestCase()
{
    // A valid image with nothing on it: it opens without error and leads to "no resistor found".
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    QVERIFY(photofiles::write(dir.filePath("dot.png"), photofiles::encoded(dot, "PNG")));
    // Claims 400 million pixels; the test below expects the refusal to name the claimed size.
    QVERIFY(photofiles::write(dir.filePath("huge.png"), photofiles::pngHeaderOnly(20000, 20000)));
    QVERIFY(photofiles::write(dir.filePath("text.jpg"), "не фото"));
    QVERIFY(photofiles::write(dir.filePath("empty.jpg"), {}));
}

void TstPhotoCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no photo") << QStringList{};
    QTest::newRow("top without number") << QStringList{"--top"};
    // dot.png is a good file, so the number after --top is all that can be wrong in this row and
    // the next.
    QTest::newRow("top zero") << QStringList{"--top", "0", "dot.png"};
    QTest::newRow("top not a number") << QStringList{"--top", "two", "dot.png"};
    QTest::newRow("unknown option") << QStringList{"--fast", "dot.png"};
}

void TstPhotoCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run r = run(arguments);
    QCOMPARE(r.status, 2);
    // A script reading standard output must get no line at all when the arguments are wrong.
    QCOMPARE(r.out, QString());
    QVERIFY(r.err.contains(QStringLiteral("Использование: quarelon-photo [--top N] ФОТО...")));
}

void TstPhotoCli::help()
{
    const Run r = run({"--help"});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("Использование: quarelon-photo")));
}

void TstPhotoCli::photosWithoutReading()
{
    const Run r = run({"--top", "3", "dot.png", "huge.png"});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QStringLiteral("dot.png\t-\tНа фото не найден резистор.\n"
                                   "huge.png\t-\tФото слишком большое: 20000 × 20000 точек.\n"));
    // A photo that opens but gives no reading is a result, not an error: it has its line on
    // standard output and nothing here.
    QCOMPARE(r.err, QString());
}

void TstPhotoCli::missingFilesAreSaidAndTheRestRead()
{
    // The "--" is taken as the end of the options and not as a photo, so no message mentions it,
    // while empty.jpg after it is still read.
    const Run r = run({"missing.jpg", "dot.png", "text.jpg", "--", "empty.jpg"});
    // dot.png alone would give 1; the unreadable files raise the status to 2.
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QStringLiteral("dot.png\t-\tНа фото не найден резистор.\n"));
    QCOMPARE(r.err, QStringLiteral(
                        "quarelon-photo: Не удалось открыть фото «missing.jpg»: файл не найден.\n"
                        "quarelon-photo: Не удалось открыть фото «text.jpg»: это не фото или его "
                        "формат не поддерживается.\n"
                        "quarelon-photo: Не удалось открыть фото «empty.jpg»: файл пуст.\n"));
}

// A core application is enough, since the test shows no window and the program under test runs in
// its own process.
QTEST_GUILESS_MAIN(TstPhotoCli)
#include "tst_photo_cli.moc"
