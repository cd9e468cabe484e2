#include "game/game.h"

namespace mv {

void Game::NewGame() {
  PlaySe(kClickWav, 0);
  Timer1Enabled = false;
  Picture1[0].Clear();
  Picture1[1].Clear();

  TransparentDraw(Picture3[4], 33, 0, 85, 19, 35, 67);
  TransparentDraw(Picture3[4], 118, 0, 33, 19, 39, 68);
  Refresh(Picture3[4]);

  CursorFrame = 25;
  CursorCol = 4;
  LandRow = 1;
  ColumnFull = 0;
  ThrowActive = 0;
  LeftKey = 0;
  RightKey = 0;
  PreviewX = 30;
  DropInterval = 300;
  BaseInterval = 300;
  ThrowStage = 0;
  SlideStep = 0;
  EraseStep = 0;
  RunNeed = 3;
  RunNeedNormal = 3;
  Chain = 1;
  WildOdds = 25;
  BombActive = 0;
  PowerUpStep = 0;
  PowerFlash = 0;
  Aborted = 0;
  BombStep = 0;
  PulseLevel = 255;
  PulseFloor = 90;
  PulseStep = -15;
  Score = 0;
  PowerLevel = 0;
  ThrowCount = 0;
  ThrowLock = 0;
  ShowHigh = 0;
  Congrats = 0;

  DrawScore();

  for (int c = 1; c <= kCols; ++c) Board[11][c] = kWall;
  for (int r = 1; r <= 11; ++r) Board[r][8] = kWall;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) Board[r][c] = kEmpty;
  for (auto& row : DiagCells)
    for (i32& cell : row) cell = kWall;
  for (int k = 0; k < 5; ++k)
    for (int e = 1; e <= 2; ++e) Gauge[e][k] = GaugePending[e][k] = 0;

  BitBlt(Picture3[5], 0, 0, 33, 27, Picture2[58], 0, 0, SRCCOPY);
  BitBlt(Picture3[5], 0, 2, 31, 23, Picture2[60], 0, 0, SRCCOPY);
  DrawPowerLevel();
  Refresh(Picture3[5]);

  BitBlt(Picture3[6], 0, 0, 118, 27, Picture2[59], 0, 0, SRCCOPY);
  Refresh(Picture3[6]);

  NextCode();
  Piece[2] = NewCode;
  BitBlt(Picture3[2], 0, 0, 54, 27, Picture2[41], 0, 0, SRCCOPY);
  BitBlt(Picture3[2], 30, 3, 21, 21, Picture2[Piece[2]], 0, 0, SRCCOPY);
  Refresh(Picture3[2]);

  static const i32 periods[kSlots + 1] = {0, 80, 1, 0, 30, 120, 100, 100, 100, 500, 100};
  for (int n = 1; n <= kSlots; ++n) SlotInterval[n] = periods[n];
  SlotInterval[3] = DropInterval;
  const i32 tick = Now();
  for (int n : {1, 2, 8}) {
    SlotOn[n] = -1;
    SlotLast[n] = tick;
  }

  GameOver = 0;
  LeftRepeats = RightRepeats = 0;
  LeftDelay = RightDelay = 0;
  LeftLast = RightLast = Now();

  SetMenuEnabled(MenuItem::STARTG, false);
  SetMenuEnabled(MenuItem::PAUSEG, true);
  SetMenuEnabled(MenuItem::STOPG, true);

  // The loop itself runs from the event loop: passes are driven from here on.
  LoopActive = true;
}
void Game::ApplyPause() {}
void Game::EndGame() {}
void Game::PauseBlinkTick() {}
void Game::OverTick() {}
void Game::Timer1Tick() {}

}  // namespace mv
