// The window's surfaces, where they stand, and the picture the window shows at start-up.
#include <cstddef>
#include <utility>

#include "game/game.h"
#include "view/palette.h"

namespace mv {

namespace {

// Width and height of sprite n in Picture2; an image and the mask it is drawn through share one
// size, and every sprite number not listed gets a kCell by kCell surface.
struct Size {
  int w;
  int h;
};

Size SpriteSize(int n) {
  using namespace sprite;
  switch (n) {
    case kScoreTab:
    case kNextTab:
    case kTabMask: return {50, 16};
    case kCrownRaised:
    case kCrownPressed:
    case kQuitRaised:
    case kQuitPressed:
    case kPauseDisabled:
    case kPauseReady:
    case kPausePressed:
    case kButtonMask: return {33, 19};
    case kStartRaised:
    case kStartPressed:
    case kLongButtonMask: return {85, 19};
    case kNextFrame: return {54, 27};
    case kBlankStrip:
    case kCongratsBanner: return {layer::kWellW, 21};
    case kScoreDigits:
    case kHighDigits:
    case kPanelDigits:
    case kDigitMask:
    case kPopupDigits: return {110, 16};
    case kPowerFrame: return {33, 27};
    case kGaugeFrame: return {118, 27};
    case kPowerDim:
    case kPowerLit: return {31, 23};
    case kTimesSign:
    case kTimesMask: return {11, 16};
    case kPauseWord:
    case kPauseWordMask: return {63, 21};
    case kGameOverWords: return {105, 21};
    default: return {kCell, kCell};
  }
}

// A segment from (x1, y1) towards (x2, y2) in the palette colour at index colour; Surface::Line
// leaves the end point unpainted, so consecutive segments of an outline meet at each corner
// without painting it twice.
struct Line {
  int x1, y1, x2, y2, colour;
};

template <size_t N>
void DrawLines(Surface& s, const Line (&lines)[N]) {
  for (const Line& l : lines) s.Line(l.x1, l.y1, l.x2, l.y2, Palette[l.colour]);
}

}  // namespace

// Sizes every surface before anything is drawn. Form1, the window background, and Client share the
// client size and start in palette grey. Each panel takes its size and place from panel::kPlaces
// and is made visible. The sprites in Picture2 start black, except the white ink sprite. Among the
// well layers only the view is visible; Refresh ignores the board, dim and bomb box layers, which
// are only composed into the view.
void Game::CreateSurfaces() {
  Form1 = Surface(panel::kClientW, panel::kClientH, Palette[7]);
  Client = Surface(panel::kClientW, panel::kClientH, Palette[7]);
  for (int i = 0; i < panel::kCount; ++i) {
    const panel::Place& at = panel::kPlaces[i];
    Picture3[i] = Surface(at.w, at.h);
    Picture3[i].Visible = true;
    Picture3[i].Left = at.left;
    Picture3[i].Top = at.top;
  }
  Surface& view = Picture1[layer::kView];
  view = Surface(layer::kWellW, layer::kWellH);
  view.Visible = true;
  // The view sits two pixels in from the frame's corner, inside the two-pixel bevel that
  // StartupDrawing draws on the frame.
  view.Left = Picture3[panel::kWellFrame].Left + 2;
  view.Top = Picture3[panel::kWellFrame].Top + 2;
  Picture1[layer::kBoard] = Surface(layer::kWellW, layer::kWellH);
  Picture1[layer::kDim] = Surface(layer::kWellW, layer::kWellH);
  Picture1[layer::kBombTint] = Surface(layer::kBoxW, layer::kBoxH, Palette[1]);
  Picture1[layer::kBombFrame] = Surface(layer::kBoxW, layer::kBoxH, Palette[15]);
  Picture1[layer::kBombFrameMask] = Surface(layer::kBoxW, layer::kBoxH, Palette[15]);
  for (int n = 0; n < sprite::kCount; ++n) {
    const Size sz = SpriteSize(n);
    Picture2[n] = Surface(sz.w, sz.h, n == sprite::kWhiteInk ? Palette[15] : Palette[0]);
  }
}

// Draws line art into three sprites that are later copied onto the next, power and gauge panels.
// Each is a two-pixel bevel with dark grey (palette 8) top and left edges and white bottom and
// right edges.
void Game::DrawStartupSprites() {
  static const Line next[] = {{0, 0, 53, 0, 8},     {53, 0, 53, 26, 15}, {53, 26, 0, 26, 15},
                              {0, 26, 0, 0, 8},     {1, 1, 52, 1, 8},    {52, 1, 52, 25, 15},
                              {52, 25, 1, 25, 15},  {1, 25, 1, 1, 8},    {25, 12, 25, 15, 11},
                              {26, 10, 26, 17, 11}, {27, 8, 27, 19, 11}, {28, 6, 28, 21, 11}};
  // The last four segments are upright strokes of growing length at x 25 to 28, forming a small
  // cyan triangle whose wide side is at the right.
  DrawLines(Picture2[sprite::kNextFrame], next);

  // The power frame has no left edge. Segments that start at x = -1 lose that pixel to SetPixel's
  // clipping, and those that end at -1 still reach column 0 because the end point is not painted.
  static const Line power[] = {{-1, 0, 32, 0, 8}, {32, 0, 32, 26, 15}, {32, 26, -1, 26, 15},
                               {-1, 1, 31, 1, 8}, {31, 1, 31, 25, 15}, {31, 25, -1, 25, 15}};
  DrawLines(Picture2[sprite::kPowerFrame], power);

  // The gauge frame has no right edge; the four strokes at x 113 to 116 in palette 3 shrink
  // towards the right into a triangle.
  static const Line gauge[] = {{0, 0, 118, 0, 8},     {118, 26, 0, 26, 15},  {0, 26, 0, 0, 8},
                               {1, 1, 118, 1, 8},     {118, 25, 1, 25, 15},  {1, 25, 1, 1, 8},
                               {116, 12, 116, 15, 3}, {115, 10, 115, 17, 3}, {114, 8, 114, 19, 3},
                               {113, 6, 113, 21, 3}};
  DrawLines(Picture2[sprite::kGaugeFrame], gauge);
  static const int dotColours[5] = {12, 10, 9, 14, 13};
  for (int i = 0; i < 5; ++i) {
    // Setting the fill colour to the outline colour first makes each FilledCircle one solid dot;
    // the five dots of radius 2 sit 22 pixels apart at x 13, 35, 57, 79 and 101 on row 13.
    Picture2[sprite::kGaugeFrame].SetFillColor(Palette[dotColours[i]]);
    Picture2[sprite::kGaugeFrame].FilledCircle(13 + 22 * i, 13, 2, Palette[dotColours[i]]);
  }
}

// Builds the start-up picture in order: bevels and sprite art, the dim level and bomb box art,
// then the tabs, panels and buttons. A final Refresh of Form1 composes all of it onto the client
// picture in one pass.
void Game::StartupDrawing() {
  static const Line bevel[] = {
      {0, 0, 150, 0, 8}, {150, 0, 150, 213, 15}, {150, 213, 0, 213, 15}, {0, 213, 0, 0, 8},
      {1, 1, 149, 1, 8}, {149, 1, 149, 212, 15}, {149, 212, 1, 212, 15}, {1, 212, 1, 1, 8}};
  DrawLines(Picture3[panel::kWellFrame], bevel);
  DrawStartupSprites();

  // The dim layer is ANDed over the view, so its grey level decides what survives of each colour
  // channel: with 127 (binary 0111 1111) only the low seven bits remain. Any other depth leaves
  // the layer in the black it was created with.
  const int depth = Os.ColorDepth();
  int a = -1;
  if (depth == 8) a = 160;
  if (depth == 16) a = 140;
  if (depth == 18 || depth == 24 || depth == 32) a = 127;
  if (a >= 0) Picture1[layer::kDim].SetBackColor(Rgb(a, a, a));

  // The frame gets its outline in cyan and its mask the same outline in black, two pixels wide. A
  // width-2 pen covers the point and the pixels above and left of it, so the segment at y = 1
  // fills rows 0 and 1. The four corner pixels go back to white on both, so after ComposeView's
  // erase-and-invert pair they show the tinted view instead of the frame colour.
  for (int i : {layer::kBombFrame, layer::kBombFrameMask}) {
    Surface& box = Picture1[i];
    const Pixel c = Palette[i == layer::kBombFrame ? 11 : 0];
    box.SetDrawWidth(2);
    box.Line(1, 1, 114, 1, c);
    box.Line(114, 1, 114, 93, c);
    box.Line(114, 93, 1, 93, c);
    box.Line(1, 93, 1, 1, c);
    box.SetDrawWidth(1);
    for (auto [x, y] : {std::pair{0, 0}, {114, 0}, {114, 93}, {0, 93}})
      box.SetPixel(x, y, Palette[15]);
  }

  DrawScore();

  TransparentDraw(Form1, panel::kFrameLeft, 8, 50, 16, sprite::kScoreTab, sprite::kTabMask);
  TransparentDraw(Form1, 45, 32, 50, 16, sprite::kNextTab, sprite::kTabMask);

  BitBlt(Picture3[panel::kNext], 0, 0, 54, 27, Picture2[sprite::kNextFrame], 0, 0, SRCCOPY);
  BitBlt(Picture3[panel::kPower], 0, 0, 33, 27, Picture2[sprite::kPowerFrame], 0, 0, SRCCOPY);
  // The dim power light goes between the frame's top and bottom bevels, on rows 2 to 24.
  BitBlt(Picture3[panel::kPower], 0, 2, 31, 23, Picture2[sprite::kPowerDim], 0, 0, SRCCOPY);
  DrawPowerLevel();
  BitBlt(Picture3[panel::kGauge], 0, 0, 118, 27, Picture2[sprite::kGaugeFrame], 0, 0, SRCCOPY);

  // White mask pixels let the background through wherever the image pixel is white too; the corner
  // pixels of both button masks are made white for this.
  for (auto [n, w] : {std::pair{sprite::kLongButtonMask, 85}, {sprite::kButtonMask, 33}}) {
    Surface& m = Picture2[n];
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {w - 1, 18}, {0, 18}})
      m.SetPixel(x, y, Palette[15]);
  }

  // Each button panel first takes the window pixels lying under it, so whatever the masks let
  // through matches the surrounding window.
  CopyWindowBackground(Picture3[panel::kHighScoreButton]);
  TransparentDraw(Picture3[panel::kHighScoreButton], 0, 0, 33, 19, sprite::kCrownRaised,
                  sprite::kButtonMask);
  Surface& bar = Picture3[panel::kControlBar];
  CopyWindowBackground(bar);
  TransparentDraw(bar, 0, 0, 33, 19, sprite::kQuitRaised, sprite::kButtonMask);
  TransparentDraw(bar, 33, 0, 85, 19, sprite::kStartRaised, sprite::kLongButtonMask);
  TransparentDraw(bar, 118, 0, 33, 19, sprite::kPauseDisabled, sprite::kButtonMask);

  Refresh(Form1);
}

