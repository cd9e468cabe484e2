// The command line: what runs, what is answered instead, and that the program answers the same way
// on a machine without a display.
#include "shell/start/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/usage_mistake.h"

namespace mv::test {
namespace {

// Prepends a program path as the first element, so each test lists only the arguments that follow
// the program's name.
ParsedCommandLine Parse(const QStringList& arguments) {
  return ParseCommandLine(QStringList{"/some/where/morvandelsik"} + arguments);
}

TEST(CommandLineTest, OptionsAndTheWindowSystemsOwnAreRead) {
  // Takes --scale both as "--scale=2" and as a separate value. A --play run counts as headless,
  // and platformNamed stays false because no -platform was given.
  const ParsedCommandLine play = Parse({"--play", "a.replay", "--fast", "--out", "r", "--scale=2"});
  ASSERT_TRUE(play.line);
  EXPECT_EQ(play.line->play, "a.replay");
  EXPECT_TRUE(play.line->fast);
  EXPECT_EQ(play.line->out, "r");
  EXPECT_EQ(play.line->scale, 2);
  EXPECT_TRUE(play.line->Headless());
  EXPECT_FALSE(play.line->platformNamed);

  // With no arguments a line is still returned. Its scale stays 0, below the 1-to-4 range that
  // --scale accepts, and the run is not headless.
  const ParsedCommandLine plain = Parse({});
  ASSERT_TRUE(plain.line);
  EXPECT_EQ(plain.line->scale, 0);
  EXPECT_FALSE(plain.line->Headless());

  // Left for the application object, which takes them with one dash or two.
  const ParsedCommandLine qt =
      Parse({"-platform", "offscreen", "-style", "Fusion", "--reverse", "--record", "g.replay"});
  // Streams the answer text on failure, so a rejected toolkit option shows its message in the test
  // output.
  ASSERT_TRUE(qt.line) << qt.answer.text;
  // -platform sets platformNamed, while --record, given among the toolkit's options, is still read
  // as the program's own.
  EXPECT_TRUE(qt.line->platformNamed);
  EXPECT_EQ(qt.line->record, "g.replay");
  // --screenshot on its own is enough to make a run headless.
  EXPECT_TRUE(Parse({"--screenshot", "s.png"}).line->Headless());
}

// Which options go together is app/command_line's, tested there; these are the mistakes found
// on the way through the toolkit's reading.
TEST(CommandLineTest, MistakesAreAnsweredInOneLineWithTheUsageStatus) {
  struct Case {
    QStringList arguments;
    const char* message;
  };
  // Covers both dash forms of an unknown option, a stray word, an out-of-range scale, a missing
  // value, an empty value, a value forced onto a flag with '=', and a window system that is not
  // installed.
  const Case cases[] = {
      {{"--bogus"}, "unknown option 'bogus'"},
      {{"-x"}, "unknown option 'x'"},
      {{"--play", "a.replay", "extra"}, "unexpected argument \"extra\""},
      {{"--scale", "5"}, "--scale takes a whole number from 1 to 4, not \"5\""},
      {{"--scale"}, "missing value after '--scale'"},
      {{"--play", ""}, "--play needs a value"},
      {{"--fast=yes", "--play", "a"}, "unexpected value after '--fast'"},
      {{"-platform", "nosuchplatform"},
       "-platform: no window system called \"nosuchplatform\" is installed"},
  };
  for (const Case& c : cases) {
    // Labels any failure with the arguments joined by spaces, so the failing case can be told
    // apart.
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    ExpectUsageMistake(Parse(c.arguments), c.message);
  }
}

TEST(CommandLineTest, HelpAndVersionAnswerOnTheStandardOutput) {
  // --version gives no line to run, and the unknown option beside it turns the status into the
  // usage one instead of 0.
  const ParsedCommandLine version = Parse({"--version", "--bogus"});
  ASSERT_FALSE(version.line);
  // An unknown option is a mistake even beside --version.
  EXPECT_EQ(version.answer.status, kStatusUsage);
  // -v is the short form. The text is the name and the three build-defined version parts with a
  // newline, for example "morvandelsik 1.2.3\n".
  EXPECT_EQ(Parse({"-v"}).answer.text,
            QStringLiteral("morvandelsik %1.%2.%3\n")
                .arg(MORVANDELSIK_VERSION_MAJOR)
                .arg(MORVANDELSIK_VERSION_MINOR)
                .arg(MORVANDELSIK_VERSION_PATCH)
                .toStdString());

  // Both help forms return no line and status 0, and their text opens with the usage line.
  for (const char* help : {"--help", "-h"}) {
    const ParsedCommandLine parsed = Parse({help});
    ASSERT_FALSE(parsed.line);
    EXPECT_EQ(parsed.answer.status, 0);
    const std::string& text = parsed.answer.text;
    EXPECT_TRUE(text.starts_with("Usage: morvandelsik [options]\n")) << text;
    // Spot checks a few entries: options with their placeholders, a key binding, and a line
    // beginning "64".
    for (const char* listed : {"--play <FILE>", "--scale <N>", "Ctrl+Minus", "64  the command line"})
      EXPECT_NE(text.find(listed), std::string::npos) << listed;
    EXPECT_EQ(text.find("-platform"), std::string::npos)
        << "the window system's options stay its own";
  }
}

// The program itself, with no display and no window system named.
class NoDisplayTest : public ::testing::Test {
 protected:
  QTemporaryDir folder;

