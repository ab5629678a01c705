#include "tessaly/TemplateFiller.h"

#include "listing/TemplateFill.h"
#include "platform/Error.h"
#include "platform/Files.h"

#include <QFileInfo>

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
    return platform::readOpenedFile(file, info, path, 2 * size + 1024 * 1024);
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
