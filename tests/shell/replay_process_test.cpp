// The program playing replay files: its exit status, its messages, and the files it touches.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "shell/start/command_line.h"
#include "shell/window_fixture.h"
#include "support/patience.h"

namespace mv::test {
namespace {

struct Outcome {
  int status = -1;
  QString errors;
};

class ReplayProcessTest : public ::testing::Test {
 protected:
  // A copy of the program in a folder of its own, so the settings file it writes stays there.
  QTemporaryDir programDir;
  QTemporaryDir workDir;

  void SetUp() override {
    ASSERT_TRUE(QFile::copy(MORVANDELSIK_BINARY, Program()));
    QFile::setPermissions(Program(), QFile::permissions(MORVANDELSIK_BINARY));
    const QDir waves(MORVANDELSIK_ASSETS_DIR "/WAVE");
    QDir(programDir.path()).mkdir("WAVE");
    for (const QString& name : waves.entryList(QDir::Files))
      QFile::copy(waves.filePath(name), programDir.filePath("WAVE/" + name));
  }

  QString Program() const { return programDir.filePath("morvandelsik"); }

  void Write(const QString& name, const QByteArray& text) {
    QFile f(workDir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  Outcome Play(const QStringList& arguments) { return Run(QStringList{"--play"} + arguments); }

  // The program with a full disk: no file it writes may grow at all. The signal such a write
  // raises is left as it comes, to end the program unless it takes care.
  Outcome PlayOnAFullDisk(const QStringList& arguments) {
    return Run(
        QStringList{"-c", "ulimit -f 0; exec \"$0\" \"$@\"", Program(), "--play"} + arguments,
        "bash");
  }

  Outcome Run(const QStringList& arguments, const QString& command = {}, QString folder = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", workDir.filePath("home"));
    env.insert("XDG_CONFIG_HOME", workDir.filePath("home/.config"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder.isEmpty() ? workDir.path() : folder);
    p.start(command.isEmpty() ? Program() : command, arguments);
    EXPECT_TRUE(p.waitForFinished(kPatienceMs));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
  }

  // Every file under a folder, by its path relative to it.
  static std::set<std::string> Files(const QString& dir) {
    std::set<std::string> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(QDir(dir).relativeFilePath(it.next()).toStdString());
    return files;
  }
};

const QByteArray kGame = R"(morvandelsik-replay 1
seed 7
@0 menu STARTG
@200 down Space
@250 up Space
@3000 shot well.png
@3000 dump state.json
@3100 end
)";

// A friend's game: a red block completes a row of four and scores.
const QByteArray kFriendsGame = R"(morvandelsik-replay 1
seed 1
well 2 RRR....
well 1 BGYG...
queue 0
@0 menu STARTG
@100 down Space
@150 up Space
@6000 end
)";

TEST_F(ReplayProcessTest, FastPlaybackWritesItsPicturesAndDumpsAndTheSettingsIntoItsFolder) {
  Write("game.replay", kGame);
  const std::set<std::string> program = Files(programDir.path());
  const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_EQ(Files(workDir.path()),
            (std::set<std::string>{"game.replay", "results/Morvandelsik.ini", "results/state.json",
                                   "results/well.png"}));
  EXPECT_EQ(Files(programDir.path()), program) << "the player's settings file is not written";
}

// Watching a friend's game, even from the program's own folder where the player's settings lie,
// leaves them alone: the replay's settings go where --out says, and nowhere without it.
TEST_F(ReplayProcessTest, WatchingAFriendsGameLeavesThePlayersSettingsAlone) {
  const QByteArray own = "[STATUS]\nSE=1\n[RECORD]\nHISCORE=4321\n";
  const QString ini = programDir.filePath("Morvandelsik.ini");
  WriteAll(ini, own);
  Write("friend.replay", QByteArray(kFriendsGame)
                             .replace("replay 1", "replay 2")
                             .replace("seed 1", "seed 1\nsound off\nbest 7"));
  QFile::copy(workDir.filePath("friend.replay"), programDir.filePath("friend.replay"));
  const struct {
    QStringList how;
    QString folder;
  } runs[] = {
      {{"--fast", "--out", "results"}, workDir.path()},
      {{}, workDir.path()},
      {{"--fast"}, programDir.path()},
      {{}, programDir.path()},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE((r.folder + ": " + r.how.join(' ')).toStdString());
    const std::set<std::string> before = Files(r.folder);
    const Outcome run = Run(QStringList{"--play", "friend.replay"} + r.how, {}, r.folder);
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(ReadAll(ini), own);
    if (!r.how.contains("--out")) {
      EXPECT_EQ(Files(r.folder), before) << "nothing is written";
    }
  }
  // What the end of the file would have written is there to be checked.
  const QByteArray written = ReadAll(workDir.filePath("results/Morvandelsik.ini"));
  EXPECT_TRUE(written.contains("SE=0")) << written.toStdString();
  EXPECT_FALSE(written.contains("HISCORE=7")) << written.toStdString();
}

// Without --out a replay writes nothing, so one that asks for a picture or a dump is refused
// before it plays, naming the line; so is an --out folder that holds the player's own settings.
TEST_F(ReplayProcessTest, OutputsWithoutTheirPlaceAreRefusedBeforePlaying) {
  Write("short.replay", "morvandelsik-replay 1\n@0 menu STARTG\n@300 dump now.json\n");
  WriteAll(programDir.filePath("Morvandelsik.ini"), "[RECORD]\nHISCORE=4321\n");
  const struct {
    QStringList how;
    const char* message;
  } cases[] = {
      {{}, "short.replay:3: the replay writes now.json: name a folder for it with --out DIR"},
      {{"--fast"}, "short.replay:3: the replay writes now.json"},
      {{"--fast", "--out", programDir.path()}, "holds your own settings file"},
      {{"--fast", "--out", programDir.path() + "/."}, "holds your own settings file"},
  };
  for (const auto& c : cases) {
    const Outcome run = Play(QStringList{"short.replay"} + c.how);
    EXPECT_EQ(run.status, kStatusUsage) << c.message;
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
  }
  EXPECT_EQ(Files(workDir.path()), std::set<std::string>{"short.replay"});
  EXPECT_EQ(ReadAll(programDir.filePath("Morvandelsik.ini")), "[RECORD]\nHISCORE=4321\n");
}

TEST_F(ReplayProcessTest, RealTimePlaybackWritesIntoItsFolder) {
  Write("short.replay", "morvandelsik-replay 1\n@0 menu STARTG\n@300 dump now.json\n");
  const Outcome run = Play({"short.replay", "--out", "results"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  QFile dump(workDir.filePath("results/now.json"));
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  EXPECT_TRUE(dump.readAll().contains("\"tick\":1300,"));
  EXPECT_EQ(Files(programDir.path()).count("Morvandelsik.ini"), 0u)
      << "without an end the settings stay untouched";
}

TEST_F(ReplayProcessTest, FilesThatCannotBePlayedEndWithStatusTwoNamingTheLine) {
  struct Case {
    QByteArray text;
    const char* message;
  };
  const Case cases[] = {
      {"morvandelsik-replay 1\n@0 menu STARTG\n@500 jump\n", "bad.replay:3: unknown event"},
      {"morvandelsik-replay 1\nwell 1 RRQ....\n", "bad.replay:2: bad cell letter"},
      {"morvandelsik-replay 1\nwell 3 R......\nwell 1 R......\n", "bad.replay:2: broken stack"},
      {"morvandelsik-replay 1\n@10 menu STARTG\n@5 menu STOPG\n", "bad.replay:3: time goes"},
  };
  for (const Case& c : cases) {
    Write("bad.replay", c.text);
    const Outcome run = Play({"bad.replay", "--fast", "--out", "results"});
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
  }
  const Outcome missing = Play({"missing.replay", "--fast"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.errors.contains("missing.replay")) << missing.errors.toStdString();
  EXPECT_EQ(Files(workDir.path()), std::set<std::string>{"bad.replay"})
      << "nothing else is written";
}

// Nothing but a regular file is read as a replay: a FIFO would hold the start for ever and a
// device would be read until memory runs out. An empty name is a mistake on the command line.
TEST_F(ReplayProcessTest, WhatIsNoFileIsRefusedAtOnceWithStatusTwo) {
  ASSERT_EQ(mkfifo(QFile::encodeName(workDir.filePath("fifo.replay")), 0600), 0);
  QDir(workDir.path()).mkdir("folder.replay");
  for (const QString& path :
       {QString("fifo.replay"), QString("/dev/zero"), QString("folder.replay"), QString()}) {
    const Outcome run = Play({path, "--fast"});
    EXPECT_EQ(run.status, path.isEmpty() ? kStatusUsage : kStatusBadReplay) << path.toStdString();
    EXPECT_FALSE(run.errors.isEmpty()) << path.toStdString();
  }
}

// A picture or dump never goes through a link, into a FIFO or over a folder, and a file that
// cannot be written leaves the old one whole: each ends the playback with status 1, as does an
// output folder that cannot be made.
TEST_F(ReplayProcessTest, OutputsThatCannotBeWrittenSafelyEndWithStatusOne) {
  Write("game.replay", kGame);
  Write("victim", "mine");
  const struct {
    const char* what;
    std::function<void()> make;
    const char* named;
  } cases[] = {
      {"link",
       [&] { QFile::link(workDir.filePath("victim"), workDir.filePath("results/state.json")); },
       "state.json"},
      {"FIFO", [&] { mkfifo(QFile::encodeName(workDir.filePath("results/state.json")), 0600); },
       "state.json"},
      {"folder", [&] { QDir(workDir.path()).mkpath("results/state.json"); }, "state.json"},
      {"output folder that is a file",
       [&] {
         QDir(workDir.filePath("results")).removeRecursively();
         Write("results", "a file");
       },
       "results"},
      {"settings link",
       [&] {
         QFile::link(workDir.filePath("victim"), workDir.filePath("results/Morvandelsik.ini"));
       },
       "Morvandelsik.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(workDir.filePath("results"));
    QDir(workDir.filePath("results")).removeRecursively();
    QDir(workDir.path()).mkdir("results");
    c.make();
    const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.errors.contains(c.named)) << run.errors.toStdString();
  }
  EXPECT_EQ(ReadAll(workDir.filePath("victim")), "mine");
}

TEST_F(ReplayProcessTest, FullDiskLeavesTheOldFilesWholeAndEndsWithStatusOne) {
  Write("game.replay", kGame);
  Write("state.json", "old dump");
  WriteAll(programDir.filePath("Morvandelsik.ini"), "[RECORD]\nHISCORE=4321\n");
  const Outcome run = PlayOnAFullDisk({"game.replay", "--fast", "--out", "."});
  EXPECT_EQ(run.status, 1) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("state.json")) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("settings")) << run.errors.toStdString();
  EXPECT_EQ(ReadAll(workDir.filePath("state.json")), "old dump");
  EXPECT_EQ(ReadAll(programDir.filePath("Morvandelsik.ini")), "[RECORD]\nHISCORE=4321\n");
  EXPECT_EQ(QDir(workDir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"game.replay", "state.json"}))
      << "no temporary is left behind";
}

// Names that are not valid UTF-8, for the program's folder and for the replay: the settings
// beside the program are read, its sounds found and the file played.
TEST_F(ReplayProcessTest, NamesThatAreNoUtf8StillNameTheirFiles) {
  const std::filesystem::path folder = workDir.filePath("prog-").toStdString() + "\xff";
  std::filesystem::copy(programDir.path().toStdString(), folder,
                        std::filesystem::copy_options::recursive);
  std::ofstream(folder / "Morvandelsik.ini") << "[RECORD]\nHISCORE=4321\n";
  std::ofstream(workDir.filePath("r-").toStdString() + "\xfe.replay") << kFriendsGame.constData();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("SDL_AUDIODRIVER", "dummy");
  env.insert("QT_LOGGING_RULES", "morvandelsik.files.info=true");
  env.insert("XDG_CONFIG_HOME", workDir.filePath("home/.config"));
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(workDir.path());
  p.start("bash", {"-c",
                   "exec \"$(printf 'prog-\\377')/morvandelsik\" --play \"$(printf "
                   "'r-\\376.replay')\" --fast --out results"});
  ASSERT_TRUE(p.waitForFinished(kPatienceMs));
  const QString errors = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << errors.toStdString();
  EXPECT_FALSE(errors.contains("the game is silent")) << errors.toStdString();
  EXPECT_TRUE(ReadAll(workDir.filePath("results/Morvandelsik.ini")).contains("HISCORE=4321"));
  EXPECT_FALSE(QFile::exists(workDir.filePath("home/.config"))) << "nothing under ~/.config";
}

// The same as the value of an option (--play=FILE), and an output folder yet to be made inside a
// folder of such a name: the replay is found and the output lands in the folder named.
TEST_F(ReplayProcessTest, NamesThatAreNoUtf8InOptionsAndNewFolders) {
  const std::string folder = workDir.filePath("w-").toStdString() + "\xfd";
  std::filesystem::create_directory(folder);
  std::ofstream(folder + "/r.replay") << kFriendsGame.constData();
  const QString script = QString::fromStdString(
      "w=$(printf 'w-\\375'); exec \"$0\" --play=\"$w/r.replay\" --fast --out \"$w/new/results\"");
  const Outcome run = Run({"-c", script, Program()}, "bash");
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/new/results/Morvandelsik.ini"));
}

// A new output whose own name is not valid UTF-8 could only be made under another name: the
// command line is refused and nothing is made.
TEST_F(ReplayProcessTest, NewOutputsNamedInNoUtf8AreRefused) {
  Write("game.replay", kGame);
  for (const char* output : {"--screenshot \"$(printf 'n-\\374').png\"",
                             "--play game.replay --fast --out \"$(printf 'n-\\374')\"",
                             "--record=\"$(printf 'n-\\374').replay\""}) {
    const Outcome run =
        Run({"-c", QStringLiteral("exec \"$0\" %1").arg(output), Program()}, "bash");
    EXPECT_EQ(run.status, 64) << output;
    EXPECT_TRUE(run.errors.contains("UTF-8")) << run.errors.toStdString();
    EXPECT_EQ(
        QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"game.replay"})
        << output;
  }
}

// A FIFO as the settings file neither holds the start nor is replaced: playback reads the
// defaults and writes its settings into its output folder.
TEST_F(ReplayProcessTest, SettingsFileThatIsAFifoHoldsNothingUp) {
  Write("game.replay", kGame);
  const QString ini = programDir.filePath("Morvandelsik.ini");
  ASSERT_EQ(mkfifo(QFile::encodeName(ini), 0600), 0);
  QDir(workDir.path()).mkdir("results");
  const Outcome run = Play({"game.replay", "--fast", "--out", "results"});
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  EXPECT_FALSE(QFileInfo(ini).isFile());
  EXPECT_TRUE(QFileInfo(workDir.filePath("results/Morvandelsik.ini")).isFile());
}

TEST_F(ReplayProcessTest, ScreenshotIntoWhatIsNoFileFailsWithAMessage) {
  ASSERT_EQ(mkfifo(QFile::encodeName(workDir.filePath("shot.png")), 0600), 0);
  const Outcome run = Run({"--screenshot", "shot.png"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.errors.contains("shot.png")) << run.errors.toStdString();
}

// No output the player names may be their own settings file or its lock, whatever name leads to
// it: the command line is refused before anything is drawn or played, and the file stays whole.
TEST_F(ReplayProcessTest, OutputsThatAreThePlayersSettingsAreRefused) {
  Write("game.replay", kGame);
  const QByteArray settings = "[RECORD]\nHISCORE=15500\n";
  struct Case {
    const char* name;
    bool linked;  // the settings beside the program are a link to keep/Morvandelsik.ini
    QStringList arguments;
    bool inProgramFolder;  // where it runs: the program's folder, or else the work folder
  };
  const QString sameFolder = "../" + QDir(programDir.path()).dirName() + "/Morvandelsik.ini";
  const Case cases[] = {
      {"a replay's folder holding the file a link leads to", true,
       {"--play", "game.replay", "--fast", "--out", "keep"}, false},
      {"a picture over the settings", false, {"--screenshot", "Morvandelsik.ini"}, true},
      {"a recording over the settings", false, {"--record", "Morvandelsik.ini"}, true},
      {"a recording over the lock", false, {"--record", ".Morvandelsik.ini.lock"}, true},
      {"a picture over the file a link leads to", true,
       {"--screenshot", "keep/Morvandelsik.ini"}, false},
      {"a recording by another name", false, {"--record", sameFolder}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString kept = workDir.filePath("keep/Morvandelsik.ini");
    const QString own = programDir.filePath("Morvandelsik.ini");
    QDir(workDir.path()).mkpath("keep");
    QFile::remove(own);
    QFile::remove(kept);
    WriteAll(c.linked ? kept : own, settings);
    if (c.linked) {
      ASSERT_TRUE(QFile::link(kept, own));
    }
    const QString lock = programDir.filePath(".Morvandelsik.ini.lock");
    WriteAll(lock, "");
    const Outcome run =
        Run(c.arguments, {}, c.inProgramFolder ? programDir.path() : workDir.path());
    EXPECT_EQ(run.status, 64) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("settings file")) << run.errors.toStdString();
    EXPECT_EQ(ReadAll(c.linked ? kept : own), settings);
    EXPECT_EQ(ReadAll(lock), "");
  }
}

// A recording that could not be written is refused before the game, not lost after it; the
// message names the file as the player wrote it.
TEST_F(ReplayProcessTest, RecordingWhereItCannotBeWrittenIsRefusedBeforeTheGame) {
  const std::string folder = workDir.filePath("rec-").toStdString() + "\xff.replay";
  std::filesystem::create_directory(folder);
  struct Case {
    QString place;
    const char* named;
  };
  const Case cases[] = {
      {"/no/such/folder/x.replay", "/no/such/folder/x.replay"},
      {"/dev/full", "/dev/full"},
      {"\"$(printf 'rec-\\377.replay')\"", "rec-\xEF\xBF\xBD.replay"},
  };
  for (const Case& c : cases) {
    const Outcome run =
        Run({"-c", QStringLiteral("exec \"$0\" --record %1").arg(c.place), Program()}, "bash");
    EXPECT_EQ(run.status, 1) << c.named;
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.named))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("/proc/")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(programDir.filePath("Morvandelsik.ini"))) << "no game was played";
  }
}

