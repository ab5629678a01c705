#pragma once

// The checks' finding texts in the user's language. The checks are cores without Qt and write
// English; each sentence they can write is listed once (FindingTranslation.cpp) as a pattern in
// which %1, %2... stand for what varies (an address, a number, a tag), and is translated whole,
// so that each language orders it as it needs. What fills a place is translated in turn where it
// is itself one of the listed texts ("The picture", "3 picture links"). A text that no pattern
// fits is shown as the check wrote it.

#include <QString>

namespace platform {

QString translatedFinding(const QString& english);

// A finding as the commands and table windows name it, "[PLACE: ]KIND: text[ (template line N)]",
// with its text translated; the place and the kind stay as they are, for the programs that read
// them.
QString translatedFindingLine(const QString& line);

} // namespace platform
