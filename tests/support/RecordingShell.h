// A shell that launches nothing, shows no box, and remembers what it was handed.
#pragma once

#include "Shell.h"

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

    struct Message {
        Icon icon;
        QString caption;
        QString text;
    };
    QStringList opened;
    QList<Message> messages;
    std::function<void()> onMessage; // runs while the "box" is up
};
