// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

#include "Application.h"
#include "DesktopPrograms.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

// Requests to the desktop are answered here with Qt's dialogs, clipboard and URL opener. Callers
// reach them through Shell::instance, which returns the installed replacement if there is one and
// otherwise a single DesktopShell. That object has no fields, so the installed pointer is the
// state that calls share. openOrSay uses the instance for both the attempt and the warning box, so
// a replacement receives both.
class DesktopShell : public Shell {
public:
    bool open(const QString& target) override
    {
        // A local path opens its document; a bare host name ("radio.ru") becomes a web
        // address; a link with a scheme goes as it is.
        QUrl url;
        // The path test comes first so that a colon inside a file name, as in "/tmp/a:b.pdf", is
        // not taken for the end of a scheme.
        if (QFileInfo(target).isAbsolute())
            url = QUrl::fromLocalFile(target);
        else if (target.contains(QLatin1Char(':')))
            url = QUrl(target, QUrl::TolerantMode);
        else
            url = QUrl::fromUserInput(target);
        // A missing document has to be caught here, because desktopHasProgramFor judges the type
        // and not whether the file exists.
        if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
            return false;
        // The opener is not started at all when the desktop is known to have no program for the
        // url.
        return quarelon::desktopHasProgramFor(url) && QDesktopServices::openUrl(url);
    }

    void message(QWidget* parent, Icon icon, const QString& caption, const QString& text) override
    {
        QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                        caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }

    SaveChoice saveFileName(QWidget* parent, const SaveRequest& request) override
    {
        // Qt's own dialog asks before replacing a file, in Russian with Qt's texts.
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(request.filters);
        // Takes the suffix out of a filter with one pattern: "Bitmaps (*.bmp)" is cut after "*."
        // to "bmp)" and before ")" to "bmp". A filter without "*." gives an empty suffix, and then
        // nothing is appended to a typed name.
        const auto suffixOf = [](const QString& filter) {
            return filter.section(QStringLiteral("*."), 1).section(QLatin1Char(')'), 0, 0);
        };
        // An index outside the list yields an empty string instead of failing.
        const QString chosenFilter = request.filters.value(request.filter);
        dialog.selectNameFilter(chosenFilter);
        dialog.setDefaultSuffix(suffixOf(chosenFilter));
        // The default suffix does not follow the filter by itself, so each change of kind sets it
        // again. The captured reference stays valid because the connection ends with the dialog.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, suffixOf](const QString& filter) {
                             dialog.setDefaultSuffix(suffixOf(filter));
                         });
        dialog.setDirectory(request.folder);
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // indexOf returns -1 for a filter it cannot find; that becomes 0, so the caller never gets
        // a negative index.
        return {dialog.selectedFiles().constFirst(),
                int(std::max<qsizetype>(0, request.filters.indexOf(dialog.selectedNameFilter())))};
    }

    QString openFileName(QWidget* parent, const QString& folder,
                         const QStringList& filters) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), folder,
                                            filters.join(QStringLiteral(";;")));
    }

    QImage clipboardImage() override
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->image() : QImage();
    }

    bool clipboardHasImage() override
    {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
        return data && data->hasImage();
    }

    bool copyImage(const QImage& image) override
    {
        // Only the presence of a picture is checked, not its pixels, whereas copyText compares the
        // whole text.
        return toClipboard([&image](QClipboard* c) { c->setImage(image); },
                           [](const QMimeData* data) { return data->hasImage(); });
    }

    bool copyText(const QString& text) override
    {
        return toClipboard([&text](QClipboard* c) { c->setText(text); },
                           [&text](const QMimeData* data) { return data->text() == text; });
    }

private:
    // Puts something on the clipboard and tells whether the clipboard now holds it.
    template <typename Put, typename Holds> static bool toClipboard(Put put, Holds holds)
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        // Qt's setters return nothing, so success is judged by reading the clipboard back.
        put(clipboard);
        const QMimeData* data = clipboard->mimeData();
        return data && holds(data);
    }
};

// Not owned: whoever installs a shell keeps it alive until another one, or nullptr, is installed.
Shell* installed = nullptr;

} // namespace

Shell& Shell::instance()
{
    static DesktopShell desktop;
    return installed ? *installed : desktop;
}

void Shell::install(Shell* shell)
{
    installed = shell;
}

namespace quarelon {

void sayNotOpened(QWidget* parent, const QString& shown, const QString& reason)
{
    const QString why =
        reason.isEmpty() ? QStringLiteral("в системе нет программы для этого типа файлов") : reason;
    // Both arguments go into one arg call, so a "%2" inside the shown name is not mistaken for the
    // place of the reason.
    Shell::instance().message(parent, Shell::Icon::Warning, applicationTitle(),
                              QStringLiteral("Не удалось открыть «%1»: %2.").arg(shown, why));
}

bool openOrSay(QWidget* parent, const QString& target)
{
    if (Shell::instance().open(target))
        return true;
    sayNotOpened(parent, target);
    return false;
}

} // namespace quarelon
