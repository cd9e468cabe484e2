/*
 * Implements the game's platform for the desktop window, passing refreshes, menu changes, unloads
 * and game ends straight to the listener. The game clock is now_, moved only forward by AdvanceTo
 * until Follow hands it to a timeline. From then on, Tick reads the timeline, or the last now_
 * when there is none, and AdvanceTo does nothing.
 */
#include "shell/clock/qt_platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>

namespace mv {

QtPlatform::QtPlatform(Listener& listener) : listener_(listener) {
  elapsed_.start();
  // Milliseconds since boot, like the system tick: the value itself carries no meaning.
  base_ = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
  now_ = base_;
}

std::uint32_t QtPlatform::Wall() const {
  if (wallClock) return wallClock();
  return base_ + static_cast<std::uint32_t>(elapsed_.elapsed());
}

std::uint32_t QtPlatform::Tick() {
  if (timeline_) return timeline_->Now();
  return now_;
}

void QtPlatform::Follow(Timeline* timeline) {
  // Keeps the old timeline's last reading, so following none leaves the clock standing there.
  if (timeline_) now_ = timeline_->Now();
  timeline_ = timeline;
  fromOutside_ = true;
}

void QtPlatform::AdvanceTo(std::uint32_t t) {
  if (fromOutside_) return;
  // The signed difference survives the 2^32 wrap: with now_ 0xFFFFFFF0 and t 0x10 it is 32, so the
  // clock moves on.
  if (static_cast<std::int32_t>(t - now_) > 0) now_ = t;
}

void QtPlatform::PlaySound(Sound sound, SoundMode mode) {
  if (timeline_)
    timeline_->Play(sound, mode);
  else if (!fromOutside_)
    listener_.PlayGameSound(sound, mode);
}

void QtPlatform::SoundRequested(Sound sound, SoundMode mode) {
  listener_.GameSoundRequested(sound, mode);
}

void QtPlatform::Refresh(int x, int y, int w, int h) {
  listener_.RefreshClient(x, y, w, h);
}

void QtPlatform::MenuChanged(MenuItem item) {
  listener_.MenuStateChanged(item);
}

int QtPlatform::ColorDepth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

void QtPlatform::Unload() {
  listener_.UnloadRequested();
}

void QtPlatform::GameEnded() {
  listener_.GameHasEnded();
}

}  // namespace mv
