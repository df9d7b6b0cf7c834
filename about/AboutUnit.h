// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutForm: the program's information window: title and version, the developers'
// mail link, the credits with their web link, the acknowledgements with a dedication
// line that grows red under the pointer, and the test-version notice. The start-up
// creates it hidden; the main window shows it modally; closing it hides it with the
// result OK.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutForm;
}

class TAboutForm : public QDialog {
    Q_OBJECT

public:
    // The notice of the test version, shown in the lower box.
    static const QString TestNotice;

    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Closing by any path hides the window with the result OK.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void Label8MouseMove();
    void Label8MouseLeave();
    void applyFonts();
    void setTexts();

    std::unique_ptr<Ui::TAboutForm> ui;
};
