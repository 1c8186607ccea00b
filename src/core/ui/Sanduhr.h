#pragma once

#include <QGuiApplication>

// The hourglass while a long step runs; the normal pointer comes back however the step ends.
class Sanduhr
{
public:
    Sanduhr() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QGuiApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};
