// The game module: all state of the game under one roof, and every procedure of its rules and
// sequences. Procedures take no arguments and talk through this state, so the code reads like the
// rules. Arrays are indexed from 1 (row 1 is the bottom of the well, column 8 and row 11 are
// walls).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/cells.h"
#include "game/limits.h"
#include "game/names.h"
#include "game/phase.h"
#include "game/platform.h"
#include "view/surface.h"

namespace mv {

using i32 = std::int32_t;
using i16 = std::int16_t;

struct Popup {
  i32 Col = 0;
  i32 Row = 0;
  i32 Points = 0;
};

constexpr int kSlots = slot::kCount;
constexpr int kMaxPopups = 300;
// How many cells must follow a run's first cell: lines of four in normal play, of three in the
// bonus period. Only outside the bonus period are a run's colours collected for the gauge and the
// throw relieved.
constexpr i32 kNormalNeed = 3;
constexpr i32 kBonusNeed = 2;
// Slot 3's period from the throw to the end of the grow.
constexpr i32 kThrowPeriod = 20;

class Game {
 public:
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& Os;

  // ---- The well -------------------------------------------------------------------------------
  i32 Board[12][9] = {};
  i32 BoardSnap[12][9] = {};
  i32 BoardTmp[11][8] = {};
  i32 EraseMark[11][8] = {};
  i32 Piece[3] = {};

  // ---- Block generator ------------------------------------------------------------------------
  i32 NewCode = 0;
  i32 WildWait = 0;
  i32 WildOdds = 0;
  // A fixed seed replaces the tick in the random source and makes every block reproducible.
  std::optional<std::uint32_t> FixedSeed;
  std::uint64_t DrawCount = 0;
  // Codes handed out before the random ones (scenarios and replays).
  std::array<i32, 64> QueuedCodes = {};
  int QueuedCount = 0;
  int QueuedNext = 0;

  // ---- Run finder and scoring -----------------------------------------------------------------
  i32 RunNeed = 0;
  i32 RunNeedNormal = 0;
  i32 Chain = 0;
  i32 PowerLevel = 0;
  // The highest level of the game so far; the table of best games keeps it.
  i32 PowerPeak = 0;
  std::array<Popup, kMaxPopups + 1> Popups = {};
  i32 PopupCount = 0;
  i32 Matched = 0;
  i32 Score = 0;
  std::string HighScore = std::string(10, ' ');
  i32 ShowHigh = 0;
  i32 GaugePending[3][5] = {};
  i32 Gauge[3][5] = {};
  i32 RunColor = 0;
  i32 DiagSpec[13][4] = {};
  i32 DiagCells[14][9] = {};

  // ---- Gravity, landing row, slide ------------------------------------------------------------
  i32 FallCount = 0;
  i32 ThrowCol = 0;
  i32 ThrowRow = 0;
  i32 SlideDir = 0;
  i32 SlidePass = 0;
  i32 SlideStep = 0;
  i32 SlideMask[8] = {};
  i32 SlideRow[8] = {};
  i32 CursorCol = 0;
  i32 LandRow = 0;
  i32 ColumnFull = 0;
  i32 GameOver = 0;

  // ---- Main loop and timer slots --------------------------------------------------------------
  i16 SlotOn[kSlots + 1] = {};
  i32 SlotInterval[kSlots + 1] = {};
  i32 SlotLast[kSlots + 1] = {};
  i32 Closing = 0;
  i32 Paused = 0;
  i32 Aborted = 0;
  i32 InPlay = 0;
  i32 OverRow = 0;
  i32 CursorFrame = 0;
  i32 PulseLevel = 0;
  i32 PulseFloor = 0;
  i32 PulseStep = 0;
  i32 BonusShow = 0;
  i32 BonusStep = 0;
  i32 BombActive = 0;
  i32 BombStep = 0;
  // The main loop runs from the start of a game until its ending animation is over.
  bool LoopActive = false;

