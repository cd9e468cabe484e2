// The window's surfaces, where they stand, and the picture the window shows at start-up.
#include <cstddef>
#include <utility>

#include "game/game.h"
#include "view/palette.h"

namespace mv {

namespace {

struct Size {
  int w;
  int h;
};

Size SpriteSize(int n) {
  if (n == 30 || n == 31 || n == 66) return {50, 16};
  if (n == 32 || n == 33 || (n >= 36 && n <= 40) || n == 68) return {33, 19};
  if (n == 34 || n == 35 || n == 67) return {85, 19};
  if (n == 41) return {54, 27};
  if (n == 48 || n == 84) return {147, 21};
  if ((n >= 54 && n <= 57) || n == 83) return {110, 16};
  if (n == 58) return {33, 27};
  if (n == 59) return {118, 27};
  if (n == 60 || n == 61) return {31, 23};
  if (n == 64 || n == 65) return {11, 16};
  if (n == 69 || n == 70) return {63, 21};
  if (n == 72) return {105, 21};
  return {21, 21};
}

struct Line {
  int x1, y1, x2, y2, colour;
};

template <size_t N>
void DrawLines(Surface& s, const Line (&lines)[N]) {
  for (const Line& l : lines) s.Line(l.x1, l.y1, l.x2, l.y2, Palette[l.colour]);
}

constexpr int kClientWidth = 161;
constexpr int kClientHeight = 331;

}  // namespace

void Game::CreateSurfaces() {
  Form1 = Surface(kClientWidth, kClientHeight, Palette[7]);
  Client = Surface(kClientWidth, kClientHeight, Palette[7]);
  const int w0 = (kClientWidth - 151) / 2;
  struct Place {
    int left, top, w, h;
  };
  const Place panels[7] = {{w0, 56, 151, 214}, {62, 8, 88, 16},    {102, 27, 54, 27},
                           {w0, 30, 33, 19},   {w0, 306, 151, 19}, {123, 272, 33, 27},
                           {w0, 272, 118, 27}};
  for (int i = 0; i < 7; ++i) {
    Picture3[i] = Surface(panels[i].w, panels[i].h);
    Picture3[i].Visible = true;
    Picture3[i].Left = panels[i].left;
    Picture3[i].Top = panels[i].top;
  }
  Picture1[0] = Surface(147, 210);
  Picture1[0].Visible = true;
  Picture1[0].Left = Picture3[0].Left + 2;
  Picture1[0].Top = Picture3[0].Top + 2;
  Picture1[1] = Surface(147, 210);
  Picture1[2] = Surface(147, 210);
  Picture1[3] = Surface(115, 94, Palette[1]);
  Picture1[4] = Surface(115, 94, Palette[15]);
  Picture1[5] = Surface(115, 94, Palette[15]);
  for (int n = 0; n < 85; ++n) {
    const Size sz = SpriteSize(n);
    Picture2[n] = Surface(sz.w, sz.h, n == 63 ? Palette[15] : Palette[0]);
  }
}

void Game::DrawStartupSprites() {
  static const Line next[] = {{0, 0, 53, 0, 8},     {53, 0, 53, 26, 15}, {53, 26, 0, 26, 15},
                              {0, 26, 0, 0, 8},     {1, 1, 52, 1, 8},    {52, 1, 52, 25, 15},
                              {52, 25, 1, 25, 15},  {1, 25, 1, 1, 8},    {25, 12, 25, 15, 11},
                              {26, 10, 26, 17, 11}, {27, 8, 27, 19, 11}, {28, 6, 28, 21, 11}};
  DrawLines(Picture2[41], next);

  static const Line power[] = {{-1, 0, 32, 0, 8}, {32, 0, 32, 26, 15}, {32, 26, -1, 26, 15},
                               {-1, 1, 31, 1, 8}, {31, 1, 31, 25, 15}, {31, 25, -1, 25, 15}};
  DrawLines(Picture2[58], power);

  static const Line gauge[] = {{0, 0, 118, 0, 8},     {118, 26, 0, 26, 15},  {0, 26, 0, 0, 8},
                               {1, 1, 118, 1, 8},     {118, 25, 1, 25, 15},  {1, 25, 1, 1, 8},
                               {116, 12, 116, 15, 3}, {115, 10, 115, 17, 3}, {114, 8, 114, 19, 3},
                               {113, 6, 113, 21, 3}};
  DrawLines(Picture2[59], gauge);
  static const int dotColours[5] = {12, 10, 9, 14, 13};
  for (int i = 0; i < 5; ++i) {
    Picture2[59].SetFillColor(Palette[dotColours[i]]);
    Picture2[59].FilledCircle(13 + 22 * i, 13, 2, Palette[dotColours[i]]);
  }
}

void Game::StartupDrawing() {
  static const Line bevel[] = {
      {0, 0, 150, 0, 8}, {150, 0, 150, 213, 15}, {150, 213, 0, 213, 15}, {0, 213, 0, 0, 8},
      {1, 1, 149, 1, 8}, {149, 1, 149, 212, 15}, {149, 212, 1, 212, 15}, {1, 212, 1, 1, 8}};
  DrawLines(Picture3[0], bevel);
  DrawStartupSprites();

  const int depth = Os.ColorDepth();
  int a = -1;
  if (depth == 8) a = 160;
  if (depth == 16) a = 140;
  if (depth == 18 || depth == 24 || depth == 32) a = 127;
  if (a >= 0) Picture1[2].SetBackColor(Rgb(a, a, a));

  for (int i : {4, 5}) {
    Surface& box = Picture1[i];
    const Pixel c = Palette[i == 4 ? 11 : 0];
    box.SetDrawWidth(2);
    box.Line(1, 1, 114, 1, c);
    box.Line(114, 1, 114, 93, c);
    box.Line(114, 93, 1, 93, c);
    box.Line(1, 93, 1, 1, c);
    box.SetDrawWidth(1);
    for (auto [x, y] : {std::pair{0, 0}, {114, 0}, {114, 93}, {0, 93}})
      box.SetPixel(x, y, Palette[15]);
  }

  Score = 0;
  ShowHigh = 0;
  DrawScore();

  TransparentDraw(Form1, Picture3[0].Left, 8, 50, 16, 30, 66);
  TransparentDraw(Form1, 45, 32, 50, 16, 31, 66);

  BitBlt(Picture3[2], 0, 0, 54, 27, Picture2[41], 0, 0, SRCCOPY);
  BitBlt(Picture3[5], 0, 0, 33, 27, Picture2[58], 0, 0, SRCCOPY);
  BitBlt(Picture3[5], 0, 2, 31, 23, Picture2[60], 0, 0, SRCCOPY);
  DrawPowerLevel();
  BitBlt(Picture3[6], 0, 0, 118, 27, Picture2[59], 0, 0, SRCCOPY);

  for (auto [n, w] : {std::pair{67, 85}, {68, 33}}) {
    Surface& m = Picture2[n];
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {w - 1, 18}, {0, 18}})
      m.SetPixel(x, y, Palette[15]);
  }

  CopyWindowBackground(Picture3[3]);
  TransparentDraw(Picture3[3], 0, 0, 33, 19, 32, 68);
  CopyWindowBackground(Picture3[4]);
  TransparentDraw(Picture3[4], 0, 0, 33, 19, 36, 68);
  TransparentDraw(Picture3[4], 33, 0, 85, 19, 34, 67);
  TransparentDraw(Picture3[4], 118, 0, 33, 19, 38, 68);

  GameOver = 1;
  RunNeed = 3;
  RunNeedNormal = 3;
  Closing = 0;

  Refresh(Form1);
}

