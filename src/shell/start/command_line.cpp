#include "shell/start/command_line.h"

#include <unistd.h>

#include <QCommandLineParser>
#include <QFile>
#include <cstdio>
#include <optional>

#include "shell/files/reachable_path.h"
#include "shell/side_windows/help_text.h"
#include "shell/language/translations.h"
#include "shell/start/window_system.h"

namespace mv {

namespace {

// What the command line prints is read in the desktop's language.
QString Said(const char* text) {
  return Translated("CommandLine", text);
}

// The program's options, described once a translation can be loaded; they are read back by name.
QList<QCommandLineOption> ProgramOptions() {
  return {
      {QStringLiteral("screenshot"),
       Said(QT_TRANSLATE_NOOP("CommandLine",
                              "Save the window's picture after start-up as a PNG file and exit.")),
       QStringLiteral("FILE")},
      {QStringLiteral("play"),
       Said(QT_TRANSLATE_NOOP("CommandLine", "Play a replay file back and exit.")),
       QStringLiteral("FILE")},
      {QStringLiteral("fast"),
       Said(QT_TRANSLATE_NOOP(
           "CommandLine",
           "With --play: run on a virtual clock as fast as possible, without a window."))},
      {QStringLiteral("out"),
       Said(QT_TRANSLATE_NOOP(
           "CommandLine",
           "With --play: the folder for the pictures, dumps and settings file the replay writes; "
           "without it a replay writes nothing, and one that asks for pictures or dumps is "
           "refused.")),
       QStringLiteral("DIR")},
      {QStringLiteral("record"),
       Said(QT_TRANSLATE_NOOP(
           "CommandLine",
           "Play a normal game and write it to a replay file when the window closes.")),
       QStringLiteral("FILE")},
      {QStringLiteral("scale"),
       Said(QT_TRANSLATE_NOOP("CommandLine",
                              "Enlarge the window N times (1 to 4, at most what the screen "
                              "holds), for screens with small pixels; remembered for the next "
                              "start.")),
       QStringLiteral("N")},
  };
}

const char* const kStatuses = QT_TRANSLATE_NOOP("CommandLine",
                                                "\nExit status:\n"
                                                "  0   done\n"
                                                "  %1   a file could not be written, or there is "
                                                "no display for the window\n"
                                                "  %2   a replay file cannot be read or parsed\n"
                                                "  %3  the command line is wrong\n");

// The window system's own options, taken by the application object once the command line is
// known to be right.
QList<QCommandLineOption> WindowSystemOptions() {
  QList<QCommandLineOption> options;
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet"})
    options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("x")));
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
    options.append(QCommandLineOption(QString::fromLatin1(name)));
  for (QCommandLineOption& o : options) o.setFlags(QCommandLineOption::HiddenFromHelp);
  return options;
}

void Describe(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      Said(QT_TRANSLATE_NOOP("CommandLine", "A puzzle game of coloured blocks.\n\nKeys:\n")) +
      KeyList().chopped(1));
  // -platform and its kin are written with one dash.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions(ProgramOptions());
  parser.addOptions(WindowSystemOptions());
}

QString Version() {
  return QStringLiteral("%1.%2.%3")
      .arg(MORVANDELSIK_VERSION_MAJOR)
      .arg(MORVANDELSIK_VERSION_MINOR)
      .arg(MORVANDELSIK_VERSION_PATCH);
}

ParsedCommandLine Answer(int status, const QString& text) {
  return {std::nullopt, {status, text.toStdString()}};
}

// The layer's texts in the desktop's language.
std::string SaidByTheLayer(const char* text) {
  return Said(text).toStdString();
}

QString HelpText(const QCommandLineParser& parser) {
  QString text = parser.helpText();
  // The usage line names the program as a player types it, wherever it was started from.
  const qsizetype end = text.indexOf('\n');
  text.replace(0, end, Said(QT_TRANSLATE_NOOP("CommandLine", "Usage: morvandelsik [options]")));
  return text + Said(kStatuses).arg(kStatusFailed).arg(kStatusBadReplay).arg(kStatusUsage);
}

