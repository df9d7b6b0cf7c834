// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutUnit.h"
#include "ui_AboutUnit.h"

#include "Application.h"
#include "WebAddresses.h"

#include <QCloseEvent>
#include <QCursor>
#include <QPixmap>

namespace {

// A face at a pixel height, with the given style.
QFont styledFont(const char* family, int pixels, bool bold = false, bool italic = false,
                 bool underline = false)
{
    // The face names passed in are plain ASCII, which fromLatin1 converts exactly; a name in
    // Cyrillic letters would come out garbled here.
    QFont font = quarelon::faceFont(QString::fromLatin1(family), pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Changes a copy of the widget's own palette and sets it back, so its other colour roles stay as
// they were. WindowText is the role a QLabel draws its text with.
void setColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The dedication line's two looks: colour, size in points, left edge.
struct Look {
    Qt::GlobalColor colour;
    int points;
    int left;
};
// The left edge goes from 120 to 100 as the text grows from 6 to 10 points, so the line spreads to
// both sides instead of only to the right.
constexpr Look HoverLook{Qt::red, 10, 100};
constexpr Look RestLook{Qt::black, 6, 120};

// The font is copied and only its size changed, which keeps the face set by applyFonts. adjustSize
// has to follow setFont: it measures with the current font, and the larger text would otherwise be
// cut at the old label size.
void applyLook(QLabel* label, const Look& look)
{
    setColour(label, look.colour);
    QFont font = label->font();
    font.setPointSize(look.points);
    label->setFont(font);
    label->move(look.left, label->y());
    label->adjustSize();
}

} // namespace

const QString TAboutForm::TestNotice = QStringLiteral(
    "Данная версия программы является ТЕСТОВОЙ. Большая просьба все замечания отправлять "
    "автору, на приведённый выше Email. После тестирования программа будет заменена на "
    "оригинальную версию.");

// setupUi comes first because it creates the widgets the later steps use. applyFonts runs before
// setTexts, since the latter fits Label8 to its text and needs the final font for that.
TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutForm>())
{
    ui->setupUi(this);
    // CustomizeWindowHint drops the default title bar buttons, so just those named here remain and
    // there is no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(353, 483);
    setModal(true);
    applyFonts();
    setTexts();
    FormCreate();
}

// Defined here and not in the header, because unique_ptr needs the complete Ui::TAboutForm to
// delete it and the header only declares that class.
TAboutForm::~TAboutForm() = default;

void TAboutForm::applyFonts()
{
    // Widgets that get no font of their own below inherit this one.
    setFont(styledFont("MS Sans Serif", 11));
    ui->Label2->setFont(styledFont("Times New Roman CYR", 16, true, true));
    ui->Label1->setFont(styledFont("Times New Roman CYR", 19, true, true));
    setColour(ui->Label1, Qt::darkBlue);
    for (QLabel* link :
         {static_cast<QLabel*>(ui->IReference1), static_cast<QLabel*>(ui->IReference2)})
        link->setFont(styledFont("Times New Roman", 16, false, false, true));
    // The point size replaces the 8 pixels asked for, so the line starts at the same size that
    // Label8MouseLeave later restores.
    QFont dedication = styledFont("Times New Roman CYR", 8);
    dedication.setPointSize(RestLook.points);
    ui->Label8->setFont(dedication);
    ui->Label4->setFont(styledFont("Courier New", 16));
}

void TAboutForm::setTexts()
{
    ui->IReference2->setText(QStringLiteral("Команда «Кварелон»"));
    ui->IReference2->setAddres(QString::fromLatin1(web::TeamMail));
    ui->Label5->setText(QStringLiteral("Москва, 2026"));
    ui->Label6->setText(QStringLiteral("Рисунки резистора и цветных полос нарисованы командой "
                                       "программы по справочным таблицам сайта"));
    ui->IReference1->setAddres(QString::fromLatin1(web::CreditsSite));
    ui->Label7->setText(
        QStringLiteral("Программа написана на C++ с библиотекой Qt 6. Цвета полос расшифровывает "
                       "библиотека «Ливенза» из состава программы. Программа распространяется "
                       "свободно и без каких-либо гарантий."));
    ui->Label8->setText(QStringLiteral("Всем радиолюбителям посвящается"));
    ui->Label8->adjustSize();
}

void TAboutForm::FormCreate()
{
    // The heart cursor comes from the carried picture, hot spot at its top-left corner.
    ui->Label8->setCursor(QCursor(QPixmap(QStringLiteral(":/about/CUR1")), 0, 0));
    // Without tracking, Qt reports moves only while a button is held, and plain hovering would go
    // unnoticed.
    ui->Label8->setMouseTracking(true);
    ui->Label8->installEventFilter(this);
    ui->Label4->setText(TestNotice);
}

// Every way of closing hides the window and ends its modal run with OK.
void TAboutForm::FormClose()
{
    done(QDialog::Accepted);
}

// Escape arrives here; the base version would end the modal run with Rejected.
void TAboutForm::reject()
{
    FormClose();
}

void TAboutForm::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// The events are watched, not consumed: the base class's answer is returned, so the label can
// still handle them itself.
bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Label8) {
        if (event->type() == QEvent::MouseMove)
            Label8MouseMove();
        else if (event->type() == QEvent::Leave)
            Label8MouseLeave();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs on each move, not just on entry. applyLook sets absolute values, so repeating it changes
// nothing further.
void TAboutForm::Label8MouseMove()
{
    applyLook(ui->Label8, HoverLook);
}

void TAboutForm::Label8MouseLeave()
{
    applyLook(ui->Label8, RestLook);
}
