// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop seam finds out for itself: the system's reasons for a failed file in
// Russian whatever the locale, and whether the desktop has a program for a document or
// an address, asked of stand-ins for the freedesktop.org tools (nothing is opened); and
// the desktop's save dialog, driven from a timer: it opens where it is asked, with the
// kind asked, and asks in Russian before replacing a file, "Нет" going back to it.
#include "Application.h"
#include "DesktopPrograms.h"
#include "Shell.h"
#include "SystemReason.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <cerrno>

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quarelon::setUpApplication(); }
    void reasonInRussian_data();
    void reasonInRussian();
    void programForATarget_data();
    void programForATarget();
    void saveDialogAsksBeforeReplacing();
};

void TestDesktop::reasonInRussian_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("no access")         << EACCES  << "доступ запрещён";
    QTest::newRow("read-only disc")    << EROFS   << "файловая система доступна только для чтения";
    QTest::newRow("full disc")         << ENOSPC  << "на диске не осталось места";
    QTest::newRow("missing folder")    << ENOENT  << "нет такого файла или папки";
    QTest::newRow("file in the path")  << ENOTDIR << "часть пути не является папкой";
    QTest::newRow("too large")         << EFBIG   << "файл слишком велик";
    // clang-format on
}

// From the number, and from the text Qt makes of it for a file, with or without words
// of its own around it.
void TestDesktop::reasonInRussian()
{
    QFETCH(int, code);
    QFETCH(QString, reason);
    QCOMPARE(quarelon::systemReason(code), reason);
    QCOMPARE(quarelon::systemReason(qt_error_string(code)), reason);
    QCOMPARE(quarelon::systemReason(QStringLiteral("Cannot create /x/y: ") + qt_error_string(code)),
             reason);
}

// Stand-ins on an otherwise empty PATH: xdg-mime answers the default program from a
// file named after the type; a browser is a program of that name.
void TestDesktop::programForATarget_data()
{
    QTest::addColumn<QString>("target");     // a file name in a scratch folder, or a link
    QTest::addColumn<QString>("defaultFor"); // the type that has a default program, or ""
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("tools"); // xdg-mime is there
    QTest::addColumn<bool>("program");

    // clang-format off
    QTest::newRow("document with a program")    << "help.doc"  << "application/msword"     << false << true  << true;
    QTest::newRow("document without one")       << "help.doc"  << ""                       << true  << true  << false;
    QTest::newRow("web page: its program")      << "help.html" << "text/html"              << false << true  << true;
    QTest::newRow("web page: a browser")        << "help.html" << ""                       << true  << true  << true;
    QTest::newRow("web page: nothing")          << "help.html" << ""                       << false << true  << false;
    QTest::newRow("web address: its program")   << "http://radio.ru/" << "x-scheme-handler/http" << false << true << true;
    QTest::newRow("web address: a browser")     << "http://radio.ru/" << ""                << true  << true  << true;
    QTest::newRow("web address: nothing")       << "http://radio.ru/" << ""                << false << true  << false;
    QTest::newRow("mail: its program")          << "mailto:a@b.ru" << "x-scheme-handler/mailto" << false << true << true;
    QTest::newRow("mail: nothing")              << "mailto:a@b.ru" << ""                   << false << true  << false;
    QTest::newRow("no tools: the opener tells") << "help.doc"  << ""                       << false << false << true;
    // clang-format on
}

void TestDesktop::programForATarget()
{
    QFETCH(QString, target);
    QFETCH(QString, defaultFor);
    QFETCH(bool, browser);
    QFETCH(bool, tools);
    QFETCH(bool, program);

    QTemporaryDir scratch;
    const QString bin = scratch.filePath(QStringLiteral("bin"));
    const QString answers = scratch.filePath(QStringLiteral("answers"));
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(answers));
    const auto writeTool = [&bin](const char* name, const QByteArray& script) {
        QFile tool(bin + QLatin1Char('/') + QLatin1String(name));
        return tool.open(QIODevice::WriteOnly) && tool.write("#!/bin/sh\n" + script) > 0 &&
               tool.setPermissions(tool.permissions() | QFile::ExeOwner);
    };
    if (tools)
        QVERIFY(writeTool("xdg-mime", "f=\"" + answers.toLocal8Bit() +
                                          "/${3%%/*}-${3#*/}\"\n"
                                          "[ -f \"$f\" ] && echo program.desktop\nexit 0\n"));
    if (browser)
        QVERIFY(writeTool("x-www-browser", "exit 0\n"));
    if (!defaultFor.isEmpty()) {
        QFile answer(answers + QLatin1Char('/') + defaultFor.section(QLatin1Char('/'), 0, 0) +
                     QLatin1Char('-') + defaultFor.section(QLatin1Char('/'), 1));
        QVERIFY(answer.open(QIODevice::WriteOnly));
    }
    QUrl url(target);
    if (url.scheme().isEmpty()) {
        QFile document(scratch.filePath(target));
        QVERIFY(document.open(QIODevice::WriteOnly));
        url = QUrl::fromLocalFile(document.fileName());
    }

    const QByteArray path = qgetenv("PATH"), browserVariable = qgetenv("BROWSER");
    qputenv("PATH", bin.toLocal8Bit());
    qunsetenv("BROWSER");
    const bool found = quarelon::desktopHasProgramFor(url);
    qputenv("PATH", path);
    qputenv("BROWSER", browserVariable);
    QCOMPARE(found, program);
}

void TestDesktop::saveDialogAsksBeforeReplacing()
{
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("picture.png")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QString question;
    bool backInTheDialog = false;
    QFileDialog* seen = nullptr;
    QString openedIn, kind;
    // Runs inside the dialog's own event loop: checks it, types the name of the file
    // that exists, answers "Нет" to the question, and then cancels.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!seen)
            return;
        openedIn = seen->directory().absolutePath();
        kind = seen->selectedNameFilter();
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
            QTimer::singleShot(0, [&] {
                backInTheDialog = QApplication::activeModalWidget() == seen;
                seen->reject();
            });
        });
        auto* name = seen->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(QStringLiteral("picture.png"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    const Shell::SaveChoice chosen = Shell::instance().saveFileName(
        nullptr, {folder.path(),
                  QStringLiteral("proposed"),
                  {QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("PNG (*.png)")},
                  1});

    QVERIFY(seen);
    QCOMPARE(openedIn, folder.path());
    QCOMPARE(kind, QStringLiteral("PNG (*.png)"));
    QVERIFY(chosen.path.isEmpty()); // cancelled after "Нет"
    QVERIFY2(question.contains(QStringLiteral("picture.png")) &&
                 question.contains(QStringLiteral("существует")),
             qPrintable(question));
    QVERIFY(backInTheDialog);
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
