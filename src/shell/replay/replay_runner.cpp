#include "shell/replay/replay_runner.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <cstdio>
#include <optional>
#include <sstream>

#include "game/scenario.h"
#include "shell/clock/frame_pacing.h"
#include "shell/files/atomic_save.h"
#include "shell/side_windows/version_dialog.h"

namespace mv {

namespace {

// Whether tick a comes after tick b on a clock that wraps.
bool After(std::uint32_t a, std::uint32_t b) {
  return static_cast<std::int32_t>(a - b) > 0;
}

int QtKey(int vk) {
  switch (vk) {
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_SPACE: return Qt::Key_Space;
    default: return Qt::Key_A + (vk - 'A');
  }
}

bool IsPlayerInput(const QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Close: return event->spontaneous() || event->type() == QEvent::Shortcut;
    default: return false;
  }
}

bool Inside(const QObject* object, const QObject* window) {
  for (; object; object = object->parent())
    if (object == window) return true;
  return false;
}

}  // namespace

ReplayRunner::ReplayRunner(MainWindow& window, Replay replay, QString outDir)
    : window_(window), replay_(std::move(replay)), outDir_(std::move(outDir)), now_(replay_.tick0) {
  window_.platform().Follow(this);
  window_.driver().SetManual(true);
  window_.SetVersionBoxModeless(true);
  PrepareGenerator(window_.game(), replay_);
  ApplyRecordedSettings(window_.game(), replay_);
  window_.onGameStart = [this] {
    // The scenario belongs to the first game of the file.
    if (scenarioApplied_) return;
    scenarioApplied_ = true;
    ApplyScenario(window_.game(), replay_);
  };
  // Playback writes the settings only where the file closes the window, as closing it does.
  window_.SetWatchingRecording(true);
  connect(&window_, &MainWindow::SoundRequested, this, [this](Sound sound, SoundMode mode) {
    sounds_.push_back({now_, sound, mode});
  });
  timer_.onTimeout = [this] { Pace(); };
}

ReplayRunner::~ReplayRunner() {
  if (realTime_) qApp->removeEventFilter(this);
  // The window may outlive the runner: its clock stands still where the file ended.
  window_.platform().Follow(nullptr);
  window_.onGameStart = nullptr;
}

// A synchronous sound holds the game for its length, heard or not, so the timeline is that of a
// game played with a sound device.
void ReplayRunner::Play(Sound sound, SoundMode mode) {
  if (realTime_) window_.sound().Play(sound, mode);
  if (mode == SoundMode::Sync) now_ += HoldOf(sound);
}

std::uint32_t ReplayRunner::HoldOf(Sound sound) const {
  const auto recorded = replay_.holds.find(sound);
  return recorded != replay_.holds.end() ? recorded->second : window_.sound().LengthMs(sound);
}

std::optional<std::uint32_t> ReplayRunner::PassDue() {
  if (window_.driver().Suspended()) return std::nullopt;
  const auto due = window_.game().DueIn();
  if (!due) return std::nullopt;
  return now_ + *due;
}

std::optional<std::uint32_t> ReplayRunner::PassBefore(std::uint32_t at) {
  const auto due = PassDue();
  if (due && !After(*due, at)) return due;
  return std::nullopt;
}

bool ReplayRunner::Done() {
  return next_ >= replay_.events.size() || window_.game().Closing == 1;
}

bool ReplayRunner::Step() {
  if (Done()) return false;
  const ReplayEvent& e = replay_.events[next_];
  const std::uint32_t at = replay_.tick0 + e.time;
  if (const auto due = PassBefore(at)) {
    now_ = *due;
    window_.driver().Poke();
    return true;
  }
  // A synchronous sound may have carried the clock past the event; it never goes back.
  if (After(at, now_)) now_ = at;
  ++next_;
  Apply(e);
  return true;
}

void ReplayRunner::Apply(const ReplayEvent& e) {
  using Kind = ReplayEvent::Kind;
  VersionDialog* box = window_.VersionBox();
  switch (e.kind) {
    case Kind::Menu: window_.Command(e.item); break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      QKeyEvent key(e.kind == Kind::KeyDown ? QEvent::KeyPress : QEvent::KeyRelease, QtKey(e.vk),
                    Qt::NoModifier);
      QCoreApplication::sendEvent(&window_, &key);
      break;
    }
    case Kind::Mouse: window_.PanelMouse(e.mouse, e.panel, e.x, e.y); break;
    case Kind::Shot: {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      if (window_.ClientPicture().save(&buffer, "PNG"))
        WriteFile(e, png);
      else
        Fail(e, QStringLiteral("cannot encode the picture"));
      break;
    }
    case Kind::Dump:
      WriteFile(e, QByteArray::fromStdString(DumpState(window_.game(), sounds_) + "\n"));
      break;
    case Kind::DialogKey:
      if (box) SendKey(box, e.vk);
      break;
    case Kind::DialogClose:
      if (box) box->accept();
      break;
    case Kind::End: window_.close(); break;
    case Kind::Skip: {
      // The passes that fell due within the span are left out, as the live clock left them.
      const std::uint32_t to = replay_.tick0 + e.time + e.span;
      if (After(to, now_)) now_ = to;
      window_.driver().Poke();
      break;
    }
  }
}

