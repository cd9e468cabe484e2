// The log of the program's files: where it looks for them (info, silent unless asked for with
// QT_LOGGING_RULES="morvandelsik.files.info=true") and every file it could not read or write
// (warnings, shown on stderr).
#pragma once

#include <QLoggingCategory>

namespace mv {

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

}  // namespace mv
