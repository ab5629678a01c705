#pragma once

#include <QSaveFile>
#include <QString>

#include <string_view>

namespace platform {

// A file written piece by piece that replaces its target only when commit() succeeds: for
// output too large to be assembled in memory first. Until then the bytes go to a temporary file
// beside the target, which is removed when the writer is dropped without a commit. The errors
// are those of writeFileAtomically.
class AtomicFile
{
public:
    // Throws platform::Error "Cannot create file <full path>".
    explicit AtomicFile(const QString& path);

    // Throws platform::Error "Stream write error".
    void write(std::string_view bytes);
    void commit();

private:
    QSaveFile file_;
};

} // namespace platform
