#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The programs keep their text as 8-bit Windows-1252 bytes; Qt controls hold Unicode. These two
// convert at the control's edge. A character that Windows-1252 cannot hold becomes "?", as it
// would in an 8-bit edit control; every other character converts exactly, both ways.
std::string toWindows1252(const QString& text);
QString fromWindows1252(std::string_view bytes);

} // namespace platform
