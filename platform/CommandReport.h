#pragma once

#include "platform/CommandLine.h"
#include "platform/Error.h"

#include <QString>

#include <optional>
#include <ostream>
#include <string_view>

// How the commands of both programs end: the exit status, and what they say on standard error,
// each line headed by the program's name.
namespace platform::command {

constexpr int Done = 0;
constexpr int BadInput = 1; // bad input, or a file that cannot be read or written
constexpr int WrongCommandLine = CommandLine::UsageStatus;

// Writes the text in the terminal's encoding.
std::ostream& operator<<(std::ostream& stream, const QString& text);

// "<program>: <message>: <reason>" (without the reason when there is none), shown as shownText
// shows a file's name; gives BadInput.
int fileError(std::ostream& err, std::string_view program, const Error& error);

// "<program>: <why>" and the hint at --help that a wrong option gets; gives WrongCommandLine.
int usageError(std::ostream& err, std::string_view program, const QString& why);

// Puts a command's result where its command line says: into `file`, replaced atomically, or
// without one onto `out` (standard output). Gives Done, or BadInput with the message, the file
// and the system's reason on `err`.
int writeResult(std::ostream& out, std::ostream& err, std::string_view program,
    const std::optional<QString>& file, std::string_view bytes);

} // namespace platform::command
