#include "shell/input/x_key_repeat.h"

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <cstdint>

namespace mv {

namespace {

// The keyboard extension's PerClientFlags request, built by hand: only its protocol is needed,
// not the library that wraps it.
struct PerClientFlagsRequest {
  std::uint8_t major = 0;  // both opcodes and the length are filled in on sending
  std::uint8_t minor = 0;
  std::uint16_t length = 0;
  std::uint16_t device = 0x100;  // the core keyboard
  std::uint8_t unused[2] = {};
  std::uint32_t change = 0;
  std::uint32_t value = 0;
  std::uint32_t controlsToChange = 0;
  std::uint32_t autoControls = 0;
  std::uint32_t autoControlValues = 0;
};
static_assert(sizeof(PerClientFlagsRequest) == 28);

constexpr std::uint8_t kPerClientFlags = 21;
constexpr std::uint32_t kDetectableAutoRepeat = 1;

xcb_extension_t keyboardExtension = {"XKEYBOARD", 0};

}  // namespace

void AskForRepeatsWithoutReleases() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const xcb_query_extension_reply_t* extension =
      xcb_get_extension_data(connection, &keyboardExtension);
  if (!extension || !extension->present) return;
  PerClientFlagsRequest request;
  request.change = kDetectableAutoRepeat;
  request.value = kDetectableAutoRepeat;
  // Two vectors before the request are the library's own.
  iovec parts[3] = {};
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof request;
  const xcb_protocol_request_t protocol = {1, &keyboardExtension, kPerClientFlags, 0};
  xcb_discard_reply(connection, xcb_send_request(connection, 0, parts + 2, &protocol));
  xcb_flush(connection);
}

}  // namespace mv