// A picture over a file that exists under a name that is no valid UTF-8 replaces that file.
TEST_F(ReplayProcessTest, PictureOverAFileNamedInNoUtf8ReplacesIt) {
  const std::string old = workDir.filePath("old-").toStdString() + "\xff.png";
  std::ofstream(old) << "old";
  const Outcome run = Run(
      {"-c", "exec \"$0\" --screenshot \"$(printf 'old-\\377.png')\"", Program()}, "bash");
  EXPECT_EQ(run.status, 0) << run.errors.toStdString();
  std::ifstream written(old, std::ios::binary);
  std::string head(8, '\0');
  written.read(head.data(), 8);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

// A replay's pictures are the recording's: the viewer's symbols on the colours count for nothing,
// and a file that records them shows them.
TEST_F(ReplayProcessTest, PicturesFollowTheSymbolsTheFileRecords) {
  const QString original = MORVANDELSIK_REPLAYS_DIR "/chain_of_two.replay";
  QByteArray withSymbols = ReadAll(original);
  withSymbols.replace("morvandelsik-replay 1\n", "morvandelsik-replay 2\nsymbols on\n");
  Write("symbols.replay", withSymbols);
  const auto picture = [&](const QString& replay, const QString& out) {
    const Outcome run = Play({replay, "--fast", "--out", out});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    return ReadAll(workDir.filePath(out + "/end.png"));
  };
  const QByteArray plain = picture(original, "plain");
  WriteAll(programDir.filePath("Morvandelsik.ini"), "[OPTIONS]\nSYMBOLS=1\n");
  EXPECT_EQ(picture(original, "viewer"), plain);
  const QByteArray shown = picture("symbols.replay", "recorded");
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_NE(shown, plain);
}

// Without the sound library the game is silent, says so, and keeps every timing: a file ends in
// the same state as with it.
TEST_F(ReplayProcessTest, WithoutTheSoundLibraryEveryTimingStays) {
  QDir(workDir.path()).mkdir("nolib");
  WriteAll(workDir.filePath("nolib/libSDL2-2.0.so.0"), "");
  for (const char* name : {"full_top_row", "throw_into_full_column"}) {
    SCOPED_TRACE(name);
    const QString replay = QStringLiteral(MORVANDELSIK_REPLAYS_DIR "/%1.replay").arg(name);
    const Outcome with = Play({replay, "--fast", "--out", "with"});
    ASSERT_EQ(with.status, 0) << with.errors.toStdString();
    const Outcome without =
        Run({"-c", "LD_LIBRARY_PATH=\"$PWD/nolib\" exec \"$0\" \"$@\"", Program(), "--play",
             replay, "--fast", "--out", "without"},
            "bash");
    ASSERT_EQ(without.status, 0) << without.errors.toStdString();
    EXPECT_EQ(without.errors.count("silent"), 1) << without.errors.toStdString();
    EXPECT_FALSE(with.errors.contains("silent")) << with.errors.toStdString();
    for (const QString& dump : QDir(workDir.filePath("with")).entryList({"*.json"}))
      EXPECT_EQ(ReadAll(workDir.filePath("without/" + dump)),
                ReadAll(workDir.filePath("with/" + dump)))
          << dump.toStdString();
  }
}

}  // namespace
}  // namespace mv::test
