#include "OnlyDigitLbEdit.h"

#include "Cp1251.h"
#include "NumberText.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr ushort kBackspace = 8;
constexpr ushort kEnter = 13;
constexpr int kLabelSpacing = 3;

// Ctrl with a letter types a control character (Ctrl+V is 22) on the desktops the
// program knows; Qt reports such keys with or without that text, so the key decides.
bool isControlLetter(const QKeyEvent* event)
{
    const auto mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z;
}

// The character a key types, or a null one for keys that type none.
QChar typedCharacter(const QKeyEvent* event)
{
    if (isControlLetter(event))
        return QChar(ushort(event->key() - Qt::Key_A + 1));
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QChar(kBackspace);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(kEnter);
    case Qt::Key_Delete:
        return QChar();
    }
    const QString text = event->text();
    if (text.size() != 1 || text == QStringLiteral("\x7f"))
        return QChar();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) &&
        !text.at(0).isPrint())
        return QChar();
    return text.at(0);
}

} // namespace

TOnlyDigitLbEdit::TOnlyDigitLbEdit(QWidget* parent) : QLineEdit(parent)
{
    label_ = new QLabel(parent);
    label_->setBuddy(this);
    placeLabel();
}

TOnlyDigitLbEdit::~TOnlyDigitLbEdit()
{
    delete label_;
}

QString TOnlyDigitLbEdit::editLabelText() const
{
    return label_ ? label_->text() : QString();
}

void TOnlyDigitLbEdit::setEditLabelText(const QString& text)
{
    if (!label_)
        return;
    label_->setText(text);
    label_->adjustSize();
    placeLabel();
}

QChar TOnlyDigitLbEdit::filter(QChar key) const
{
    const ushort code = key.unicode();
    if (code == kBackspace || code == kEnter || (code >= '0' && code <= '9'))
        return key;
    if (key == QLatin1Char('-'))
        return text().isEmpty() ? key : QChar();
    if (key == QLatin1Char(numbertext::DecimalSeparator))
        return text().contains(key) ? QChar() : key;
    return QChar();
}

float TOnlyDigitLbEdit::Number()
{
    double value = 0;
    if (!numbertext::tryParseFloat(cp1251::encode(text().toStdString()), value)) {
        setText(QString());
        return 0;
    }
    return static_cast<float>(value);
}

void TOnlyDigitLbEdit::setNumber(float value)
{
    FNumber = value;
    setText(QString::fromStdString(numbertext::formatFloat(double(value))));
}

bool TOnlyDigitLbEdit::event(QEvent* e)
{
    // Ctrl+letter belongs to the window's shortcuts (Ctrl+A, Ctrl+C), not to the
    // edit's own select-all or copy; what no shortcut takes comes back as a key press.
    if (e->type() == QEvent::ShortcutOverride && isControlLetter(static_cast<QKeyEvent*>(e))) {
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::ParentChange && label_) {
        label_->setParent(parentWidget());
        placeLabel();
    }
    return QLineEdit::event(e);
}

void TOnlyDigitLbEdit::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = typedCharacter(event);
    if (typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = filter(typed);
    emit KeyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    typeCharacter(event, key);
}

// Lets the edit take a character that passed, as the key that types it.
void TOnlyDigitLbEdit::typeCharacter(QKeyEvent* original, QChar key)
{
    if (key.unicode() == kBackspace) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QLineEdit::keyPressEvent(&e);
    } else if (key.unicode() == kEnter) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QLineEdit::keyPressEvent(&e);
    } else if (key.isPrint()) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
        QLineEdit::keyPressEvent(&e);
    }
    original->accept();
}

void TOnlyDigitLbEdit::placeLabel()
{
    if (!label_)
        return;
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}

void TOnlyDigitLbEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

void TOnlyDigitLbEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeLabel();
}

void TOnlyDigitLbEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    if (label_ && label_->parentWidget())
        label_->show();
}

void TOnlyDigitLbEdit::hideEvent(QHideEvent* event)
{
    QLineEdit::hideEvent(event);
    if (label_)
        label_->hide();
}
