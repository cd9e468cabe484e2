// The window tests need a Qt application. They run off screen unless told otherwise, also when
// the test list is read at build time, on two screens side by side: a large one that holds the
// window at every scale, and one of 1280 x 960 beside it that does not.
#include <gtest/gtest.h>

#include <QTemporaryFile>

#include "shell/start/game_application.h"

namespace {

const QByteArray kScreens = R"({"screens": [
  {"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1500, "logicalDpi": 96},
  {"name": "small", "x": 1600, "y": 0, "width": 1280, "height": 960, "logicalDpi": 96}]})";

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryFile screens;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
    screens.write(kScreens);
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
  }
  mv::GameApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
