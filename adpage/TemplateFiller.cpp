#include "adpage/TemplateFiller.h"

#include "adpage/TemplateFill.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QFileInfo>

namespace adpage {

std::optional<std::string> TemplateFiller(const AdSettings& settings)
{
    const QString path = platform::fromAnsi(settings.templatePath);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;

    std::string templateBytes;
    try {
        templateBytes = platform::readFile(path);
    } catch (const platform::Error& error) {
        throw platform::explained(error, path);
    }
    return fillTemplate(templateBytes, settings);
}

} // namespace adpage
