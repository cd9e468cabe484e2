#include "shell/window/x_picture.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <algorithm>
#include <bit>
#include <cstdlib>

namespace mv {

namespace {

xcb_connection_t* Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Whether pixels of this depth are 32 bits each, lines padded to 32 bits, bytes in this machine's
// order: then the game's pixels go to the server as they are.
bool PlainPixels(const xcb_setup_t* setup, std::uint8_t depth) {
  if (std::endian::native != std::endian::little ||
      setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return false;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
    if (it.data->depth == depth)
      return it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32;
  return false;
}

// Whether the visual keeps red, green and blue in the bytes where the game has them.
bool XrgbVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
  for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
    for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
         xcb_depth_next(&depth))
      for (auto v = xcb_depth_visuals_iterator(depth.data); v.rem; xcb_visualtype_next(&v))
        if (v.data->visual_id == id)
          return v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u &&
                 v.data->blue_mask == 0xFFu;
  return false;
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

bool XPicture::Possible() {
  xcb_connection_t* connection = Connection();
  if (!connection) return false;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const auto screen = xcb_setup_roots_iterator(setup);
  return screen.rem && PlainPixels(setup, screen.data->root_depth);
}

std::unique_ptr<XPicture> XPicture::For(std::uint32_t window) {
  xcb_connection_t* connection = Connection();
  if (!connection || window == 0) return nullptr;
  const Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  const Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                      nullptr),
      &std::free);
  if (!geometry || !attributes) return nullptr;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  if (!PlainPixels(setup, geometry->depth) || !XrgbVisual(setup, attributes->visual))
    return nullptr;
  return std::unique_ptr<XPicture>(new XPicture(connection, window, geometry->depth));
}

XPicture::XPicture(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth)
    : connection_(connection), window_(window), gc_(xcb_generate_id(connection)), depth_(depth) {
  // No expose events for what a put could not draw: the window's own expose events cover it.
  const std::uint32_t noExposures = 0;
  xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  // A request holds at most this many bytes; 24 of them are the put's own fields.
  const std::size_t requestBytes =
      static_cast<std::size_t>(xcb_get_maximum_request_length(connection_)) * 4;
  maxBytes_ = std::clamp<std::size_t>(requestBytes, 4096, std::size_t{1} << 22) - 24;
  flusher_ = QObject::connect(QAbstractEventDispatcher::instance(),
                              &QAbstractEventDispatcher::aboutToBlock, [this] { Flush(); });
}

XPicture::~XPicture() {
  QObject::disconnect(flusher_);
  xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
}

void XPicture::Put(const QImage& image, const QRect& source, QPoint to) {
  const QRect part = source & image.rect();
  if (part.isEmpty()) return;
  const int width = part.width();
  const int linesPerRequest = std::max<int>(1, static_cast<int>(maxBytes_ / (width * 4u)));
  // Whole lines of the image lie one after the other already; a narrower part is packed first.
  const bool wholeLines = width == image.width() && image.bytesPerLine() == width * 4;
  for (int top = 0; top < part.height(); top += linesPerRequest) {
    const int lines = std::min(linesPerRequest, part.height() - top);
    const auto* first =
        reinterpret_cast<const std::uint32_t*>(image.constScanLine(part.top() + top));
    if (!wholeLines) {
      rows_.resize(static_cast<std::size_t>(width) * lines);
      for (int y = 0; y < lines; ++y) {
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(image.constScanLine(part.top() + top + y));
        std::copy_n(line + part.left(), width, rows_.data() + static_cast<std::size_t>(y) * width);
      }
      first = rows_.data();
    }
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_, width, lines,
                  to.x() + part.left() - source.left(), to.y() + part.top() - source.top() + top, 0,
                  depth_, static_cast<std::uint32_t>(width) * lines * 4,
                  reinterpret_cast<const std::uint8_t*>(first));
  }
  unsent_ = true;
}

void XPicture::Flush() {
  if (!unsent_) return;
  unsent_ = false;
  xcb_flush(connection_);
}

}  // namespace mv
