// SPDX-License-Identifier: GPL-3.0-or-later
// One whole session of the real program, run under valgrind by ctest: start-up with the
// About window, a conversion in every layout, both modes, a band choice in every
// layout, the About window shown and closed, the picture exports, and Exit. The desktop
// seam answers at once, so nothing waits for a person.
#include "AboutUnit.h"
#include "Application.h"
#include "Shell.h"
#include "WindowChild.h"
#include "quarelon_unit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

// Shows modal windows for a moment and closes them; saves into a scratch folder.
class QuickShell : public Shell {
public:
    explicit QuickShell(QString savePath) : savePath_(std::move(savePath)) {}
    bool open(const QString&) override { return true; }
    void message(QWidget*, Icon, const QString&, const QString&) override {}
    int showModal(QDialog& dialog) override
    {
        photoShown = photoShown || dialog.windowTitle() == QStringLiteral("Фото резистора");
        dialog.show();
        QApplication::processEvents();
        dialog.close();
        return dialog.result();
    }
    SaveChoice saveFileName(QWidget*, const SaveRequest&) override { return {savePath_, 0}; }
    bool copyImage(const QImage& image) override { return !image.isNull(); }
    bool copyText(const QString& text) override { return !text.isEmpty(); }
    // The photo opened is the test photo, read by the real reader module.
    QString openFileName(QWidget*, const QString&, const QStringList&) override
    {
        return QStringLiteral(LEAK_SESSION_PHOTO);
    }
    QImage clipboardImage() override { return {}; }
    bool clipboardHasImage() override { return false; }

    bool photoShown = false;

private:
    QString savePath_;
};

void press(QWidget* widget, int key, const QString& text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

void choose(QWidget& window, const char* list, int index)
{
    auto* box = windowChild<QComboBox>(window, list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

bool completed = false;

// Opens the photo and lets the loader read it off the window's thread and the photo
// window come and go.
void readPhoto(TForm1& form)
{
    windowChild<QAction>(form, "N16")->trigger();
    QElapsedTimer waited;
    waited.start();
    while (form.photoLoader()->busy() && waited.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

void session(TForm1& form)
{
    auto* ed1 = windowChild<QLineEdit>(form, "ed1");
    press(ed1, Qt::Key_Return, QStringLiteral("\r")); // four bands, 219 Ом at 10 %
    choose(form, "cbTolerance", 3);                   // 1 %: five bands
    choose(form, "cbTKS", 2);                         // TKS 50: six bands
    ed1->setText(QStringLiteral("-"));                // the error box
    press(ed1, Qt::Key_Return, QStringLiteral("\r"));
    windowChild<QAction>(form, "N7")->trigger();
    windowChild<QAction>(form, "N12")->trigger();
    windowChild<QAction>(form, "N9")->trigger();
    windowChild<QAction>(form, "N6")->trigger();

    windowChild<QAction>(form, "N11")->trigger();
    for (const char* button : {"rb1", "rb2", "rb3"}) {
        windowChild<QRadioButton>(form, button)->click();
        for (const char* list : {"cb1", "cb2", "cb3", "cb4", "cb5", "cb6"})
            if (windowChild<QComboBox>(form, list)->isEnabled())
                choose(form, list, 1);
    }
    windowChild<QAction>(form, "ResPic")->trigger();
    readPhoto(form);
    windowChild<QAction>(form, "N3")->trigger();
    QMetaObject::invokeMethod(form.timer(), "timeout");
    completed = QFile::exists(QDir::temp().filePath(QStringLiteral("quarelon-leak-session.bmp"))) &&
                static_cast<QuickShell&>(Shell::instance()).photoShown;
    windowChild<QAction>(form, "N8")->trigger();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarelon::setUpApplication();
    QuickShell shell(QDir::temp().filePath(QStringLiteral("quarelon-leak-session.bmp")));
    Shell::install(&shell);
    int result = 0;
    {
        TForm1 form;
        form.setAboutWindowMaker([](QWidget* owner) { return new TAboutForm(owner); });
        form.show();
        QTimer::singleShot(0, &form, [&form] { session(form); });
        result = app.exec();
    }
    Shell::install(nullptr);
    QFile::remove(QDir::temp().filePath(QStringLiteral("quarelon-leak-session.bmp")));
    return result != 0 || !completed ? 1 : 0;
}
