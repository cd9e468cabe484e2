// The window's picture right after start-up, saved as a PNG file.
#pragma once

#include <QString>

namespace mv {

// Returns the program's exit status: 0 when the file was written.
int SaveStartupPicture(const QString& file);

}  // namespace mv
