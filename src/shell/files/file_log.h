// The log of the program's files: where it looks for them and every sound or picture it could not
// load (info, silent unless asked for with QT_LOGGING_RULES="morvandelsik.files.info=true"), and
// every file it could not write (warnings, shown on stderr).
#pragma once

#include <QLoggingCategory>

namespace mv {

Q_DECLARE_LOGGING_CATEGORY(lcFiles)

}  // namespace mv