namespace {
void Compose(Surface& client, const Surface& s) {
  BitBlt(client, s.Left, s.Top, s.Width(), s.Height(), s, 0, 0, SRCCOPY);
}
}  // namespace

// The client picture always holds what the window shows; the platform only copies it out.
void Game::Refresh(Surface& s) {
  if (&s == &Form1) {
    Compose(Client, Form1);
    for (Surface& p : Picture3) Compose(Client, p);
    Compose(Client, Picture1[0]);
    Os.Refresh(0, 0, Client.Width(), Client.Height());
    return;
  }
  if (!s.Visible) return;
  Compose(Client, s);
  if (&s == &Picture3[0]) Compose(Client, Picture1[0]);
  Os.Refresh(s.Left, s.Top, s.Width(), s.Height());
}

void Game::CopyWindowBackground(Surface& panel) {
  BitBlt(panel, 0, 0, panel.Width(), panel.Height(), Form1, panel.Left, panel.Top, SRCCOPY);
}

void Game::TransparentDraw(Surface& dst, int x, int y, int w, int h, int image, int mask, int sx,
                           int sy) {
  BitBlt(dst, x, y, w, h, Picture2[mask], sx, sy, SRCERASE);
  BitBlt(dst, x, y, w, h, Picture2[image], sx, sy, SRCINVERT);
}

}  // namespace mv
