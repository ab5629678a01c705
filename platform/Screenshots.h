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

    // The folder, or nothing after printing the usage line for a wrong command line. A language
    // other than English is added to the files' names ("<program>-<name>-de.png").
    static std::optional<Screenshots> fromCommandLine(
        const QStringList& arguments, const QString& program, const QString& language = {});

    // Saves the window as it is drawn now; false after saying why on stderr.
    bool save(QWidget& window, const QString& name) const;

private:
    Screenshots(QDir folder, QString program, QString suffix);

    QDir folder_;
    QString program_;
    QString suffix_;
};

} // namespace platform
