#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("A puzzle game of coloured blocks."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(kScreenshot);
  parser.addOption(kPlay);
  parser.addOption(kFast);
  parser.addOption(kOut);
  parser.addOption(kRecord);
}

}  // namespace

void AnswerHelp(int argc, char* argv[]) {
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
}

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  Describe(parser);
  parser.process(arguments);
  CommandLine line;
  line.screenshot = parser.value(kScreenshot);
  line.play = parser.value(kPlay);
  line.fast = parser.isSet(kFast);
  line.out = parser.value(kOut);
  line.record = parser.value(kRecord);
  return line;
}

}  // namespace mv