  struct Run {
    int status = -1;
    QByteArray out;
    QByteArray errors;
  };

  // Starts the copied binary with every display variable removed, so no window system can be found
  // through the environment. Sound goes to SDL's dummy driver, and the XDG runtime and config
  // folders point inside the temporary folder.
  Run Start(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(display);
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("XDG_RUNTIME_DIR", folder.filePath("runtime"));
    env.insert("XDG_CONFIG_HOME", folder.filePath("config"));
    p.setProcessEnvironment(env);
    // Outputs given as relative paths, such as start.png or results, land in the temporary folder,
    // where the test checks for them.
    p.setWorkingDirectory(folder.path());
    p.start(folder.filePath("morvandelsik"), arguments);
    // Uses EXPECT rather than ASSERT so that a Run is still returned and the case's other checks
    // still report.
    EXPECT_TRUE(p.waitForFinished(60000));
    // A crash would fail here even if the exit code happened to match.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
  }

  void SetUp() override {
    ASSERT_TRUE(QFile::copy(MORVANDELSIK_BINARY, folder.filePath("morvandelsik")));
    QDir(folder.path()).mkdir("runtime");
    // Owner-only access is what the XDG rules ask of a runtime directory.
    QFile::setPermissions(folder.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner);
  }
};

TEST_F(NoDisplayTest, EveryAnswerAndEveryRunWithoutAWindowWorks) {
  struct Case {
    QStringList arguments;
    int status;
    const char* error;  // the one line on the standard error; null: none expected
  };
  // Mistakes end with the usage status and one error line. A window run, or --record, with no
  // display ends with the failed status. --screenshot and --play complete without a window, and
  // "nosuchplatform:x" is rejected despite the part after the colon.
  const Case cases[] = {
      {{"--version"}, 0, nullptr},
      {{"--bogus"}, kStatusUsage, "morvandelsik: unknown option 'bogus'"},
      {{"--scale", "9"}, kStatusUsage, "morvandelsik: --scale takes"},
      {{"stray"}, kStatusUsage, "morvandelsik: unexpected argument"},
      {{}, kStatusFailed, "morvandelsik: no display to open the window on"},
      {{"--record", "r.replay"}, kStatusFailed, "morvandelsik: no display"},
      {{"--screenshot", "start.png"}, 0, nullptr},
      {{"-platform", "nosuchplatform:x", "--screenshot", "start.png"},
       kStatusUsage,
       "morvandelsik: -platform: no window system called"},
      {{"-platform", "offscreen", "--screenshot", "other.png"}, 0, nullptr},
      {{"--play", "g.replay", "--fast", "--out", "results"}, 0, nullptr},
  };
  // Written before any run, because the --play case reads it. It starts a game at 0 ms, asks for
  // well.png at 500 ms and ends at 600 ms, so with --out results the picture is expected at
  // results/well.png.
  QFile replay(folder.filePath("g.replay"));
  ASSERT_TRUE(replay.open(QIODevice::WriteOnly));
  replay.write("morvandelsik-replay 1\n@0 menu STARTG\n@500 shot well.png\n@600 end\n");
  replay.close();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Run run = Start(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.errors.toStdString();
    // Only cases with an expected error get their standard error and output checked. The error
    // must be exactly one line, with nothing on the standard output.
    if (c.error) {
      EXPECT_TRUE(run.errors.startsWith(c.error)) << run.errors.toStdString();
      EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
      EXPECT_TRUE(run.out.isEmpty());
    }
  }
  EXPECT_TRUE(QFile::exists(folder.filePath("start.png")));
  EXPECT_TRUE(QFile::exists(folder.filePath("results/well.png")));
  // The --record run failed for want of a display before it created its file.
  EXPECT_FALSE(QFile::exists(folder.filePath("r.replay")));
  EXPECT_FALSE(QFile::exists(folder.filePath("Morvandelsik.ini")))
      << "neither a mistake nor a missing display touches the settings";
}

}  // namespace
}  // namespace mv::test
