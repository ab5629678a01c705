#pragma once

#include <QString>

namespace adpage {

// The folder of the templates that come with tessaly, found from the program's own folder (the
// installed share/tessaly/templates, or its copy in the build tree); empty when it is missing.
QString starterTemplatesFolder();

// Where the package installs them, for --help.
QString installedTemplatesFolder();

} // namespace adpage
