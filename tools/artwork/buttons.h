// The bevelled buttons of the control bar and the high-score button. Their four corner pixels are
// white: the masks let the window show through there, which rounds the buttons off.
#pragma once

#include <map>

#include "shape.h"

namespace art {

constexpr int kButtonHeight = 19;

// Each character in a row is looked up in inks; characters with no entry, such as '.', leave the
// pixel underneath unchanged. Row r of the picture lands on y + r and column c on x + c.
inline void StampColours(Surface& s, int x, int y, std::initializer_list<std::string_view> rows,
                         const std::map<char, Pixel>& inks) {
  int r = 0;
  for (std::string_view row : rows) {
    for (int c = 0; c < static_cast<int>(row.size()); ++c) {
      const auto ink = inks.find(row[static_cast<size_t>(c)]);
      if (ink != inks.end()) s.SetPixel(x + c, y + r, ink->second);
    }
    ++r;
  }
}

// A grey button, raised or pressed in.
inline Surface ButtonFace(int w, bool pressed) {
  const int h = kButtonHeight;
  Surface s(w, h, pressed ? Rgb(184, 184, 184) : Rgb(200, 200, 200));
  const Pixel border = Rgb(56, 56, 56);
  // Pressed swaps the bevel: the top and left go darker and the bottom and right lighter, so the
  // face looks sunk instead of raised.
  const Pixel light = pressed ? Rgb(128, 128, 128) : Rgb(248, 248, 248);
  const Pixel dark = pressed ? Rgb(216, 216, 216) : Rgb(128, 128, 128);
  for (int x = 0; x < w; ++x) {
    s.SetPixel(x, 0, border);
    s.SetPixel(x, h - 1, border);
  }
  for (int y = 0; y < h; ++y) {
    s.SetPixel(0, y, border);
    s.SetPixel(w - 1, y, border);
  }
  // The inner bevel is drawn in two passes, and the second pass overwrites the corners. So (w-2,
  // 1) ends dark and (1, h-2) ends light.
  for (int x = 1; x < w - 1; ++x) {
    s.SetPixel(x, h - 2, dark);
    s.SetPixel(x, 1, light);
  }
  for (int y = 1; y < h - 1; ++y) {
    s.SetPixel(w - 2, y, dark);
    s.SetPixel(1, y, light);
  }
  // Only a pressed face gets this third shaded row under the top bevel.
  if (pressed)
    for (int x = 2; x < w - 2; ++x) s.SetPixel(x, 2, Rgb(160, 160, 160));
  // Drawn last so the white overwrites the border at the corners; these are the pixels the masks
  // leave see-through.
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}})
    s.SetPixel(x, y, kWhite);
  return s;
}

struct Lamp {
  Pixel top, body, bottom;
};

inline constexpr Lamp kGreenOff = {Rgb(24, 120, 24), Rgb(0, 96, 0), Rgb(0, 64, 0)};
inline constexpr Lamp kGreenOn = {Rgb(200, 255, 200), Rgb(32, 240, 32), Rgb(0, 168, 0)};
inline constexpr Lamp kRedOff = {Rgb(144, 24, 24), Rgb(112, 0, 0), Rgb(72, 0, 0)};
inline constexpr Lamp kRedOn = {Rgb(255, 200, 192), Rgb(255, 40, 32), Rgb(184, 0, 0)};
inline constexpr Lamp kGreyOff = {Rgb(152, 152, 152), Rgb(128, 128, 128), Rgb(104, 104, 104)};
inline constexpr Lamp kOliveReady = {Rgb(160, 160, 40), Rgb(128, 128, 0), Rgb(96, 96, 0)};
inline constexpr Lamp kYellowOn = {Rgb(255, 255, 208), Rgb(255, 240, 0), Rgb(200, 176, 0)};

// A button with a lamp bar set into its face; pressing moves the bar one pixel down and right.
inline Surface LampButton(int w, bool pressed, Lamp lamp) {
  Surface s = ButtonFace(w, pressed);
  // Wide buttons (85 here) get a 9-pixel inset, narrow ones (33) get 6. With w = 85 raised, the
  // well spans x 9..75 and y 6..12. Pressed adds 1 to every coordinate, giving x 10..76 and y
  // 7..13.
  const int inset = w > 40 ? 9 : 6;
  const int x0 = inset + pressed, y0 = 6 + pressed, x1 = w - 1 - inset + pressed, y1 = 12 + pressed;
  // Dark top and left with white bottom and right make the well look recessed. The vertical pass
  // overwrites the well's corners.
  for (int x = x0; x <= x1; ++x) {
    s.SetPixel(x, y0, Rgb(96, 96, 96));
    s.SetPixel(x, y1, kWhite);
  }
  for (int y = y0; y <= y1; ++y) {
    s.SetPixel(x0, y, Rgb(96, 96, 96));
    s.SetPixel(x1, y, kWhite);
  }
  // With y0 = 6 the interior is rows 7..11. Row 7 takes lamp.top, row 11 takes lamp.bottom, and
  // rows 8..10 take lamp.body.
  for (int y = y0 + 1; y < y1; ++y)
    for (int x = x0 + 1; x < x1; ++x) {
      const Pixel p = y == y0 + 1 ? lamp.top : y == y1 - 1 ? lamp.bottom : lamp.body;
      s.SetPixel(x, y, p);
    }
  return s;
}

// The high-score button: a gold crown.
inline Surface CrownButton(bool pressed) {
  Surface s = ButtonFace(33, pressed);
  const std::map<char, Pixel> inks = {{'k', Rgb(104, 64, 0)},    {'g', Rgb(248, 192, 0)},
                                      {'y', Rgb(255, 240, 136)}, {'o', Rgb(208, 144, 0)},
                                      {'r', Rgb(224, 0, 24)},    {'b', Rgb(0, 96, 232)}};
  // The crown picture is 17 x 11. At x 8 of a 33-wide face it leaves 8 columns free on each side,
  // and it spans rows 3..13 of the 19.
  StampColours(s, 8 + pressed, 3 + pressed,
               {"..k.....k.....k..",  //
                ".kyk...kyk...kyk.",  //
                "..k.....k.....k..",  //
                "..kk...kyk...kk..",  //
                "..kyk.kygok.kyk..",  //
                "..kygkyggggkygk..",  //
                "..kyggggrgggggk..",  //
                "..kygggggggggok..",  //
                "..kkkkkkkkkkkkk..",  //
                "..kyybyyryybyok..",  //
                "..kkkkkkkkkkkkk.."},
               inks);
  return s;
}

}  // namespace art
