// A standard icon of the style is the platform style's own once it is drawn.
#include "shell/start/deferred_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

namespace mv {
namespace {

TEST(DeferredIconStyleTest, IconsDrawAsThePlatformStylesOwn) {
  DeferredIconStyle style;
  for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning}) {
    const QImage got = style.standardIcon(which).pixmap(16).toImage();
    const QImage want = style.baseStyle()->standardIcon(which).pixmap(16).toImage();
    EXPECT_FALSE(got.isNull()) << which;
    EXPECT_EQ(got, want) << which;
  }
}

}  // namespace
}  // namespace mv
