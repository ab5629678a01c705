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
        // The error box shows only the message: put the file and the system's reason into it.
        const QString file = platform::fullPath(path);
        QString message = error.message();
        if (!message.contains(file))
            message += QStringLiteral("\n") + file;
        if (!error.reason().isEmpty())
            message += QStringLiteral(": ") + error.reason();
        throw platform::Error(message, error.reason());
    }
    return fillTemplate(templateBytes, settings);
}

} // namespace adpage
