// Gamepads through SDL's game-controller layer, handed to the game as the keys they stand for:
// the D-pad and the left stick are Left and Right, the south button is Space, the west and east
// buttons are B. Start is a command of its own.
//
// SDL's controller subsystem is open only while the window has the focus and a joystick's device
// node is there, or while a pad is plugged in, and it is polled only while a pad is plugged in;
// otherwise a watch on the input device folder wakes it when something is plugged in, so between
// games it costs nothing. SDL itself is loaded only when a joystick's node first shows.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;

namespace mv {

struct SdlLibrary;

class Gamepad : public QObject {
  Q_OBJECT
 public:
  explicit Gamepad(QObject* parent = nullptr);
  ~Gamepad() override;

  // A key the pad holds went down or up (a virtual-key code).
  std::function<void(int vk, bool down)> onKey;
  // Start was pressed.
  std::function<void()> onStart;
  // During a game the pads are polled often enough that no press is late by a frame.
  std::function<bool()> inPlay;

  // Without the focus a pad moves nothing: what it holds is let go, as keys are, and a button held
  // meanwhile counts only once it has been released and pressed again.
  void SetFocused(bool focused);
  // Reads every pad event that came in since the last poll.
  void Poll();

  // The folder whose changes tell that a device came or went (tests watch a folder of their own).
  void SetDeviceFolder(const QString& folder) { deviceFolder_ = folder; }

  bool IsOpen() const { return open_; }
  bool Polling() const { return timer_.isActive(); }
  int Count() const;

 private:
  struct Pad;
  void OpenIfPadMayBePlugged();
  void Open();
  void Close();
  void Watch();
  void Unwatch();
  void Plan();
  int Period() const;
  void Handle(const SDL_Event& event);
  void AddPad(int deviceIndex);
  void RemovePad(std::int32_t instance);
  Pad* Find(std::int32_t instance);
  void Update();

  // SDL, once the first pad has needed it.
  const SdlLibrary* sdl_ = nullptr;
  std::vector<Pad> pads_;
  bool open_ = false;
  bool failed_ = false;
  bool focused_ = false;
  std::uint8_t sent_ = 0;  // the keys the game was told are down, one bit each
  int burst_ = 0;          // polls left after the device folder changed
  QTimer timer_;
  QFileSystemWatcher watcher_;
  QString deviceFolder_ = QStringLiteral("/dev/input");
};

}  // namespace mv
