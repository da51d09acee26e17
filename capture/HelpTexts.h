#pragma once

#include <QString>

namespace kestrane {

// The fixed texts of the Help page and of the Config page, lines separated
// by '\n'. The operator may edit them on screen; nothing keeps the edits.
QString helpText();
QString configHelpText();

} // namespace kestrane
