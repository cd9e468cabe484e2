#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace mv {

namespace {

const QCommandLineOption kScreenshot(
    QStringLiteral("screenshot"),
    QStringLiteral("Save the window's picture after start-up as a PNG file and exit."),
    QStringLiteral("FILE"));

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("A puzzle game of coloured blocks."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOption(kScreenshot);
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
  return line;
}

}  // namespace mv
