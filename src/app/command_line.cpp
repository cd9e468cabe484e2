#include "app/command_line.h"

#include "app/scale_choice.h"

namespace mv {

namespace {

std::string Quoted(const std::string& text) {
  return '"' + text + '"';
}

// The first option given without a value, if any.
std::optional<std::string> EmptyValue(const CommandLineOptions& o) {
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
                                   const std::function<bool(const std::string&)>& isInstalled) {
  if (!o.arguments.empty()) return "unexpected argument " + Quoted(o.arguments.front());
  if (const auto name = EmptyValue(o)) return "--" + *name + " needs a value";
  if (o.scale && !ScaleFromText(*o.scale))
    return "--scale takes a whole number from " + std::to_string(kMinScale) + " to " +
           std::to_string(kMaxScale) + ", not " + Quoted(*o.scale);
  const int runs = o.play.has_value() + o.record.has_value() + o.screenshot.has_value();
  if (runs > 1) return "--play, --record and --screenshot go one at a time";
  if (!o.play && (o.fast || o.out)) return "--fast and --out go with --play";
  if (o.platform && !isInstalled(*o.platform))
    return "-platform: no window system called " + Quoted(*o.platform) + " is installed";
  return std::nullopt;
}

CommandLine LineOf(const CommandLineOptions& o) {
  CommandLine line;
  line.screenshot = o.screenshot.value_or("");
  line.play = o.play.value_or("");
  line.fast = o.fast;
  line.out = o.out.value_or("");
  line.record = o.record.value_or("");
  line.scale = o.scale ? *ScaleFromText(*o.scale) : 0;
  line.platformNamed = o.platform.has_value();
  return line;
}

}  // namespace

ParsedCommandLine Wrong(const std::string& problem) {
  return {
      std::nullopt,
      {kStatusUsage, "morvandelsik: " + problem + " (morvandelsik --help lists the options)\n"}};
}

ParsedCommandLine ReadOptions(const CommandLineOptions& options,
                              const std::function<bool(const std::string&)>& isInstalled) {
  if (const auto problem = Problem(options, isInstalled)) return Wrong(*problem);
  return {LineOf(options), {}};
}

}  // namespace mv
