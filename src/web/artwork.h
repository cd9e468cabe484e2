// The sprites and the background as the page decoded them, kept once and put into every game the
// page makes (the player's own, and each replay it plays).
#pragma once

#include <vector>

#include "app/session.h"
#include "game/names.h"
#include "view/surface.h"

namespace mv {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;  // 0x00RRGGBB
};

class Artwork {
 public:
  // n is a sprite's number, or kBackground; rgba holds width * height pixels of four bytes.
  void Set(int n, int width, int height, const unsigned char* rgba);
  void PutInto(Session& session) const;
  static constexpr int kBackground = -1;

 private:
  static void CopyInto(const Picture& picture, Surface& s);
  Picture background_;
  std::vector<Picture> sprites_ = std::vector<Picture>(sprite::kCount);
};

}  // namespace mv
