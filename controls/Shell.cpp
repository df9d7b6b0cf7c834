// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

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

namespace {

// The shell in use while none is installed: it passes links and files to Qt's desktop services,
// puts images on the clipboard and runs boxes and dialogs modally, returning once they are closed.
// Shell::instance chooses between it and the pointer set by Shell::install at each call, so a
// replacement serves the next call.
class DesktopShell : public Shell {
public:
    void open(const QString& target) override
    {
        // A local path opens its document; a bare host name ("radio.ru") becomes a web
        // address; a link with a scheme goes as it is.
        QUrl url;
        // Paths are tested first: on Windows "C:/a.txt" is absolute but also holds a colon, and
        // would otherwise be parsed as a link with a scheme.
        if (QFileInfo(target).isAbsolute())
            url = QUrl::fromLocalFile(target);
        else if (target.contains(QLatin1Char(':')))
            url = QUrl(target, QUrl::TolerantMode);
        else
            url = QUrl::fromUserInput(target);
        QDesktopServices::openUrl(url);
    }

    void message(QWidget* parent, Icon icon, const QString& caption, const QString& text) override
    {
        QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                        caption, text, QMessageBox::Ok, parent);
        box.exec();
    }

    int showModal(QDialog& dialog) override { return dialog.exec(); }

    QString saveFileName(QWidget* parent, const QString& folder, const QString& fileName,
                         const QString& filter, const QString& defaultSuffix) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // An existing file is accepted without a question, so asking about overwriting falls to
        // the caller.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilter(filter);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setDirectory(folder);
        dialog.selectFile(fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    bool copyImage(const QImage& image) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return false;
        clipboard->setImage(image);
        // setImage returns nothing, so the clipboard is read back to see whether it now offers an
        // image.
        const QMimeData* data = clipboard->mimeData();
        return data && data->hasImage();
    }
};

// Borrowed, not owned: the installed object must outlive its use here.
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
