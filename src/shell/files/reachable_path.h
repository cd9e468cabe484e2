// File names as the toolkit can hold them. The toolkit keeps a name as Unicode text, so a name
// that is not valid UTF-8 loses its bytes on the way and names another file, or none.
#pragma once

#include <QByteArray>
#include <QString>

namespace mv {

// The path named by these bytes, as a text every file call of the toolkit takes. A name that
// does not survive the way to text and back is reached instead through a descriptor of this
// process, kept open for the program's lifetime: its folder's (/proc/self/fd/N/NAME) when its
// last part survives as text, so that it can be made or replaced; its own (/proc/self/fd/N)
// otherwise, when it exists. Anything else stays as the text makes it.
QString ReachablePath(const QByteArray& bytes);

// The bytes that name the file at path: those ReachablePath was given for a path it made through
// a descriptor, which go on naming the file where the descriptor's own would name another once
// the file is replaced; path's own otherwise.
QByteArray PathBytes(const QString& path);

// The path as the player wrote it, for messages: a path ReachablePath made through a descriptor
// shows the bytes it was given, each one that is not valid UTF-8 as a replacement character.
QString ShownPath(const QString& path);

// Whether a path of ReachablePath's goes through a descriptor of this process.
bool IsReachedByDescriptor(const QString& path);

// The path of what exists at path with every link resolved, reachable as above; empty when
// nothing exists there.
QString CanonicalReachablePath(const QString& path);

}  // namespace mv