// An option's value when it was given.
std::optional<std::string> ValueOf(const QCommandLineParser& parser, const char* name) {
  const QString option = QString::fromLatin1(name);
  if (!parser.isSet(option)) return std::nullopt;
  return parser.value(option).toStdString();
}

// The options as Qt read them, for the layer that knows what they mean.
CommandLineOptions OptionsOf(const QCommandLineParser& parser) {
  CommandLineOptions options;
  for (const QString& argument : parser.positionalArguments())
    options.arguments.push_back(argument.toStdString());
  options.screenshot = ValueOf(parser, "screenshot");
  options.play = ValueOf(parser, "play");
  options.fast = parser.isSet(QStringLiteral("fast"));
  options.out = ValueOf(parser, "out");
  options.record = ValueOf(parser, "record");
  options.scale = ValueOf(parser, "scale");
  options.platform = ValueOf(parser, "platform");
  return options;
}

// Qt's own message without its full stop, starting in lower case as ours do.
QString Lowered(QString text) {
  if (text.endsWith('.')) text.chop(1);
  if (!text.isEmpty()) text[0] = text[0].toLower();
  return text;
}

// The first output of the command line that would be made under another name than the one given.
std::optional<QString> UnnameableOutput(const CommandLine& line, const QStringList& unnameable) {
  for (const std::string* output : {&line.screenshot, &line.record, &line.out}) {
    const QString name = QString::fromStdString(*output);
    if (!name.isEmpty() && unnameable.contains(name)) return name;
  }
  return std::nullopt;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments, const QStringList& unnameable) {
  QCommandLineParser parser;
  Describe(parser);
  if (!parser.parse(arguments))
    return Wrong(Lowered(parser.errorText()).toStdString(), SaidByTheLayer);
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
    return Answer(0, HelpText(parser));
  if (parser.isSet(QStringLiteral("version")))
    return Answer(0, QStringLiteral("morvandelsik %1\n").arg(Version()));
  const QString pluginFolder = parser.value(QStringLiteral("platformpluginpath"));
  const auto isInstalled = [&](const std::string& platform) {
    return IsInstalledPlatform(QString::fromStdString(platform), pluginFolder);
  };
  ParsedCommandLine read = ReadOptions(OptionsOf(parser), isInstalled, SaidByTheLayer);
  if (read.line)
    if (const auto name = UnnameableOutput(*read.line, unnameable))
      return Wrong(Said(QT_TRANSLATE_NOOP("CommandLine",
                                          "%1 does not exist yet, and a new file or folder "
                                          "cannot be given a name that is not valid UTF-8"))
                       .arg(*name)
                       .toStdString(),
                   SaidByTheLayer);
  return read;
}

QStringList ArgumentsOf(int argc, char* argv[], QStringList* unnameable) {
  QStringList arguments;
  // A file named by bytes that are not valid UTF-8 stays reachable, given on its own or as the
  // value of an option (--play=FILE).
  const auto reach = [unnameable](const QByteArray& name) {
    const QString path = ReachablePath(name);
    if (unnameable && QFile::encodeName(path) != name && !IsReachedByDescriptor(path))
      unnameable->append(path);
    return path;
  };
  for (int i = 0; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    const qsizetype equals = argument.indexOf('=');
    const bool optionWithValue =
        argument.startsWith('-') && equals > 0 && access(argument.constData(), F_OK) != 0;
    if (optionWithValue)
      arguments.append(QString::fromUtf8(argument.left(equals + 1)) +
                       reach(argument.mid(equals + 1)));
    else
      arguments.append(reach(argument));
  }
  return arguments;
}

int Give(const CommandLineAnswer& answer) {
  std::FILE* to = answer.status == 0 ? stdout : stderr;
  std::fputs(QString::fromStdString(answer.text).toLocal8Bit().constData(), to);
  std::fflush(to);
  return answer.status;
}

}  // namespace mv
