#pragma once

#include <QString>

#include <cstring>
#include <stdexcept>

namespace platform {

// An error that ends a handler and is shown to the user in the application's error box.
// message() is the text the box shows ("Cannot create file /home/a/b.cvn"); reason() optionally
// holds the system's own explanation, for callers that want to show it too.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message, const QString& reason = {})
        : std::runtime_error(message.toStdString())
        , message_(message)
        , reason_(reason)
    { }

    const QString& message() const { return message_; }
    const QString& reason() const { return reason_; }

private:
    QString message_;
    QString reason_;
};

// The system's explanation of an errno value, for an Error's reason.
inline QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace platform
