/*
 * Drives the game's timer slots from one loop. Pass reads the keys unless paused, then fires each
 * armed slot whose interval has run out, in slot order, through FireSlot. DueIn tells the host how
 * long it may wait before the next pass. RunDue then runs that pass or, once the loop has stopped,
 * the 500 ms Timer1 tick. Tail winds a game's loop down and hands over to Timer1, while Unload
 * stops the loop at once.
 */
#include <algorithm>

#include "game/game.h"

namespace mv {

Game::Game(Platform& platform) : Os(platform) {
  CreateSurfaces();
}

// A slot fires only while SlotOn holds -1. Arming also restarts its interval from now, so the
// first firing comes one full interval later.
void Game::ArmSlot(int n) {
  SlotOn[n] = -1;
  SlotLast[n] = Now();
}

void Game::Pass() {
  if (Closing == 1) {
    LoopActive = false;
    return;
  }
  if (Paused == 0) ReadKeys();
  for (int n = 1; n <= kSlots; ++n) {
    if (SlotOn[n] != -1) continue;
    if (Since(SlotLast[n]) < static_cast<std::uint32_t>(SlotInterval[n])) continue;
    // Stamped before the slot runs, so the next firing is measured from when this one began, not
    // from when it finished.
    SlotLast[n] = Now();
    FireSlot(n);
    if (!LoopActive) return;  // slot 10 has ended the loop and run the tail
  }
}

void Game::FireSlot(int n) {
  switch (n) {
    case slot::kCursor: Heartbeat(); break;
    case slot::kPromote: PromoteTick(); break;
    case slot::kThrow: ThrowTick(); break;
    case slot::kSlide: SlideTick(); break;
    case slot::kErase: EraseTick(); break;
    case slot::kPopups: PopupTick(); break;
    case slot::kGauge: GaugeTick(); break;
    case slot::kIndicator:
      // Slot 8 is shared: during the bonus it runs the countdown, otherwise the power indicator.
      if (RunNeed == kBonusNeed)
        CountdownTick();
      else
        PowerIndicatorTick();
      break;
    case slot::kPauseBlink: PauseBlinkTick(); break;
    case slot::kOver: OverTick(); break;
    default: break;
  }
}

void Game::Heartbeat() {
  DrawCursor();
  if (Paused == 0) {
    if (BonusShow == 1) ++BonusStep;
    if (BombActive == 1) ++BombStep;
  }
  ComposeView();
  // Cycles through the cursor frames, wrapping from kCursorLast back to kCursorFirst.
  CursorFrame = CursorFrame >= kCursorLast ? kCursorFirst : CursorFrame + 1;
  // The direction flips only on reaching exactly the floor or 255. With floor 135 and step -15
  // from 255, the step becomes 15, the level goes 240, 225 … 135, then the step turns back to -15.
  if (PulseLevel == PulseFloor || PulseLevel == 255) PulseStep = -PulseStep;
  PulseLevel -= PulseStep;
}

void Game::Tail() {
  if (Aborted == 1) {
    PlaySe(Sound::Click, SoundMode::Async);
    TransparentDraw(Picture3[panel::kControlBar], 0, 0, 33, 19, sprite::kQuitRaised,
                    sprite::kButtonMask);
    Refresh(Picture3[panel::kControlBar]);
  }
  OverRow = 0;
  SlotOn[slot::kOver] = 0;
  Timer1Enabled = true;
  Timer1Last = Now();
  InPlay = 0;
  SetMenuEnabled(MenuItem::STARTG, true);
  LoopActive = false;
}

namespace {
// Time left until the period is over; zero once it is already due.
std::uint32_t Remaining(std::uint32_t since, std::uint32_t period) {
  return since >= period ? 0 : period - since;
}
// The sooner of two waits; an absent wait means no deadline.
std::optional<std::uint32_t> Earlier(std::optional<std::uint32_t> a,
                                     std::optional<std::uint32_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}
}  // namespace

// No value means nothing is scheduled. While the loop is off, only Timer1 counts. A close returns
// 0 so that the next Pass can stop the loop.
std::optional<std::uint32_t> Game::DueIn() {
  if (!LoopActive) {
    if (!Timer1Enabled) return std::nullopt;
    return Remaining(Since(Timer1Last), 500);
  }
  if (Closing == 1) return 0;
  std::optional<std::uint32_t> due;
  for (int n = 1; n <= kSlots; ++n) {
    if (SlotOn[n] != -1) continue;
    due = Earlier(due, Remaining(Since(SlotLast[n]), static_cast<std::uint32_t>(SlotInterval[n])));
  }
  // Keys count only while not paused, just as Pass reads them only then.
  if (Paused == 0) due = Earlier(due, KeyDueIn());
  return due;
}

void Game::RunDue() {
  if (LoopActive) {
    Pass();
    return;
  }
  if (Timer1Enabled && Since(Timer1Last) >= 500) {
    Timer1Last = Now();
    Timer1Tick();
  }
}

void Game::Unload() {
  Closing = 1;
  LoopActive = false;
}

}  // namespace mv
