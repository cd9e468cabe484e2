// File names as the toolkit can hold them. The toolkit keeps a name as Unicode text, so a name
// that is not valid UTF-8 loses its bytes on the way and names another file, or none.
#pragma once

#include <QByteArray>
#include <QString>

namespace mv {

// The path named by these bytes, as a text every file call of the toolkit takes. A name that
// does not survive the way to text and back is reached instead through a descriptor of this
// process (/proc/self/fd/N), kept open for the program's lifetime; a name of nothing that
// exists stays as the text makes it.
QString ReachablePath(const QByteArray& bytes);

// The path of what exists at path with every link resolved, reachable as above; empty when
// nothing exists there.
QString CanonicalReachablePath(const QString& path);

}  // namespace mv
