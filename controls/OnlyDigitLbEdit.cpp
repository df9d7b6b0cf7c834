// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnlyDigitLbEdit.h"

#include "NumberText.h"

#include <QInputMethodEvent>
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

// The characters a key types (several for a composed key or one outside the basic
// plane), or none for keys that type none.
QString typedText(const QKeyEvent* event)
{
    if (isControlLetter(event))
        return QString(QChar(ushort(event->key() - Qt::Key_A + 1)));
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QString(QChar(kBackspace));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(kEnter));
    case Qt::Key_Delete:
        return {};
    }
    const QString text = event->text();
    if (text == QStringLiteral("\x7f"))
        return {};
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) &&
        text.size() == 1 && !text.at(0).isPrint())
        return {};
    return text;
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
    // A full stop, from the main keyboard or the keypad, is the decimal separator too:
    // it becomes the comma that the number text holds.
    const QChar separator = QLatin1Char(numbertext::DecimalSeparator);
    if (key == separator || key == QLatin1Char('.'))
        return text().contains(separator) ? QChar() : separator;
    return QChar();
}

float TOnlyDigitLbEdit::Number()
{
    double value = 0;
    if (!numbertext::tryParseFloat(text().toStdString(), value)) {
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
    const QString typed = typedText(event);
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    typeCharacters(typed);
    event->accept();
}

// What an input method commits is typed like keys; the text it replaces goes first,
// and its composition is shown as it sends it.
void TOnlyDigitLbEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent removal;
    removal.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&removal);
    typeCharacters(committed);
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
    event->accept();
}

// Each character in turn passes the filter, then the owner's notification, and
// reaches the edit unless it is null by then. A character outside the basic plane
// is no number character: the owner sees it as a swallowed one.
void TOnlyDigitLbEdit::typeCharacters(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar key = text.at(i);
        if (key.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            key = QChar();
        }
        key = filter(key);
        emit KeyPress(key);
        if (!key.isNull())
            typeCharacter(key);
    }
}

// Lets the edit take a character that passed, as the key that types it.
void TOnlyDigitLbEdit::typeCharacter(QChar key)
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
