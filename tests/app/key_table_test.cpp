// A key held at the keyboard and at the gamepad: down while either holds it.
#include "app/key_table.h"

#include <gtest/gtest.h>

#include "game/platform.h"

namespace mv {
namespace {

TEST(KeyTableTest, KeyIsDownWhileEitherSourceHoldsIt) {
  struct Step {
    KeySource source;
    bool down;
    bool changed;  // the key as the game sees it went down or up
    bool held;
  };
  const Step steps[] = {
      {KeySource::Keyboard, true, true, true},   {KeySource::Gamepad, true, false, true},
      {KeySource::Keyboard, false, false, true}, {KeySource::Keyboard, false, false, true},
      {KeySource::Gamepad, false, true, false},  {KeySource::Gamepad, true, true, true},
      {KeySource::Gamepad, true, false, true},
  };
  KeyTable keys;
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(keys.Set(VK_SPACE, s.source, s.down), s.changed);
    EXPECT_EQ(keys.State(VK_SPACE), s.held ? -32768 : 0);
  }
  EXPECT_EQ(keys.State(VK_LEFT), 0) << "other keys are not held";
  keys.Set(VK_LEFT, true);
  keys.ReleaseAll();
  EXPECT_EQ(keys.State(VK_SPACE), 0);
  EXPECT_EQ(keys.State(VK_LEFT), 0);
}

TEST(KeyTableTest, KeysOutsideTheTableAreNeverHeld) {
  KeyTable keys;
  for (const int vk : {-1, 256, 100000}) {
    EXPECT_FALSE(keys.Set(vk, KeySource::Keyboard, true)) << vk;
    EXPECT_EQ(keys.State(vk), 0) << vk;
  }
}

}  // namespace
}  // namespace mv
