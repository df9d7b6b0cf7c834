// A shell that launches nothing and remembers what it was handed.
#pragma once

#include "Shell.h"

#include <QStringList>

class RecordingShell : public Shell {
public:
    RecordingShell() { Shell::install(this); }
    ~RecordingShell() override { Shell::install(nullptr); }
    void open(const QString& target) override { opened << target; }
    QStringList opened;
};
