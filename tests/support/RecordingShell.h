// SPDX-License-Identifier: GPL-3.0-or-later
// A shell that launches nothing, shows no box or window, and remembers what it was
// handed; its answers for the save dialog and the clipboard are set by the test.
#pragma once

#include "Shell.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

class RecordingShell : public Shell {
public:
    RecordingShell() { Shell::install(this); }
    ~RecordingShell() override { Shell::install(nullptr); }

    void open(const QString& target) override { opened << target; }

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

    SaveChoice saveFileName(QWidget*, const QString& folder, const QString& fileName,
                            const QStringList& filters) override
    {
        saves.push_back({folder, fileName, filters});
        return {saveAnswer, saveFilter};
    }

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
    struct Save {
        QString folder;
        QString fileName;
        QStringList filters;
    };

    QStringList opened;
    QList<Message> messages;
    std::function<void()> onMessage; // runs while the "box" is up
    QList<QDialog*> shown;
    std::function<void(QDialog&)> onModal; // runs while the "window" is up
    QList<Save> saves;
    QString saveAnswer; // empty: the user cancels
    int saveFilter = 0; // the kind of file chosen
    QImage clipboard;
    QString clipboardText;
    bool clipboardWorks = true;
};
