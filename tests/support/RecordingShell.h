// SPDX-License-Identifier: GPL-3.0-or-later
// A shell that launches nothing, shows no box or window, and remembers what it was
// handed; its answers for opening, the save dialog (the question before replacing a
// file among them) and the clipboard are set by the test.
#pragma once

#include "Shell.h"

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

class RecordingShell : public Shell {
public:
    RecordingShell() { Shell::install(this); }
    ~RecordingShell() override { Shell::install(nullptr); }

    bool open(const QString& target) override
    {
        opened << target;
        return !cannotOpen.contains(target);
    }

    void message(QWidget*, Icon icon, const QString& caption, const QString& text) override
    {
        messages.push_back({icon, caption, text});
        if (onMessage)
            onMessage();
    }

    int showModal(QDialog& dialog) override
    {
        shown << &dialog;
        if (onModal)
            onModal(dialog);
        return dialog.result();
    }

    // As the desktop's dialog does: a chosen file that exists is replaced only when the
    // user answers "Да"; after "Нет" the user cancels the dialog here.
    SaveChoice saveFileName(QWidget*, const SaveRequest& request) override
    {
        saves.push_back(request);
        if (!saveAnswer.isEmpty() && QFileInfo::exists(saveAnswer)) {
            replaceAsked << saveAnswer;
            if (!replaceAnswer)
                return {};
        }
        return {saveAnswer, saveFilter};
    }

    QString openFileName(QWidget*, const QString& folder, const QStringList& filters) override
    {
        openings.push_back({folder, filters});
        return openAnswer;
    }

    QImage clipboardImage() override { return clipboardPhoto; }
    bool clipboardHasImage() override { return !clipboardPhoto.isNull(); }

    bool copyImage(const QImage& image) override
    {
        if (!clipboardWorks)
            return false;
        clipboard = image;
        return true;
    }

    bool copyText(const QString& text) override
    {
        if (!clipboardWorks)
            return false;
        clipboardText = text;
        return true;
    }

    struct Message {
        Icon icon;
        QString caption;
        QString text;
    };
    QStringList opened;
    QStringList cannotOpen; // targets for which the desktop has no program
    QList<Message> messages;
    std::function<void()> onMessage; // runs while the "box" is up
    QList<QDialog*> shown;
    std::function<void(QDialog&)> onModal; // runs while the "window" is up
    QList<SaveRequest> saves;
    QString saveAnswer;        // empty: the user cancels
    int saveFilter = 0;        // the kind of file chosen
    QStringList replaceAsked;  // files the user was asked to replace
    bool replaceAnswer = true; // "Да"
    struct Opening {
        QString folder;
        QStringList filters;
    };
    QList<Opening> openings;
    QString openAnswer;    // empty: the user cancels
    QImage clipboardPhoto; // what the clipboard holds for the program to read
    QImage clipboard;
    QString clipboardText;
    bool clipboardWorks = true;
};
