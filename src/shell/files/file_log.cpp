/*
 * Defines lcFiles; only warnings and above show unless rules enable more.
 */
#include "shell/files/file_log.h"

namespace mv {

Q_LOGGING_CATEGORY(lcFiles, "morvandelsik.files", QtWarningMsg)

}  // namespace mv