namespace {
// Copies a whole panel to its place on the client picture; only the lines that differ count as
// client damage.
void Compose(Surface& client, const Surface& s) {
  BitBlt(client, s.Left, s.Top, s.Width(), s.Height(), s, 0, 0, SRCCOPY);
}

// Copies what changed on a panel since it was last shown; the rest of its place on the client
// picture still holds it, since no other panel covers it. Returns the place of the change on the
// client picture: the lines the copy really changed there.
PixelRect ComposeChanges(Surface& client, Surface& s) {
  const PixelRect d = s.TakeDamage();
  // Clearing the client's damage first leaves in it only what this copy changes. A panel with no
  // damage gives an empty rectangle, so BitBlt returns at once and the result is empty.
  client.TakeDamage();
  BitBlt(client, s.Left + d.x, s.Top + d.y, d.w, d.h, s, d.x, d.y, SRCCOPY);
  return client.TakeDamage();
}
}  // namespace

// The client picture always holds what the window shows; the platform only copies it out.
void Game::Refresh(Surface& s) {
  // Refreshing the window background recomposes everything in stacking order: Form1 first, then
  // each panel in Picture3 order whether visible or not, then the view on top, and sends the whole
  // client area out.
  if (&s == &Form1) {
    Compose(Client, Form1);
    for (Surface& p : Picture3) Compose(Client, p);
    Compose(Client, Picture1[layer::kView]);
    Os.Refresh(0, 0, Client.Width(), Client.Height());
    return;
  }
  // A hidden surface keeps its damage, so its changes are copied the next time it is refreshed
  // while visible.
  if (!s.Visible) return;
  if (&s == &Picture3[panel::kWellFrame]) {
    // The well view lies over the frame's middle.
    Compose(Client, s);
    Compose(Client, Picture1[layer::kView]);
    Os.Refresh(s.Left, s.Top, s.Width(), s.Height());
    return;
  }
  const PixelRect changed = ComposeChanges(Client, s);
  if (!changed.Empty()) Os.Refresh(changed.x, changed.y, changed.w, changed.h);
}

// Copies the window pixels under the panel into it, so transparent drawing on the panel lands on
// the same background the window shows around it.
void Game::CopyWindowBackground(Surface& panel) {
  BitBlt(panel, 0, 0, panel.Width(), panel.Height(), Form1, panel.Left, panel.Top, SRCCOPY);
}

// Draws the image through its mask. The erase sets each pixel to mask AND NOT destination, then
// the invert XORs in the image. Where the mask is black the image pixel lands unchanged. Where the
// mask is white the result is the inverted destination XOR the image, which gives the destination
// back when the image pixel is white.
void Game::TransparentDraw(Surface& dst, int x, int y, int w, int h, int image, int mask, int sx,
                           int sy) {
  BitBlt(dst, x, y, w, h, Picture2[mask], sx, sy, SRCERASE);
  BitBlt(dst, x, y, w, h, Picture2[image], sx, sy, SRCINVERT);
}

}  // namespace mv
