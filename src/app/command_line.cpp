/*
 * Checks the options as written, in a fixed order, and turns them into a CommandLine or into an
 * answer that stops the program with the usage status. Problem yields the first fault as a
 * message, and Wrong wraps it in the one-line usage text. LineOf converts the options only after
 * Problem found none, which lets it take the scale without checking it again.
 */
#include "app/command_line.h"

#include "app/scale_choice.h"
#include "app/translatable.h"

namespace mv {

namespace {

// The first option given without a value, if any.
std::optional<std::string> EmptyValue(const CommandLineOptions& o) {
  // Each name is tied to its option by pointer; the order sets which empty option is reported
  // first.
  const std::pair<const char*, const std::optional<std::string>*> valued[] = {
      {"screenshot", &o.screenshot},
      {"play", &o.play},
      {"record", &o.record},
      {"out", &o.out},
      {"scale", &o.scale}};
  for (const auto& [name, value] : valued)
    if (*value && (*value)->empty()) return std::string(name);
  return std::nullopt;
}

// The first thing wrong with the options, if any.
std::optional<std::string> Problem(const CommandLineOptions& o,
                                   const std::function<bool(const std::string&)>& isInstalled,
                                   const Say& say) {
  // Each message goes through Said with say and then through Filled, which puts the arguments in
  // for %1, %2 and so on.
  const auto said = [&](const char* text, std::initializer_list<std::string> arguments = {}) {
    return Filled(Said(say, text), arguments);
  };
  if (!o.arguments.empty())
    return said(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument \"%1\""),
                {o.arguments.front()});
  // Empty values are caught before any check reads them, so an empty --scale reports a missing
  // value rather than a bad number.
  if (const auto name = EmptyValue(o))
    return said(QT_TRANSLATE_NOOP("CommandLine", "--%1 needs a value"), {*name});
  if (o.scale && !ScaleFromText(*o.scale))
    return said(
        QT_TRANSLATE_NOOP("CommandLine", "--scale takes a whole number from %1 to %2, not \"%3\""),
        {std::to_string(kMinScale), std::to_string(kMaxScale), *o.scale});
  // Each given option counts as one, so --play together with --record makes 2 and fails.
  const int runs = o.play.has_value() + o.record.has_value() + o.screenshot.has_value();
  if (runs > 1)
    return said(
        QT_TRANSLATE_NOOP("CommandLine", "--play, --record and --screenshot go one at a time"));
  if (!o.play && (o.fast || o.out))
    return said(QT_TRANSLATE_NOOP("CommandLine", "--fast and --out go with --play"));
  // Last, so the window system is looked up only for an otherwise right command line.
  if (o.platform && !isInstalled(*o.platform))
    return said(
        QT_TRANSLATE_NOOP("CommandLine", "-platform: no window system called \"%1\" is installed"),
        {*o.platform});
  return std::nullopt;
}

CommandLine LineOf(const CommandLineOptions& o) {
  CommandLine line;
  // An empty string stands for an option left out; EmptyValue already refused an empty value that
  // was given.
  line.screenshot = o.screenshot.value_or("");
  line.play = o.play.value_or("");
  line.fast = o.fast;
  line.out = o.out.value_or("");
  line.record = o.record.value_or("");
  // ScaleFromText already succeeded in Problem, so its result holds a value here.
  line.scale = o.scale ? *ScaleFromText(*o.scale) : 0;
  line.platformNamed = o.platform.has_value();
  return line;
}

}  // namespace

ParsedCommandLine Wrong(const std::string& problem, const Say& say) {
  const char* line = QT_TRANSLATE_NOOP(
      "CommandLine", "morvandelsik: %1 (morvandelsik --help lists the options)\n");
  return {std::nullopt, {kStatusUsage, Filled(Said(say, line), {problem})}};
}

ParsedCommandLine ReadOptions(const CommandLineOptions& options,
                              const std::function<bool(const std::string&)>& isInstalled,
                              const Say& say) {
  if (const auto problem = Problem(options, isInstalled, say)) return Wrong(*problem, say);
  return {LineOf(options), {}};
}

}  // namespace mv
