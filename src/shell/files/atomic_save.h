// Writing a whole file so that a crash, a kill or a full disk leaves the old file or the new one,
// never a part, and never anything in place of what was not a file of ours.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace mv {

struct SaveOptions {
  // The settings file may be a link the player made to a file elsewhere; that file is replaced.
  // Any other output replaces a link itself and never writes through it.
  bool followLink = false;
  // Decides at the last moment, once the new contents are safely written, whether they replace
  // the old file.
  std::function<bool()> mayCommit;
};

// Writes data to a temporary file beside path, flushes it to the disk and only then renames it
// over path. Refuses to replace anything that is not a regular file (a folder, a device, a FIFO,
// a socket, or a link unless followed). On failure the old file stays as it was, no temporary
// is left behind, and error (when given) says what went wrong.
bool SaveAtomically(const QString& path, const QByteArray& data, const SaveOptions& options = {},
                    QString* error = nullptr);

// Whether a save to path could be made now, before anything is worth saving: what stands there
// may be replaced and a temporary can be made beside it (the folder exists and can be written).
// The temporary is removed at once. When not, error (when given) says why.
bool CanSave(const QString& path, QString* error = nullptr);

// Removes the temporaries a save of path (or of the file it links to) left when it was cut short
// by a kill or a crash. Only for a file no other process is saving meanwhile.
void RemoveInterruptedSaves(const QString& path);

}  // namespace mv
