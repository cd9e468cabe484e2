// The life of a game: its start, pause and resume, its end with the animation that greys and
// breaks the stack, and the banner that blinks in the well until the next game.
#include "game/cell_drawing.h"
#include "game/game.h"

namespace mv {

namespace {

// The break runs through the crumble stencils; the frame after the last empties the cell.
constexpr i32 kFirstBreakFrame = sprite::kFirstCrumble;
constexpr i32 kLastBreakFrame = sprite::kLastCrumble + 1;

// Every slot's period at the start of a game, in milliseconds; the throw's is the drop interval.
struct SlotPeriod {
  int n;
  i32 ms;
};
constexpr SlotPeriod kStartPeriods[] = {
    {slot::kCursor, 80},     {slot::kPromote, 1},      {slot::kSlide, 30},
    {slot::kErase, 120},     {slot::kPopups, 100},     {slot::kGauge, 100},
    {slot::kIndicator, 100}, {slot::kPauseBlink, 500}, {slot::kOver, 100},
};

void DrawStartButton(Game& g, i32 image) {
  g.TransparentDraw(g.Picture3[panel::kControlBar], 33, 0, 85, 19, image, sprite::kLongButtonMask);
}

void DrawPauseButton(Game& g, i32 image) {
  g.TransparentDraw(g.Picture3[panel::kControlBar], 118, 0, 33, 19, image, sprite::kButtonMask);
}

// The highest row holding a block, 1 when the well is empty.
i32 TopOfStack(const Game& g) {
  for (int r = kRows; r >= 1; --r)
    for (int c = 1; c <= kCols; ++c)
      if (g.Board[r][c] != kEmpty) return r;
  return 1;
}

void GreyRow(Game& g, int r) {
  for (int c = 1; c <= kCols; ++c)
    if (g.Board[r][c] != kEmpty)
      DrawCell(g.Picture1[layer::kView], c, r, g.Picture2[sprite::kGreyBlock], SRCCOPY);
}

// One frame of the break of row r: the grey block crumbles through the stencils as an erased block
// does, and the last frame empties the cell. Each row that holds blocks breaks with one sound.
void BreakRow(Game& g, int r) {
  bool sounded = false;
  for (int c = 1; c <= kCols; ++c) {
    if (g.Board[r][c] == kEmpty) continue;
    if (g.BreakFrame == kFirstBreakFrame && !sounded) {
      g.PlaySe(Sound::Break, SoundMode::Async);
      sounded = true;
    }
    Surface& view = g.Picture1[layer::kView];
    if (g.BreakFrame == kLastBreakFrame) {
      DrawCell(view, c, r, g.Picture2[kEmpty], SRCCOPY);
    } else {
      DrawCell(view, c, r, g.Picture2[sprite::kGreyBlock], SRCCOPY);
      StencilCell(view, c, r, g.Picture2[g.BreakFrame]);
    }
  }
}

}  // namespace

void Game::Load() {
  Score = 0;
  ShowHigh = 0;
  GameOver = 1;
  RunNeed = kNormalNeed;
  RunNeedNormal = kNormalNeed;
  Closing = 0;
  StartupDrawing();
}

GamePhase Game::Phase() const {
  if (GameOver == 0) return Paused == 1 ? GamePhase::Paused : GamePhase::Playing;
  if (InPlay == 1) return GamePhase::Ending;
  return Timer1Enabled ? GamePhase::Ended : GamePhase::Idle;
}

void Game::NewGame() {
  PlaySe(Sound::Click, SoundMode::Async);
  Timer1Enabled = false;
  Picture1[layer::kView].Clear();
  Picture1[layer::kBoard].Clear();

  DrawStartButton(*this, sprite::kStartPressed);
  DrawPauseButton(*this, sprite::kPauseReady);
  Refresh(Picture3[panel::kControlBar]);

  CursorFrame = kCursorFirst;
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
  RunNeed = kNormalNeed;
  RunNeedNormal = kNormalNeed;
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
  PowerPeak = 0;
  ThrowCount = 0;
  // Locked until the first promotion unlocks it: a Space held while the game starts must not throw
  // the last block of the previous game before the first block of this one is even promoted.
  ThrowLock = 1;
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

  BitBlt(Picture3[panel::kPower], 0, 0, 33, 27, Picture2[sprite::kPowerFrame], 0, 0, SRCCOPY);
  BitBlt(Picture3[panel::kPower], 0, 2, 31, 23, Picture2[sprite::kPowerDim], 0, 0, SRCCOPY);
  DrawPowerLevel();
  Refresh(Picture3[panel::kPower]);

  BitBlt(Picture3[panel::kGauge], 0, 0, 118, 27, Picture2[sprite::kGaugeFrame], 0, 0, SRCCOPY);
  Refresh(Picture3[panel::kGauge]);

  NextCode();
  Piece[2] = NewCode;
  DrawNextPanel();
  Refresh(Picture3[panel::kNext]);

  for (const SlotPeriod& p : kStartPeriods) SlotInterval[p.n] = p.ms;
  SlotInterval[slot::kThrow] = DropInterval;
  const i32 tick = Now();
  for (int n : {slot::kCursor, slot::kPromote, slot::kIndicator}) {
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

void Game::ApplyPause() {
  if (Paused == 1) {
    DrawPauseButton(*this, sprite::kPausePressed);
    Refresh(Picture3[panel::kControlBar]);
    for (int n = slot::kPromote; n <= slot::kIndicator; ++n) {
      SlotSaved[n] = SlotOn[n];
      SlotOn[n] = 0;
    }
    PauseBlink = 0;
    ComposeView();
    ArmSlot(slot::kPauseBlink);
    SetMenuChecked(MenuItem::PAUSEG, true);
    return;
  }
  SlotOn[slot::kPauseBlink] = 0;
  if (GameOver == 0) {
    DrawPauseButton(*this, sprite::kPauseReady);
    Refresh(Picture3[panel::kControlBar]);
  }
  for (int n = slot::kPromote; n <= slot::kIndicator; ++n) SlotOn[n] = SlotSaved[n];
  SetMenuChecked(MenuItem::PAUSEG, false);
}

void Game::PauseBlinkTick() {
  PauseBlink = 1 - PauseBlink;
  ComposeView();
}

void Game::EndGame() {
  if (Paused == 1) {
    Paused = 0;
    ApplyPause();
  }
  SetMenuEnabled(MenuItem::PAUSEG, false);
  SetMenuEnabled(MenuItem::STOPG, false);
  for (int n = slot::kCursor; n <= slot::kPauseBlink; ++n) SlotOn[n] = 0;
  EraseStep = 0;
  BonusShow = 0;
  BonusStep = 0;
  BombActive = 0;
  Paused = 0;
  EraseCursor();
  ComposeView();
  ShowHigh = 0;
  DrawScore();
  // Before the two sounds of the end hold the game.
  Os.GameEnded();
  OverTop = TopOfStack(*this);
  OverRow = 1;
  PlaySe(Sound::GameOver, SoundMode::Sync);
  PlaySe(Sound::Click, SoundMode::Sync);
  DrawStartButton(*this, sprite::kStartRaised);
  DrawPauseButton(*this, sprite::kPauseDisabled);
  Refresh(Picture3[panel::kControlBar]);
  ArmSlot(slot::kOver);
}

// Greys the stack row by row upwards, then breaks it row by row downwards; Board keeps the stack.
void Game::OverTick() {
  if (OverRow >= 1 && OverRow <= OverTop) {
    GreyRow(*this, OverRow);
    ++OverRow;
    if (OverRow == OverTop + 1) {
      OverBreakBase = OverRow;
      BreakFrame = kFirstBreakFrame;
      SlotInterval[slot::kOver] = 20;
    }
  } else if (OverRow < OverBreakBase + OverTop) {
    BreakRow(*this, OverTop + OverBreakBase - OverRow);
    if (BreakFrame < kLastBreakFrame) {
      ++BreakFrame;
    } else {
      ++OverRow;
      BreakFrame = kFirstBreakFrame;
    }
  } else {
    Tail();
    return;
  }
  Refresh(Picture1[layer::kView]);
}

void Game::Timer1Tick() {
  if (OverRow == 0) {
    if (Congrats == 0)
      BitBlt(Picture1[layer::kView], 21, 94, 105, 21, Picture2[sprite::kGameOverWords], 0, 0,
             SRCCOPY);
    else
      BitBlt(Picture1[layer::kView], 0, 94, 147, 21, Picture2[sprite::kCongratsBanner], 0, 0,
             SRCCOPY);
    OverRow = 1;
  } else {
    BitBlt(Picture1[layer::kView], 0, 94, 147, 21, Picture2[sprite::kBlankStrip], 0, 0, SRCCOPY);
    OverRow = 0;
  }
  Refresh(Picture1[layer::kView]);
}

}  // namespace mv
