#pragma once

#include "batch/TableWindow.h"

#include <QTest>

// Waits, handling events, until the window shows the table it was reading.
inline bool waitForTable(const batch::TableWindow& window)
{
    for (int i = 0; i < 3000 && window.reading(); ++i)
        QTest::qWait(10);
    return !window.reading();
}
