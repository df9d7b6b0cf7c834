// SPDX-License-Identifier: GPL-3.0-or-later
// The help: where it is looked for (the base folder, then the program's own), the web
// page when the desktop cannot open the document, and the box when nothing opens or
// there is no help at all, all through the recording shell.
#include "HelpDocument.h"
#include "RecordingShell.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestHelpDocument : public QObject {
    Q_OBJECT

private slots:
    void lookUpAndFallBack_data();
    void lookUpAndFallBack();
};

// Files and answers are written short: "B" the base folder, "P" the program's folder,
// "doc" and "html" the two forms of the help.
void TestHelpDocument::lookUpAndFallBack_data()
{
    QTest::addColumn<QStringList>("present");    // e.g. "B/doc"
    QTest::addColumn<QStringList>("cannotOpen"); // what the desktop has no program for
    QTest::addColumn<QStringList>("opened");     // what was handed to the desktop, in order
    QTest::addColumn<QString>("box");            // the warning's text, "" for none

    const QString none = QStringLiteral("Не удалось открыть «%1»: в системе нет программы для "
                                        "этого типа файлов.");
    using L = QStringList;
    // clang-format off
    QTest::newRow("under the base folder")          << L{"B/doc", "B/html"} << L{} << L{"B/doc"} << "";
    QTest::newRow("in the program's folder only")   << L{"P/doc", "P/html"} << L{} << L{"P/doc"} << "";
    QTest::newRow("the base folder comes first")    << L{"B/doc", "P/doc"}  << L{} << L{"B/doc"} << "";
    QTest::newRow("no program for it: web page")    << L{"P/doc", "P/html"} << L{"P/doc"} << L{"P/doc", "P/html"} << "";
    QTest::newRow("nothing opens: the box")         << L{"B/doc", "B/html"} << L{"B/doc", "B/html"}
                                                    << L{"B/doc", "B/html"} << none.arg("B/html");
    QTest::newRow("no web page beside it: the box") << L{"B/doc", "P/html"} << L{"B/doc"}
                                                    << L{"B/doc"} << none.arg("B/doc");
    QTest::newRow("only the web page")              << L{"P/html"} << L{} << L{"P/html"} << "";
    QTest::newRow("no help anywhere")               << L{} << L{} << L{}
                                                    << "Не удалось открыть «B/doc»: нет такого файла или папки.";
    // clang-format on
}

void TestHelpDocument::lookUpAndFallBack()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, cannotOpen);
    QFETCH(QStringList, opened);
    QFETCH(QString, box);

    QTemporaryDir base, program;
    // A short name stands at the start of the text or after "«"; the folders' own names
    // are put in last, so that nothing in them is taken for a short name.
    const auto path = [&](QString shortName) {
        shortName.replace(QStringLiteral("/doc"), QStringLiteral("/doc/Кварелон.doc"));
        shortName.replace(QStringLiteral("/html"), QStringLiteral("/doc/Кварелон.html"));
        const QRegularExpression folder(QStringLiteral("(^|«)([BP])/"));
        QString out;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& m : folder.globalMatch(shortName)) {
            out += shortName.mid(from, m.capturedStart(2) - from);
            out += (m.captured(2) == QLatin1String("B") ? base : program).path() + QLatin1Char('/');
            from = m.capturedEnd(0);
        }
        return out + shortName.mid(from);
    };
    const auto paths = [&](const QStringList& names) {
        QStringList out;
        for (const QString& name : names)
            out << path(name);
        return out;
    };
    for (const QString& file : paths(present)) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    RecordingShell shell;
    shell.cannotOpen = paths(cannotOpen);

    help::open(nullptr, {base.path() + QLatin1Char('/'), program.path() + QLatin1Char('/')});

    QCOMPARE(shell.opened, paths(opened));
    if (box.isEmpty()) {
        QVERIFY(shell.messages.isEmpty());
        return;
    }
    QCOMPARE(shell.messages.size(), 1);
    QCOMPARE(shell.messages[0].icon, Shell::Icon::Warning);
    QCOMPARE(shell.messages[0].caption, QStringLiteral("Кварелон"));
    QCOMPARE(shell.messages[0].text, path(box));
}

QTEST_MAIN(TestHelpDocument)
#include "tst_helpdocument.moc"
