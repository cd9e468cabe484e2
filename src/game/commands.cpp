// What the main window's menus, buttons and tool tips do to the game.
#include <cctype>

#include "game/game.h"

namespace mv {

// Every request reaches the platform's SoundRequested first, so it is reported even when the SE
// menu item is unchecked and nothing plays.
void Game::PlaySe(Sound sound, SoundMode mode) {
  Os.SoundRequested(sound, mode);
  if (!MenuIsChecked(MenuItem::SE)) return;
  Os.PlaySound(sound, mode);
}

void Game::SetMenuEnabled(MenuItem item, bool on) {
  // The item's enum value indexes the flag array; the platform is told afterwards so it can redraw
  // that item from the stored state.
  MenuEnabled[static_cast<int>(item)] = on;
  Os.MenuChanged(item);
}

void Game::SetMenuChecked(MenuItem item, bool on) {
  MenuChecked[static_cast<int>(item)] = on;
  Os.MenuChanged(item);
}

// The leading decimal number of the text; a text that holds no number counts as 0.
i32 Game::HighScoreValue() const {
  // Leading spaces are skipped and digits read until the first non-digit, so "1234      " gives
  // 1234 and a blank or zero-padded text gives 0.
  size_t i = 0;
  while (i < HighScore.size() && HighScore[i] == ' ') ++i;
  std::int64_t v = 0;
  for (; i < HighScore.size() && std::isdigit(static_cast<unsigned char>(HighScore[i])); ++i) {
    v = v * 10 + (HighScore[i] - '0');
    // Stopping once the value passes kScoreCap * 100 keeps the 64-bit sum bounded however many
    // digits follow; the result is then clamped to INT32_MAX.
    if (v > kScoreCap * 100LL) break;
  }
  return static_cast<i32>(std::min<std::int64_t>(v, INT32_MAX));
}

// Digits of the value, left-aligned in the fixed width of ten characters.
void Game::SetHighScore(i32 value) {
  std::string s = std::to_string(value);
  // Padding with spaces to ten keeps the fixed width, e.g. 1234 becomes "1234" followed by six
  // spaces.
  s.resize(10, ' ');
  HighScore = s;
}

void Game::ReadSettingTexts(const std::string& seFlag, const std::string& highScore) {
  SeFlag = seFlag;
  SeFlag.resize(2, '\0');
  HighScore = highScore;
  HighScore.resize(10, '\0');
}

void Game::StartTrigger() {
  InPlay = 1;
  NewGame();
}

void Game::StopTrigger() {
  Aborted = 1;
  PlaySe(Sound::Click, SoundMode::Async);
  GameOver = 1;
  EndGame();
}

void Game::PauseTrigger() {
  PlaySe(Sound::Click, SoundMode::Async);
  // Paused flips between 0 and 1; ApplyPause then saves or restores the slots.
  Paused = 1 - Paused;
  ApplyPause();
}

void Game::MenuClick(MenuItem item) {
  // A disabled item does nothing, so STARTG, which NewGame disables, cannot restart a running
  // game.
  if (!MenuIsEnabled(item)) return;
  switch (item) {
    case MenuItem::STARTG: StartTrigger(); break;
    case MenuItem::PAUSEG: PauseTrigger(); break;
    case MenuItem::STOPG: StopTrigger(); break;
    case MenuItem::QUIT: Os.Unload(); break;
    case MenuItem::SE: {
      const bool on = !MenuIsChecked(MenuItem::SE);
      SetMenuChecked(MenuItem::SE, on);
      // Kept as two-character text so the setting is written back in its fixed width.
      SeFlag = on ? "1 " : "0 ";
      break;
    }
    case MenuItem::VERSION: break;  // the shell opens the version box
  }
}

void Game::MouseDown(int panel, int x, int /*y*/) {
  if (panel == panel::kHighScoreButton) {
    PlaySe(Sound::Click, SoundMode::Async);
    TransparentDraw(Picture3[panel::kHighScoreButton], 0, 0, 33, 19, sprite::kCrownPressed,
                    sprite::kButtonMask);
    Refresh(Picture3[panel::kHighScoreButton]);
    ShowHigh = 1 - ShowHigh;
    DrawScore();
    return;
  }
  if (panel != panel::kControlBar) return;
  // The three control-bar buttons span x 0–32, 33–117 and 118–150, the widths the buttons are
  // drawn with.
  if (x >= 0 && x <= 32) {
    TransparentDraw(Picture3[panel::kControlBar], 0, 0, 33, 19, sprite::kQuitPressed,
                    sprite::kButtonMask);
    Refresh(Picture3[panel::kControlBar]);
    if (GameOver == 0) {
      StopTrigger();
    } else {
      // A synchronous click finishes sounding before the window unloads.
      PlaySe(Sound::Click, SoundMode::Sync);
      Os.Unload();
    }
  } else if (x >= 33 && x <= 117) {
    // Only after the ending animation has finished (InPlay back to 0) does the middle button start
    // a game.
    if (GameOver == 1 && InPlay == 0) StartTrigger();
  } else if (x >= 118 && x <= 150) {
    if (GameOver != 1) PauseTrigger();
  }
}

void Game::MouseUp(int panel, int /*x*/, int /*y*/) {
  if (panel != panel::kHighScoreButton) return;
  TransparentDraw(Picture3[panel::kHighScoreButton], 0, 0, 33, 19, sprite::kCrownRaised,
                  sprite::kButtonMask);
  Refresh(Picture3[panel::kHighScoreButton]);
}

std::string Game::ToolTip(int panel, int x) const {
  const std::string score = "今回のｽｺｱ";
  const std::string high = "ﾊｲｽｺｱ";
  // ShowHigh swaps the labels, since the score panel and the crown button trade what they show.
  if (panel == panel::kScore) return ShowHigh == 0 ? score : high;
  if (panel == panel::kHighScoreButton) return ShowHigh == 0 ? high : score;
  if (panel != panel::kControlBar) return "";
  if (x >= 0 && x <= 32) return GameOver == 1 ? "Morvandelsik の終了" : "ｹﾞｰﾑ中止";
  if (x >= 118 && x <= 150) {
    if (InPlay == 0) return "ﾎﾟｰｽﾞ(無効)";
    return Paused == 0 ? "ﾎﾟｰｽﾞ" : "ﾎﾟｰｽﾞ解除";
  }
  if (x >= 33 && x <= 117) return InPlay == 0 ? "ｽﾀｰﾄ" : "ﾌﾟﾚｲ中";
  return "";
}

void Game::HiddenKey() {
  if (GameOver != 0) return;
  PlaySe(Sound::PowerUp, SoundMode::Async);
  // The peak is raised too, so the table of best games records level 9.
  PowerLevel = 9;
  PowerPeak = PowerLevel;
}

}  // namespace mv