  // ---- Keyboard -------------------------------------------------------------------------------
  i16 LeftKey = 0;
  i16 RightKey = 0;
  i32 LeftLast = 0;
  i32 RightLast = 0;
  i32 LeftDelay = 0;
  i32 RightDelay = 0;
  i32 LeftRepeats = 0;
  i32 RightRepeats = 0;
  i32 NoShade = 0;

  // ---- Throw ----------------------------------------------------------------------------------
  i32 Ready = 0;
  i32 PreviewX = 0;
  i32 ThrowLock = 0;
  i32 ThrowStage = 0;
  i32 StageStep = 0;
  i32 ThrowActive = 0;
  i32 DropInterval = 0;
  i32 BaseInterval = 0;
  i32 ReliefLeft = 0;
  i32 ThrowCount = 0;

  // ---- Erase and chain ------------------------------------------------------------------------
  i32 EraseStep = 0;
  i32 PopupRise = 0;

  // ---- Power gauge, power-up, bomb, bonus period ----------------------------------------------
  i32 PowerUpStep = 0;
  i32 PowerFlash = 0;
  i32 PowerBarX = 0;
  i32 PowerBarStep = 0;
  i32 Bonus = 0;
  i32 BonusTime = 0;

  // ---- Life of a game -------------------------------------------------------------------------
  i32 Congrats = 0;
  i16 SlotSaved[kSlots + 1] = {};
  i32 PauseBlink = 0;
  i32 OverTop = 0;
  i32 OverBreakBase = 0;
  i32 BreakFrame = 0;
  bool Timer1Enabled = false;
  i32 Timer1Last = 0;

  // ---- Settings -------------------------------------------------------------------------------
  std::string SeFlag = "1 ";
  bool MenuEnabled[kMenuItems] = {true, false, false, true, true, true};
  bool MenuChecked[kMenuItems] = {false, false, false, false, true, false};

  // ---- Surfaces -------------------------------------------------------------------------------
  Surface Form1;                                 // the window's own picture: background and labels
  std::array<Surface, layer::kCount> Picture1;   // the visible well and its layers
  std::array<Surface, sprite::kCount> Picture2;  // the sprite set
  std::array<Surface, panel::kCount> Picture3;   // the panels
  Surface Client;  // what the window shows, panels composed over Form1
  // The view as the last composition left it: the board layer alone, and the view's write count
  // then. While both still hold, a composition copies only what changed on the board.
  bool ViewIsBoard = false;
  std::uint64_t ViewWrites = 0;

  // ---- Block generator (block_generator.cpp) ----
  void NextCode();
  i32 Draw(i32 n);

  // ---- Run finder (runs.cpp) ----
  void FindRuns();

  // ---- Gravity (gravity.cpp) ----
  void CompactBoard();
  void FindLandRow();
  void CheckTopOut();
  // Gravity shown on screen (slide_sequence.cpp): the fall, the board layer, the cursor, the view.
  i32 Settle();

  // ---- Slide rules (slide_rules.cpp) ----
  void SnapBoard();
  void MarkSlideCells();
  i32 SlideDestination(i32 c) const;
  void BuildSlideRow();
  void CommitSlide();

  // ---- Main loop (main_loop.cpp) ----
  void ArmSlot(int n);
  // One pass of the main loop, after the yield to the window system.
  void Pass();
  void FireSlot(int n);
  void Heartbeat();
  void Tail();
  // Milliseconds until the loop or Timer1 next has something to do; empty when nothing is due.
  std::optional<std::uint32_t> DueIn();
  // Runs what is due now: a pass of the loop, or a tick of Timer1 between games.
  void RunDue();
  bool KeyDueNow();
  std::optional<std::uint32_t> KeyDueIn();

  // ---- Keyboard (keyboard.cpp) ----
  void ReadKeys();

