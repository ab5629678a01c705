#include "adpage/TemplateFiller.h"

#include "adpage/TemplateFill.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/LargeBuffer.h"

#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace adpage {

std::string readTemplateFile(const QString& path)
{
    struct stat info
    {
    };
    const platform::FileHandle file = platform::openRegularFile(path, info);
    // Capacity that is never written costs no memory: room for the line breaks (at most one more
    // byte for each) and values longer than their placeholders, so that filling the page in this
    // buffer seldom moves it.
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string bytes;
    platform::reserveLarge(bytes, 2 * size + 1024 * 1024);
    bytes.resize(size);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) // a file that grows while it is read is read whole
            bytes.resize(bytes.size() + 64 * 1024);
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw platform::Error(
                QStringLiteral("Stream read error"), platform::systemReason(errno));
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> TemplateFiller(const QString& path, const AdSettings& settings)
{
    std::optional<FilledTemplate> filled = fillTemplateFile(path, settings);
    if (!filled)
        return std::nullopt;
    return std::move(filled->page);
}

std::optional<FilledTemplate> fillTemplateFile(const QString& path, const AdSettings& settings)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;

    std::string templateBytes;
    try {
        templateBytes = platform::readFile(path);
    } catch (const platform::Error& error) {
        throw platform::explained(error, path);
    }
    PageValues values = pageValues(templateBytes, settings);
    std::string page = fillPage(templateBytes, values);
    return FilledTemplate{std::move(templateBytes), std::move(page), std::move(values)};
}

} // namespace adpage
