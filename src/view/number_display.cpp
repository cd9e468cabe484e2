// Numbers drawn from the digit strips: the score display, the power level, the popups over the
// well and the bonus countdown.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/game.h"

namespace mv {

namespace {

constexpr int kDigitW = 11;
constexpr int kDigitH = 16;
constexpr int kDigitMask = sprite::kDigitMask;
constexpr int kScoreStrip = sprite::kScoreDigits;
constexpr int kHighStrip = sprite::kHighDigits;
constexpr int kPanelStrip = sprite::kPanelDigits;
constexpr int kPopupStrip = sprite::kPopupDigits;
constexpr int kScorePlaces = 8;
constexpr int kPowerW = panel::kPlaces[panel::kPower].w;

// Draws the digit character ch; any other character draws nothing, so whatever the caller laid
// under it stays visible.
void DrawDigitChar(Game& g, Surface& dst, int strip, char ch, int x, int y) {
  if (ch < '0' || ch > '9') return;
  g.DrawDigit(dst, strip, ch - '0', x, y);
}

// Draws the characters of text one digit cell apart from x onwards.
void DrawDigits(Game& g, Surface& dst, int strip, const std::string& text, int x, int y) {
  for (size_t j = 0; j < text.size(); ++j)
    DrawDigitChar(g, dst, strip, text[j], x + kDigitW * static_cast<int>(j), y);
}

// Left edge of a group of k digit cells centred in a span starting at left, rounded half to even.
int CentredX(double left, double span, int k) {
  return RoundHalfEven(left + (span - kDigitW * k) / 2.0);
}

// A text read from the settings ends at its first zero character; an assigned one is padded.
std::string Trimmed(const std::string& text) {
  const std::string s = text.substr(0, text.find('\0'));
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Score popups ride on a wobble that follows their rise.
int Wobble(i32 rise) {
  return RoundHalfEven(3.6 * std::cos(static_cast<double>(rise)));
}

int PopupX(i32 col, int k) {
  const int e = kCell * col - kCell;
  if (col == 1) return e;
  if (col == kCols) return e + kCell - kDigitW * k;
  return CentredX(e, kCell, k);
}

// Row 10 is drawn at row 9's height, so its popup stays inside the view.
int PopupY(i32 row) {
  return row == kRows ? 231 - kCell * row : 210 - kCell * row;
}

// The bonus popup rises for ten steps, then holds and blinks at the top.
constexpr int kBonusX = 46;
constexpr int kBonusTop = 97;
constexpr i32 kBonusPay = 29;

bool BonusVisible(i32 step, int& y) {
  if (step >= 1 && step <= 10) {
    y = 217 - 12 * step;
    return true;
  }
  if (step >= 11 && step <= 28 && (step - 11) % 4 < 2) {
    y = kBonusTop;
    return true;
  }
  return false;
}

}  // namespace

void Game::DrawDigit(Surface& dst, int strip, int digit, int x, int y) {
  if (digit < 0 || digit > 9) return;
  TransparentDraw(dst, x, y, kDigitW, kDigitH, strip, kDigitMask, kDigitW * digit, 0);
}

void Game::DrawScore() {
  Surface& display = Picture3[panel::kScore];
  CopyWindowBackground(display);
  const bool high = ShowHigh == 1;
  const std::string text = high ? Trimmed(HighScore) : std::to_string(Score);
  const int strip = high ? kHighStrip : kScoreStrip;
  for (int i = 1; i <= kScorePlaces; ++i) DrawDigit(display, strip, 0, kDigitW * (i - 1), 0);
  // Digits beyond the eighth from the right would lie left of the display.
  const int shown = std::min<int>(static_cast<int>(text.size()), kScorePlaces);
  for (int i = 1; i <= shown; ++i) {
    const int x = kDigitW * (kScorePlaces - i);
    BitBlt(display, x, 0, kDigitW, kDigitH, Form1, display.Left + x, display.Top, SRCCOPY);
    DrawDigitChar(*this, display, strip, text[text.size() - static_cast<size_t>(i)], x, 0);
  }
  Refresh(display);
  if (Score == kScoreCap) Congrats = 1;
}

void Game::DrawPowerLevel() {
  Surface& panel = Picture3[panel::kPower];
  const std::string level = std::to_string(PowerLevel);
  const int n = static_cast<int>(level.size()) + 1;  // the sign takes one place
  const double b = (kPowerW - kDigitW * n) / 2.0;
  const int y = RoundHalfEven(8.5);
  TransparentDraw(panel, RoundHalfEven(b), y, kDigitW, kDigitH, sprite::kTimesSign,
                  sprite::kTimesMask);
  for (int i = 2; i <= n; ++i)
    DrawDigitChar(*this, panel, kPanelStrip, level[static_cast<size_t>(i - 2)],
                  RoundHalfEven(b + kDigitW * (i - 1)), y);
}

void Game::DrawPopups() {
  Surface& view = Picture1[layer::kView];
  if (EraseStep >= 1 && EraseStep <= 8) {
    const int w = Wobble(PopupRise);
    const i32 count = std::clamp<i32>(PopupCount, 0, kMaxPopups);
    for (i32 p = 1; p <= count; ++p) {
      const Popup& pop = Popups[static_cast<size_t>(p)];
      const std::string points = std::to_string(pop.Points);
      const int k = static_cast<int>(points.size());
      DrawDigits(*this, view, kPopupStrip, points, PopupX(pop.Col, k), PopupY(pop.Row) + w);
    }
  }

  int y = 0;
  if (BonusVisible(BonusStep, y))
    DrawDigits(*this, view, kPopupStrip, std::to_string(Bonus), kBonusX, y);
  if (BonusStep != kBonusPay) return;
  BonusStep = 0;
  BonusShow = 0;
  Score =
      static_cast<i32>(std::min<std::int64_t>(static_cast<std::int64_t>(Score) + Bonus, kScoreCap));
  if (HighScoreValue() < Score) SetHighScore(Score);
  DrawScore();
  if (Congrats == 1) {
    GameOver = 1;
    EndGame();
  }
}

void Game::DrawCountdownDigits(i32 t) {
  Surface& panel = Picture3[panel::kPower];
  BitBlt(panel, 0, 0, kPowerW, panel.Height(), Picture2[sprite::kPowerFrame], 0, 0, SRCCOPY);
  const std::string digits = std::to_string(t);
  const int k = static_cast<int>(digits.size());
  for (int j = 1; j <= k; ++j)
    DrawDigitChar(*this, panel, kPanelStrip, digits[static_cast<size_t>(j - 1)],
                  RoundHalfEven(kDigitW * (j - 1) + (kPowerW - kDigitW * k) / 2.0),
                  RoundHalfEven(5.5));
}

}  // namespace mv
