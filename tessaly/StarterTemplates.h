#pragma once

#include <QString>

namespace adpage {

// The folder of the templates that come with tessaly, found from the program's own folder (the
// installed share/tessaly/templates, or its copy in the build tree); empty when it is missing.
QString starterTemplatesFolder();

// Whether the file is one of those templates.
bool isStarterTemplate(const QString& templatePath);

// Where the package installs them, for --help.
QString installedTemplatesFolder();

} // namespace adpage
