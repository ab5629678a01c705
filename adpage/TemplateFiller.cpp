#include "adpage/TemplateFiller.h"

#include "adpage/TemplateFill.h"
#include "platform/Error.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <utility>

namespace adpage {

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
