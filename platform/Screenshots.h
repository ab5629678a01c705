#pragma once

#include <QApplication>
#include <QDir>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// What both programs' screenshot tools share: Qt's offscreen platform unless another is asked
// for, the folder named on the command line, and each window saved there as
// "<program>-<name>.png" with its path printed.
class Screenshots
{
public:
    // Call before the QApplication is made.
    static void useOffscreenUnlessAsked();

    // The folder, or nothing after printing the usage line for a wrong command line.
    static std::optional<Screenshots> fromCommandLine(
        const QStringList& arguments, const QString& program);

    // Saves the window as it is drawn now; false after saying why on stderr.
    bool save(QWidget& window, const QString& name) const;

private:
    Screenshots(QDir folder, QString program);

    QDir folder_;
    QString program_;
};

} // namespace platform