void ReplayRunner::SendKey(QObject* target, int vk) {
  QKeyEvent press(QEvent::KeyPress, QtKey(vk), Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, QtKey(vk), Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

// A picture or dump replaces only a regular file of its name, never a link, a device or a
// folder, and never leaves a part of itself behind.
void ReplayRunner::WriteFile(const ReplayEvent& e, const QByteArray& data) {
  QString error;
  if (!SaveAtomically(OutputPath(e), data, {}, &error)) Fail(e, error);
}

QString ReplayRunner::OutputPath(const ReplayEvent& e) const {
  return QDir(outDir_).filePath(QString::fromStdString(e.file));
}

void ReplayRunner::Fail(const ReplayEvent& e, const QString& error) {
  std::fprintf(stderr, "morvandelsik: line %d: cannot write %s: %s\n", e.line,
               qPrintable(OutputPath(e)), qPrintable(error));
  status_ = 1;
}

int ReplayRunner::Status() const {
  return window_.SettingsSaved() ? status_ : 1;
}

int ReplayRunner::RunFast() {
  while (Step()) {
  }
  return Status();
}

void ReplayRunner::StartRealTime() {
  realTime_ = true;
  qApp->installEventFilter(this);
  wall_.start();
  timer_.Start(0);
}

// Steps while the wall clock has reached the next moment, then sleeps until the end of the display
// frame that holds the following one.
void ReplayRunner::Pace() {
  while (!Done()) {
    const std::uint32_t eventAt = replay_.tick0 + replay_.events[next_].time;
    const std::uint32_t next = PassBefore(eventAt).value_or(eventAt);
    const std::int64_t wait =
        FrameEnd(static_cast<std::int32_t>(next - replay_.tick0)) - wall_.elapsed();
    if (wait > 0) {
      timer_.Start(static_cast<int>(wait));
      return;
    }
    Step();
  }
  emit Finished(Status());
}

// The player watches: keys, clicks and the menus reach the window only from the file. Closing the
// window stops the playback without the settings being written.
bool ReplayRunner::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the program passes here: the cheap test of its type comes first.
  const bool activation = event->type() == QEvent::ActivationChange && watched == &window_;
  if (!activation && !IsPlayerInput(event)) return false;
  if (activation) return true;
  if (!Inside(watched, &window_)) return false;
  if (event->type() == QEvent::Close && watched == &window_) {
    timer_.Stop();
    emit Finished(1);
  }
  return true;
}

namespace {

// The text of a replay file; nothing, with a message, when it cannot be one. Only a regular file
// is opened, so that neither a FIFO nor a device can hold the program.
std::optional<std::string> ReplayText(const QString& path) {
  const QFileInfo info(path);
  const char* why = nullptr;
  if (path.isEmpty() || !info.exists())
    why = "no such file";
  else if (!info.isFile())
    why = "not a regular file";
  else if (info.size() > static_cast<qint64>(kMaxReplayBytes))
    why = "larger than a replay can be";
  QFile file(path);
  if (!why && !file.open(QIODevice::ReadOnly)) why = "cannot be opened";
  if (why) {
    std::fprintf(stderr, "morvandelsik: cannot read the replay \"%s\": %s\n", qPrintable(path),
                 why);
    return std::nullopt;
  }
  // The reader refuses a file that has grown past its bound meanwhile.
  return file.read(static_cast<qint64>(kMaxReplayBytes) + 1).toStdString();
}

}  // namespace

int PlayReplayFile(const QString& path, bool fast, const QString& outDir, int scale) {
  const std::optional<std::string> text = ReplayText(path);
  if (!text) return 2;
  std::istringstream in(*text);
  ReplayError error;
  std::optional<Replay> replay = ParseReplay(in, error);
  if (!replay) {
    std::fprintf(stderr, "morvandelsik: %s:%d: %s\n", qPrintable(path), error.line,
                 error.message.c_str());
    return 2;
  }
  if (!QDir().mkpath(outDir)) {
    std::fprintf(stderr, "morvandelsik: cannot make the folder %s\n", qPrintable(outDir));
    return 2;
  }
  // Nothing is heard on the virtual clock; the sounds are only measured.
  if (fast) qputenv("SDL_AUDIODRIVER", "dummy");
  // The player's settings are read, for the sound switch decides how long the game's end holds;
  // what the replay writes goes to the output folder, never over the player's record.
  ShellOptions options = ShellOptions::ForProgram();
  options.settingsOut = QDir(outDir).filePath(kIniName);
  MainWindow window(options);
  // Watching a replay larger is not a choice to remember in the settings file; on the virtual
  // clock no window is shown at all.
  if (scale && !fast) window.ScaleForThisRun(scale);
  ReplayRunner runner(window, std::move(*replay), outDir);
  if (fast) return runner.RunFast();
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(&runner, &ReplayRunner::Finished, qApp, &QApplication::exit);
  window.show();
  runner.StartRealTime();
  return QApplication::exec();
}

}  // namespace mv
