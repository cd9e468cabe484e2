// What the program could not load or save leaves a line in the files log, which stays silent
// about sounds and pictures unless asked; the player's window shows nothing of it.
#include <QDir>
#include <QLoggingCategory>
#include <QStringList>
#include <functional>

#include "shell/sound/sound_player.h"
#include "shell/files/sprite_loader.h"
#include "window_fixture.h"

namespace mv::test {
namespace {

// Collects the lines of the files log while it lives; with `asked`, as QT_LOGGING_RULES would
// ask for them.
class FilesLog {
 public:
  explicit FilesLog(bool asked) {
    if (asked) QLoggingCategory::setFilterRules(QStringLiteral("morvandelsik.files.info=true"));
    current_ = this;
    previous_ = qInstallMessageHandler(Collect);
  }
  ~FilesLog() {
    qInstallMessageHandler(previous_);
    current_ = nullptr;
    QLoggingCategory::setFilterRules(QString());
  }
  FilesLog(const FilesLog&) = delete;
  FilesLog& operator=(const FilesLog&) = delete;

  QString Text() const { return lines_.join('\n'); }

 private:
  static void Collect(QtMsgType, const QMessageLogContext& context, const QString& text) {
    if (current_ && context.category && QByteArray(context.category) == "morvandelsik.files")
      current_->lines_.append(text);
  }
  static inline FilesLog* current_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  QStringList lines_;
};

class FilesLogTest : public WindowTest {
 protected:
  QString Make(const QString& name, const QByteArray& bytes = {}) {
    const QString path = appDir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    WriteAll(path, bytes);
    return path;
  }
  static void LoadSounds(const QString& folder) {
    SoundPlayer player;
    player.Load({folder.toStdString()});
    player.DecodeAll();
  }
};

TEST_F(FilesLogTest, WhatCannotBeLoadedIsLoggedOnlyWhenAskedFor) {
  Make("WAVE/CLICK.WAV", "RIFF this is no wave file at all");
  const QString damaged = Make("damaged.png", "\x89PNG\r\n\x1a\n but nothing after");
  const struct {
    const char* what;
    std::function<void()> load;
    const char* logged;
  } cases[] = {
      {"missing sound file", [&] { LoadSounds(appDir.path()); }, "no sound file GAMEOVER.WAV"},
      {"damaged sound file", [&] { LoadSounds(appDir.path()); }, "CLICK.WAV cannot be decoded"},
      {"no sound folder", [&] { LoadSounds(appDir.filePath("nowhere")); }, "no sound folder"},
      {"damaged picture", [&] { ReadPicture(damaged); }, "damaged.png cannot be read"},
      {"missing picture", [] { ReadPicture(":/sprites/sprite_99.png"); }, "sprite_99.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      const FilesLog silent(false);
      c.load();
      EXPECT_EQ(silent.Text(), QString());
    }
    const FilesLog asked(true);
    c.load();
    EXPECT_TRUE(asked.Text().contains(c.logged)) << asked.Text().toStdString();
  }
}

// The artwork that ships is whole: loading it logs nothing even when asked.
TEST_F(FilesLogTest, ShippedArtworkLoadsWithoutALine) {
  const FilesLog asked(true);
  Open();
  EXPECT_EQ(asked.Text(), QString());
}

// A settings save that fails says so, asked or not.
TEST_F(FilesLogTest, FailedSettingsSaveIsLogged) {
  QDir().mkdir(AppIni());  // a folder where the file belongs
  const FilesLog log(false);
  Open();
  window->close();
  EXPECT_FALSE(window->SettingsSaved());
  EXPECT_TRUE(log.Text().contains("cannot save the settings")) << log.Text().toStdString();
}

}  // namespace
}  // namespace mv::test
