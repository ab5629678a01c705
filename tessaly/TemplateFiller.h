#pragma once

#include "listing/AdSettings.h"
#include "listing/TemplateFill.h"

#include <QString>

#include <optional>
#include <string>

namespace adpage {

// A template as read from its file, the page filled from it, and the page's encoding with the
// values as they went into the page (what checkPage compares the page with).
struct FilledTemplate
{
    std::string templateBytes;
    std::string page;
    PageValues values;
};

// Reads the template at templatePath and fills it with the settings (see fillTemplate). The path
// is a file name as the field holds it, not page text: any character a file name may have is
// kept. Gives nothing when templatePath names no file: an empty path, a folder or a path where
// nothing exists. A template that exists but cannot be read throws platform::Error; its message
// names the file and gives the system's reason. Nothing but the template file is touched.
std::optional<std::string> TemplateFiller(const QString& templatePath, const AdSettings& settings);

// The template's bytes as platform::readFile reads them, with its errors, in a buffer with room
// to spare: fillPageInPlace makes the page in it without a second buffer of the page's size.
std::string readTemplateFile(const QString& templatePath);

// As TemplateFiller, and gives the template's bytes beside the page, for checkPage.
std::optional<FilledTemplate> fillTemplateFile(
    const QString& templatePath, const AdSettings& settings);

} // namespace adpage
