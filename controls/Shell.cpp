#include "Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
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
