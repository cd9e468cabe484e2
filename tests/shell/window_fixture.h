// A main window on folders of its own and on a virtual clock, with every sound it asks for logged.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "shell/window/main_window.h"
#include "support/fake_platform.h"

namespace mv::test {

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(data);
}

class WindowTest : public ::testing::Test {
 protected:
  // The test's own clock, and every sound the window would play, none of them heard.
  class VirtualTime : public Timeline {
   public:
    std::uint32_t Now() override { return now; }
    void Play(Sound sound, SoundMode mode) override { played.push_back({now, sound, mode}); }
    std::uint32_t now = 100000;
    std::vector<SoundCall> played;
  };

  QTemporaryDir appDir;
  QTemporaryDir configDir;
  VirtualTime time;  // outlives the window that follows it
  std::unique_ptr<MainWindow> window;
  std::uint32_t& now = time.now;
  std::vector<SoundCall>& played = time.played;

  QString AppIni() const { return appDir.filePath("Morvandelsik.ini"); }
  QString ConfigIni() const { return configDir.filePath("Morvandelsik.ini"); }

  ShellOptions Options() const {
    ShellOptions o;
    o.appDir = appDir.path();
    o.configDir = configDir.path();
    return o;
  }

  // Form1's Load, on the given options; the window is shown offscreen, with fixture sprites.
  void Open(const ShellOptions& options) {
    window = std::make_unique<MainWindow>(options);
    window->session().Follow(&time);
    LoadFixtureSprites(window->game());
    window->game().Load();
    window->show();
  }
  void Open() { Open(Options()); }

  Game& game() { return window->game(); }

  // Runs everything that falls due on the virtual clock up to now + ms, as the driver would.
  void Advance(std::uint32_t ms) {
    const std::uint32_t end = now + ms;
    for (int guard = 0; guard < 1000000; ++guard) {
      const auto due = game().DueIn();
      if (!due || *due > end - now) break;
      now += *due;
      window->session().Poke();
    }
    now = end;
  }

  // A point of the client area, from a panel's own pixels.
  QPoint At(int panel, int x, int y = 5) {
    const Surface& s = game().Picture3[panel];
    return {s.Left + x, s.Top + y};
  }
  void Press(int panel, int x) {
    QTest::mousePress(&window->view(), Qt::LeftButton, {}, At(panel, x));
  }
  void Release(int panel, int x) {
    QTest::mouseRelease(&window->view(), Qt::LeftButton, {}, At(panel, x));
  }
  void Click(int panel, int x) {
    Press(panel, x);
    Release(panel, x);
  }
  int Played(Sound sound, SoundMode mode) const {
    int n = 0;
    for (const SoundCall& c : played) n += c.sound == sound && c.mode == mode;
    return n;
  }
};

}  // namespace mv::test
