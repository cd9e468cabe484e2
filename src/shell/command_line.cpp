/*
 * Builds one list of options and reads the command line with it in two passes. AnswerHelp runs
 * before the application object exists, with a short-lived QCoreApplication of its own. It answers
 * --help and --version, refuses a wrong --scale and then ends the program. ParseCommandLine reads
 * what is left after the window system took its own arguments and fills a CommandLine. Each pass
 * calls Describe on its own parser, so both know the same options.
 */
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/pixel_scale.h"

namespace mv {

namespace {

const QCommandLineOption kScreenshot(
    QStringLiteral("screenshot"),
    QStringLiteral("Save the window's picture after start-up as a PNG file and exit."),
    QStringLiteral("FILE"));
const QCommandLineOption kPlay(QStringLiteral("play"),
                               QStringLiteral("Play a replay file back and exit."),
                               QStringLiteral("FILE"));
const QCommandLineOption kFast(
    QStringLiteral("fast"),
    QStringLiteral("With --play: run on a virtual clock as fast as possible, without a window."));
const QCommandLineOption kOut(QStringLiteral("out"),
                              QStringLiteral("With --play: the folder for pictures and dumps."),
                              QStringLiteral("DIR"), QStringLiteral("."));
const QCommandLineOption kRecord(
    QStringLiteral("record"),
    QStringLiteral("Play a normal game and write it to a replay file when the window closes."),
    QStringLiteral("FILE"));

const QCommandLineOption kScale(
    QStringLiteral("scale"),
    QStringLiteral("Enlarge the window N times (1 to 4), for screens with small pixels; "
                   "remembered for the next start."),
    QStringLiteral("N"));

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("A puzzle game of coloured blocks."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(kScreenshot);
  parser.addOption(kPlay);
  parser.addOption(kFast);
  parser.addOption(kOut);
  parser.addOption(kRecord);
  parser.addOption(kScale);
}

// The scale on the command line, 0 when none; nothing when its value is wrong.
std::optional<int> ScaleOption(const QCommandLineParser& parser) {
  // A missing --scale gives 0, "none given", which still counts as valid; only a value
  // ScaleFromText rejects gives an empty result.
  if (!parser.isSet(kScale)) return 0;
  return ScaleFromText(parser.value(kScale).toStdString());
}

// An empty name is a slip, never a request for the default: `--play ""` must not start a game.
void RefuseEmptyNames(const QCommandLineParser& parser) {
  // --fast is left out because it takes no value; --scale has its own check in ScaleOption.
  for (const QCommandLineOption* option : {&kScreenshot, &kPlay, &kOut, &kRecord}) {
    if (!parser.isSet(*option) || !parser.value(*option).isEmpty()) continue;
    // The first name of each option is its long one, so `--play ""` prints "--play needs a name".
    std::fprintf(stderr, "morvandelsik: --%s needs a name\n", qPrintable(option->names().first()));
    std::exit(2);
  }
}

}  // namespace

void AnswerHelp(int argc, char* argv[]) {
  // This object is destroyed on return, so the real application object can be made afterwards.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("morvandelsik"));
  QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                              .arg(MORVANDELSIK_VERSION_MAJOR)
                                              .arg(MORVANDELSIK_VERSION_MINOR)
                                              .arg(MORVANDELSIK_VERSION_PATCH));
  QCommandLineParser parser;
  Describe(parser);
  // The window system's own options are not known here; they are checked later.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
    parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  // The test is on whether the optional holds a value, not on the number, so the 0 of an absent
  // --scale passes.
  if (!ScaleOption(parser)) {
    std::fprintf(stderr, "morvandelsik: --scale takes a whole number from %d to %d, not \"%s\"\n",
                 kMinScale, kMaxScale, qPrintable(parser.value(kScale)));
    std::exit(2);
  }
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  // process ends the program itself on an unknown option or a missing value, and answers --help
  // and --version again.
  parser.process(arguments);
  RefuseEmptyNames(parser);
  CommandLine line;
  line.screenshot = parser.value(kScreenshot);
  line.play = parser.value(kPlay);
  line.fast = parser.isSet(kFast);
  line.out = parser.value(kOut);
  line.record = parser.value(kRecord);
  // A wrong scale falls back to 0, "none given".
  line.scale = ScaleOption(parser).value_or(0);
  return line;
}

}  // namespace mv
