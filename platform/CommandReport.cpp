#include "platform/CommandReport.h"

namespace platform::command {

std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    return stream << text.toLocal8Bit().constData();
}

int fileError(std::ostream& err, std::string_view program, const Error& error)
{
    err << program << ": " << error.message();
    if (!error.reason().isEmpty())
        err << ": " << error.reason();
    err << '\n';
    return BadInput;
}

int usageError(std::ostream& err, std::string_view program, const QString& why)
{
    err << program << ": " << why << "\nTry '" << program << " --help' for more information.\n";
    return WrongCommandLine;
}

} // namespace platform::command
