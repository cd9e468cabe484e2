#include "shell/start/toolkit_setup.h"

#include <QCoreApplication>

namespace mv {

void PrepareToolkit() {
  // Through X shared memory every repaint waits for the server to finish reading the segment
  // before the next paint may begin: a round trip per frame. The game's repaints are a few small
  // rectangles, which cost less sent over the socket. A value set by the user still wins.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Qt's own event loop does what the game needs; GLib's adds its bookkeeping to every wakeup, and
  // nothing in the program hangs on GLib's loop.
  qputenv("QT_NO_GLIB", "1");
  // Looking for a desktop-wide menu bar opens a D-Bus connection before the window can show; the
  // game's two menus belong to its window, whose size is fixed around them.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Nothing in the game takes text: an input method would only be loaded, and connected to its
  // server, to pass the arrow keys through.
  qputenv("QT_IM_MODULE", "none");
}

}  // namespace mv
