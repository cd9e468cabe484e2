// Puts the game's picture straight onto the view's own X window. A change of a few pixels then
// costs one small request, sent with everything else the program has for the X server when the
// event loop is about to sleep: no paint event, no backing store to fill and copy, no second
// copy on the server and no event coming back for it. Under any other window system, or where
// the window's pixels are not the game's 32-bit xRGB, the view paints through Qt instead.
#pragma once

#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace mv {

class XPicture {
 public:
  // Whether the program runs on X and its screen's pixels are 32-bit xRGB in this machine's
  // byte order, as the game's are: only then can a view be given to an XPicture.
  static bool Possible();
  // For the X window `window`, which must have the screen's own depth; null when it has another.
  static std::unique_ptr<XPicture> For(std::uint32_t window);
  ~XPicture();
  XPicture(const XPicture&) = delete;
  XPicture& operator=(const XPicture&) = delete;

  std::uint32_t Window() const { return window_; }
  // Puts the rectangle `source` of `image` (32-bit xRGB) at `to` in the window.
  void Put(const QImage& image, const QRect& source, QPoint to);
  // Sends what was put now; otherwise it goes once the event loop is about to sleep.
  void Flush();

 private:
  XPicture(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth);

  xcb_connection_t* connection_;
  std::uint32_t window_;
  std::uint32_t gc_;
  std::uint8_t depth_;
  std::size_t maxBytes_;  // of the pixels in one request
  bool unsent_ = false;
  QMetaObject::Connection flusher_;
  std::vector<std::uint32_t> rows_;  // a rectangle's lines packed one after the other
};

}  // namespace mv
