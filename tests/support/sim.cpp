#include "support/fake_platform.h"

namespace mv::test {

void FakePlatform::PlaySound(const std::string& name, int mode) {
  played.push_back({now, name, mode});
  if (mode == 1 && soundLength.count(name)) now += soundLength[name];
}

Sim::Sim() : game(os) {
  LoadFixtureSprites(game);
  game.Load();
}

int Sim::Advance(std::uint32_t ms) {
  const std::uint32_t end = os.now + ms;
  int count = 0;
  for (;;) {
    auto due = game.DueIn();
    if (!due || static_cast<std::int32_t>(os.now + *due - end) > 0) break;
    os.now += *due;
    game.RunDue();
    ++count;
  }
  os.now = end;
  passes += count;
  return count;
}

void Sim::Start() {
  game.MenuClick(MenuItem::STARTG);
}

}  // namespace mv::test
