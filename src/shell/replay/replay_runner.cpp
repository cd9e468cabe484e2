#include "shell/replay/replay_runner.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "shell/files/atomic_save.h"
#include "shell/files/settings_file.h"
#include "shell/language/translations.h"

namespace mv {

namespace {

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
    : window_(window), outDir_(std::move(outDir)) {
  window_.SetVersionBoxModeless(true);
  // Playback writes the settings only where the file closes the window, as closing it does.
  window_.session().Watch(std::move(replay), this, &window_.Store());
  timer_.onTimeout = [this] { Pace(); };
}

ReplayRunner::~ReplayRunner() {
  if (realTime_) qApp->removeEventFilter(this);
}

void ReplayRunner::Shot(const ReplayEvent& e) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (window_.ClientPicture().save(&buffer, "PNG"))
    WriteFile(e, png);
  else
    Fail(e, QStringLiteral("cannot encode the picture"));
}

void ReplayRunner::Dump(const ReplayEvent& e, const std::string& text) {
  WriteFile(e, QByteArray::fromStdString(text));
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
  Complain(Message(QT_TRANSLATE_NOOP("Messages", "line %1: cannot write %2: %3"))
               .arg(QString::number(e.line), OutputPath(e), error));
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
  window_.session().HearWatchedGame(true);
  qApp->installEventFilter(this);
  wall_.start();
  timer_.Start(0);
}

// Steps while the wall clock has reached the next moment, then sleeps until the end of the display
// frame that holds the following one.
void ReplayRunner::Pace() {
  const std::int64_t wait = window_.session().Pace(wall_.elapsed());
  if (wait < 0) {
    emit Finished(Status());
    return;
  }
  // A long wait is taken in parts a timer can hold.
  timer_.Start(static_cast<int>(std::min<std::int64_t>(wait, 1 << 30)));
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
    why = QT_TRANSLATE_NOOP("Messages", "no such file");
  else if (!info.isFile())
    why = QT_TRANSLATE_NOOP("Messages", "not a regular file");
  else if (info.size() > static_cast<qint64>(kMaxReplayBytes))
    why = QT_TRANSLATE_NOOP("Messages", "larger than a replay can be");
  QFile file(path);
  if (!why && !file.open(QIODevice::ReadOnly))
    why = QT_TRANSLATE_NOOP("Messages", "cannot be opened");
  if (why) {
    Complain(Message(QT_TRANSLATE_NOOP("Messages", "cannot read the replay \"%1\": %2"))
                 .arg(path, Message(why)));
    return std::nullopt;
  }
  // The reader refuses a file that has grown past its bound meanwhile.
  return file.read(static_cast<qint64>(kMaxReplayBytes) + 1).toStdString();
}

// The first line of a replay that writes a file of its own (a picture or a dump), if any.
const ReplayEvent* FirstOutput(const Replay& replay) {
  for (const ReplayEvent& e : replay.events)
    if (e.kind == ReplayEvent::Kind::Shot || e.kind == ReplayEvent::Kind::Dump) return &e;
  return nullptr;
}

// A folder by the path that names it whatever links lead to it, as far as it exists.
QString FolderIdentity(const QString& folder) {
  const QFileInfo info(folder);
  return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

// Whether a folder is the one that holds the player's settings, where a replay's settings file
// would replace them.
bool HoldsPlayersSettings(const QString& folder, const SettingsPlace& place) {
  const QString out = FolderIdentity(folder);
  return out == FolderIdentity(QFileInfo(place.readPath).absolutePath()) ||
         out == FolderIdentity(QFileInfo(place.writePath).absolutePath());
}

// Why the replay cannot write what it asks for where it was told, if it cannot: without --out it
// writes nothing, and it never writes into the folder of the player's own settings.
std::optional<QString> OutputProblem(const QString& path, const Replay& replay,
                                     const QString& outDir, const ShellOptions& options) {
  const ReplayEvent* output = FirstOutput(replay);
  if (outDir.isEmpty() && output)
    return Message(QT_TRANSLATE_NOOP("Messages",
                                     "%1:%2: the replay writes %3: name a folder for it with "
                                     "--out DIR"))
        .arg(path, QString::number(output->line), QString::fromStdString(output->file));
  if (!outDir.isEmpty() &&
      HoldsPlayersSettings(outDir, LocateSettings(options.appDir, options.configDir)))
    return Message(QT_TRANSLATE_NOOP("Messages",
                                     "--out %1 holds your own settings file: name another folder"))
        .arg(outDir);
  return std::nullopt;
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
  // The player's settings are read, for the sound switch decides how long the game's end holds;
  // what the replay writes goes to the output folder, never over the player's record.
  ShellOptions options = ShellOptions::ForProgram();
  if (const auto problem = OutputProblem(path, *replay, outDir, options)) {
    Complain(*problem);
    return kStatusUsage;
  }
  if (!outDir.isEmpty() && !QDir().mkpath(outDir)) {
    // Like any output that cannot be written, and unlike a replay that cannot be read.
    Complain(Message(QT_TRANSLATE_NOOP("Messages", "cannot make the folder %1")).arg(outDir));
    return 1;
  }
  // Nothing is heard on the virtual clock; the sounds are only measured.
  if (fast) qputenv("SDL_AUDIODRIVER", "dummy");
  options.settingsOut = outDir.isEmpty() ? QString() : QDir(outDir).filePath(kIniName);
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
