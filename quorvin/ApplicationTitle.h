#pragma once

#include <QString>

namespace generator_ui {

// The title the program shows in the task bar and on its own message boxes: the program file's
// name without its folder and extension, with every letter after the first in lower case and the
// first in upper case ("/usr/bin/quorvin" gives "Quorvin").
QString applicationTitleFor(const QString& programPath);

} // namespace generator_ui
