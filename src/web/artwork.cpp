/*
 * Keeps the page's decoded RGBA pictures as packed pixels, one per sprite plus the background, and
 * copies them into a session's surfaces, clipped to the smaller of picture and surface, before
 * each surface stores its picture.
 */
#include "web/artwork.h"

#include <cstddef>

namespace mv {

void Artwork::Set(int n, int width, int height, const unsigned char* rgba) {
  // Any other number is ignored, so a bad index from the page writes nothing.
  if (n != kBackground && (n < 0 || n >= sprite::kCount)) return;
  Picture& p = n == kBackground ? background_ : sprites_[static_cast<std::size_t>(n)];
  p.width = width;
  p.height = height;
  p.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < p.pixels.size(); ++i, rgba += 4)
    p.pixels[i] = Rgb(rgba[0], rgba[1], rgba[2]);
}

void Artwork::CopyInto(const Picture& picture, Surface& s) {
  // A picture never set leaves its surface and stored picture untouched.
  if (picture.pixels.empty()) return;
  for (int y = 0; y < s.Height() && y < picture.height; ++y)
    for (int x = 0; x < s.Width() && x < picture.width; ++x)
      s.SetPixel(x, y, picture.pixels[static_cast<std::size_t>(y * picture.width + x)]);
  s.StorePicture();
}

void Artwork::PutInto(Session& session) const {
  for (int n = 0; n < sprite::kCount; ++n)
    CopyInto(sprites_[static_cast<std::size_t>(n)], session.Sprite(n));
  CopyInto(background_, session.Background());
}

}  // namespace mv
