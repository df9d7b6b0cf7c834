// SPDX-License-Identifier: GPL-3.0-or-later
// TOnlyDigitLbEdit: a single-line edit with its caption label above it (EditLabel)
// that lets through, one after another as they are typed or committed by an input
// method, only the characters of a decimal number: digits, backspace and Enter
// always; a minus only into an empty text; the comma only when the text has none, and a
// full stop (main keyboard or keypad) as that comma.
// Every such character then reaches the owner's KeyPress notification as the filter
// left it (null for a swallowed one), which may change it; a character that is null
// afterwards never reaches the edit. Keys that type no character (arrows, Home,
// Delete) work as usual, and Ctrl+letter combinations are left to the window's
// shortcuts. Number offers the text as a single-precision value.
#pragma once

#include <QLineEdit>
#include <QPointer>

class QLabel;

class TOnlyDigitLbEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(float Number READ Number WRITE setNumber)
    Q_PROPERTY(QString editLabelText READ editLabelText WRITE setEditLabelText)

public:
    explicit TOnlyDigitLbEdit(QWidget* parent = nullptr);
    ~TOnlyDigitLbEdit() override;

    QLabel* EditLabel() const { return label_; }
    QString editLabelText() const;
    void setEditLabelText(const QString& text);

    // Reads the text as a number; a text that is no number is emptied and gives 0.
    float Number();
    // Shows the value in the general 15-digit form with the decimal comma.
    void setNumber(float value);

    // The key filter alone: the character as it passes, or a null character.
    QChar filter(QChar key) const;

signals:
    // The owner's key-press notification; the handler may change the character.
    void KeyPress(QChar& key);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeLabel();
    void typeCharacters(const QString& text);
    void typeCharacter(QChar key);

    QPointer<QLabel> label_;
    float FNumber = 0;
};