  // ---- Throw sequence (throw_sequence.cpp) ----
  void PromoteTick();
  void ThrowTick();
  void CountThrow();
  void BeginThrow();
  void MakeScaledBlock(i32 code, i32 size);
  // The next panel's frame with the next block at its place; shown with the panel's next refresh.
  void DrawNextPanel();

  // ---- Slide and settle sequence (slide_sequence.cpp) ----
  void SlideTick();
  void ResolveLanding();

  // ---- Erase and chain (erase_sequence.cpp) ----
  void EraseTick();
  void PopupTick();

  // ---- Power gauge and power-up (gauge.cpp) ----
  void StartGauge();
  void GaugeTick();
  void PowerIndicatorTick();

  // ---- Bomb and bonus period (bomb.cpp) ----
  void DrawBomb();
  void EndBomb();
  void CountdownTick();

  // ---- Life of a game (game_life.cpp) ----
  // The window has loaded: no game yet, nothing scored, and the first picture drawn.
  void Load();
  GamePhase Phase() const;
  // The game has unloaded as its window closes: nothing changes it any more.
  bool Closed() const { return Closing == 1; }
  // Every block from now on comes from this seed instead of the tick: a recorded game.
  void FixSeed(std::uint32_t seed) { FixedSeed = seed; }
  void NewGame();
  void ApplyPause();
  void EndGame();
  void PauseBlinkTick();
  void OverTick();
  void Timer1Tick();
  void StartTrigger();
  void StopTrigger();
  void PauseTrigger();

  // ---- Window layout (view/layout.cpp) ----
  void CreateSurfaces();
  void DrawStartupSprites();
  // The window's first picture; the state a window starts with is set by Load.
  void StartupDrawing();
  void Refresh(Surface& s);
  void CopyWindowBackground(Surface& panel);
  void TransparentDraw(Surface& dst, int x, int y, int w, int h, int image, int mask, int sx = 0,
                       int sy = 0);

  // ---- Well view (view/well_view.cpp) ----
  void ComposeView();
  // The board layer from `Board`: every cell, or one.
  void DrawBoardLayer();
  void DrawBoardCell(i32 row, i32 col);
  void DrawCursor();
  void EraseCursor();
  void RedrawCursorColumn();

  // ---- Number displays (view/number_display.cpp) ----
  void DrawDigit(Surface& dst, int strip, int digit, int x, int y);
  void DrawScore();
  void DrawPowerLevel();
  void DrawPopups();
  void DrawCountdownDigits(i32 t);

  // ---- Shell-facing commands (commands.cpp) ----
  void PlaySe(Sound sound, SoundMode mode);
  void SetMenuEnabled(MenuItem item, bool on);
  void SetMenuChecked(MenuItem item, bool on);
  bool MenuIsEnabled(MenuItem item) const { return MenuEnabled[static_cast<int>(item)]; }
  bool MenuIsChecked(MenuItem item) const { return MenuChecked[static_cast<int>(item)]; }
  i32 HighScoreValue() const;
  void SetHighScore(i32 value);
  // SeFlag and HighScore as the settings reader fills them: each value followed by zero
  // characters up to its fixed width, so that it is written back exactly as it was read.
  void ReadSettingTexts(const std::string& seFlag, const std::string& highScore);
  // The window's events, by the names of its menu items and panels.
  void MenuClick(MenuItem item);
  void MouseDown(int panel, int x, int y);
  void MouseUp(int panel, int x, int y);
  std::string ToolTip(int panel, int x) const;
  // The hidden key of the version box.
  void HiddenKey();
  // The window unloads: the loop returns at its next pass.
  void Unload();

  // Elapsed milliseconds since a stored tick; an unsigned difference, so the tick may wrap.
  std::uint32_t Since(i32 last) { return Os.Tick() - static_cast<std::uint32_t>(last); }
  i32 Now() { return static_cast<i32>(Os.Tick()); }
};

}  // namespace mv
