/*
 * Gives a command's outcome as an exit status, with failures worded on `err`; writeResult routes
 * the result to a file or to `out` and hands a failed file write to fileError.
 */
#include "platform/CommandReport.h"

#include "platform/Files.h"
#include "platform/NativeText.h"

#include <QCoreApplication>

namespace platform::command {

std::ostream& operator<<(std::ostream& stream, const QString& text)
{
    // Goes out as a C string, so text after an embedded NUL is not written.
    return stream << text.toLocal8Bit().constData();
}

int fileError(std::ostream& err, std::string_view program, const Error& error)
{
    err << program << ": " << shownText(error.message());
    if (!error.reason().isEmpty())
        err << ": " << shownText(error.reason());
    err << '\n';
    return BadInput;
}

int usageError(std::ostream& err, std::string_view program, const QString& why)
{
    err << CommandLine::usageText(
        QString::fromUtf8(program.data(), qsizetype(program.size())), why);
    return WrongCommandLine;
}

int writeResult(std::ostream& out, std::ostream& err, std::string_view program,
    const std::optional<QString>& file, std::string_view bytes)
{
    if (file) {
        try {
            writeFileAtomically(*file, bytes);
        } catch (const Error& error) {
            // Every failure names the file, also one whose message does not ("Stream write error").
            const QString path = fullPath(*file);
            // "Stream write error" becomes "Stream write error: /home/a/b.cvn", while "Cannot
            // create file /home/a/b.cvn" passes unchanged.
            return fileError(err, program,
                error.message().contains(path)
                    ? error
                    : Error(error.message() + QStringLiteral(": ") + path, error.reason()));
        }
        return Done;
    }
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Buffered bytes may fail only when they are pushed out, so the stream is flushed before its
    // state is tested.
    out.flush();
    if (!out) {
        err << program << ": "
            << QCoreApplication::translate("platform", "cannot write to standard output")
                   .toStdString()
            << '\n';
        return BadInput;
    }
    return Done;
}

} // namespace platform::command
