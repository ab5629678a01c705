#pragma once

// An xdg-open of the test's own, first on PATH while it lives: it writes the address it was
// given where the test can read it, then does what the test says (a line of shell: "exit 0",
// "exit 3", "sleep 20"), and marks that it ended. The desktop's real opener would start a browser,
// which a test cannot see; this one answers as a working, a failing or a lingering opener does.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

class FakeOpener
{
public:
    explicit FakeOpener(const QByteArray& then)
        : oldPath_(qgetenv("PATH"))
    {
        const QByteArray given = QFile::encodeName(givenPath());
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        if (script.open(QIODevice::WriteOnly)) {
            const QByteArray ended = QFile::encodeName(endedPath());
            script.write("#!/bin/sh\nprintf '%s' \"$1\" >\"" + given + ".part\"\nmv \"" + given
                + ".part\" \"" + given + "\"\n(\n" + then + "\n)\nstatus=$?\n: >\"" + ended
                + "\"\nexit $status\n");
            script.close();
        }
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The tools the script uses stay where they are, after the fake.
        qputenv("PATH", QFile::encodeName(bin_.path()) + ":/usr/bin:/bin");
    }
    ~FakeOpener() { qputenv("PATH", oldPath_); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What the opener was given, once it has written it; empty when it was never started.
    QByteArray addressGiven(int waitMs = 10000) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(givenPath()) && waited.elapsed() < waitMs)
            QThread::msleep(10);
        QFile file(givenPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Whether the opener has done what it was told and is about to end, waiting for it up to
    // `waitMs`.
    bool ended(int waitMs = 10000) const
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(endedPath()) && waited.elapsed() < waitMs)
            QThread::msleep(10);
        return QFile::exists(endedPath());
    }

    void forget() const
    {
        QFile::remove(givenPath());
        QFile::remove(endedPath());
    }

private:
    QString givenPath() const { return bin_.filePath(QStringLiteral("given")); }
    QString endedPath() const { return bin_.filePath(QStringLiteral("ended")); }

    QTemporaryDir bin_;
    QByteArray oldPath_;
};
