#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

class DesktopShell : public Shell {
public:
    void open(const QString& target) override
    {
        const QUrl url = QFileInfo(target).isAbsolute() ? QUrl::fromLocalFile(target)
                                                        : QUrl(target, QUrl::TolerantMode);
        QDesktopServices::openUrl(url);
    }

    void message(QWidget* parent, Icon icon, const QString& caption, const QString& text) override
    {
        QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                        caption, text, QMessageBox::Ok, parent);
        box.exec();
    }
};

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
