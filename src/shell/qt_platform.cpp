/*
 * Implements the game's Platform on Qt: each notification goes to its std::function if one is set
 * and is dropped otherwise. Wall adds the elapsed milliseconds of a QElapsedTimer to a base read
 * from the steady clock, while Tick returns the game clock now_, which moves only by AdvanceTo,
 * unless `clock` replaces it.
 */
#include "shell/qt_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

namespace mv {

QtPlatform::QtPlatform() {
  elapsed_.start();
  // Milliseconds since boot, like the system tick: the value itself carries no meaning.
  base_ = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
  now_ = base_;
}

std::uint32_t QtPlatform::Wall() const {
  return base_ + static_cast<std::uint32_t>(elapsed_.elapsed());
}

std::uint32_t QtPlatform::Tick() {
  if (clock) return clock();
  return now_;
}

void QtPlatform::AdvanceTo(std::uint32_t t) {
  // The difference is read as signed so the clock survives wrapping: with now_ 0xFFFFFFF0 and t
  // 0x10 it is 0x20, so the clock moves on; an earlier t is ignored.
  if (static_cast<std::int32_t>(t - now_) > 0) now_ = t;
}

void QtPlatform::PlaySound(const std::string& name, int mode) {
  if (onSound) onSound(name, mode);
}

void QtPlatform::SoundRequested(const std::string& name, int mode) {
  if (onSoundRequested) onSoundRequested(name, mode);
}

void QtPlatform::Refresh(int x, int y, int w, int h) {
  if (onRefresh) onRefresh(x, y, w, h);
}

void QtPlatform::MenuChanged(MenuItem item) {
  if (onMenuChanged) onMenuChanged(item);
}

int QtPlatform::ColorDepth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 32 bits are assumed.
  return screen ? screen->depth() : 32;
}

void QtPlatform::Unload() {
  if (onUnload) onUnload();
}

void QtPlatform::GameEnded() {
  if (onGameEnded) onGameEnded();
}

}  // namespace mv
