// The functions the page's script calls. Every entry that hands the game an input takes the page's
// wall clock in milliseconds and returns how long the page may sleep before it calls mv_wake (-1:
// nothing is due, no timer at all).
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/player_options.h"
#include "app/profile_file.h"
#include "game/cells.h"
#include "web/web_session.h"

using mv::MenuItem;
using mv::MouseAction;

namespace {

mv::WebSession& Session() {
  static mv::WebSession session;
  return session;
}

mv::WebShell& Shell() {
  return Session().Shell();
}

// Where the page writes what it hands in (decoded pictures, texts) and reads what comes back.
std::vector<std::uint8_t>& Scratch() {
  static std::vector<std::uint8_t> scratch;
  return scratch;
}

const char* Text(const std::string& text) {
  static std::string kept;
  kept = text;
  return kept.c_str();
}

// A touch or a key's effect on the cursor follows the passes that ran.
int Steered(int planned, std::uint32_t wall) {
  return Session().Touch().Follow(planned, wall);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* mv_scratch(int bytes) {
  Scratch().resize(static_cast<std::size_t>(bytes));
  return Scratch().data();
}

EMSCRIPTEN_KEEPALIVE void mv_set_picture(int n, int width, int height) {
  Session().artwork.Set(n, width, height, Scratch().data());
}

EMSCRIPTEN_KEEPALIVE void mv_set_sound_length(int sound, std::uint32_t ms) {
  Session().SetSoundLength(sound, ms);
}

// The settings text and the seed of the recording; returns the first sleep.
EMSCRIPTEN_KEEPALIVE int mv_start(std::uint32_t wall, const char* settings, std::uint32_t seed) {
  Session().Start(wall, settings, seed);
  return Shell().Poke();
}

EMSCRIPTEN_KEEPALIVE int mv_wake(std::uint32_t wall) {
  return Steered(Shell().Wake(wall), wall);
}

EMSCRIPTEN_KEEPALIVE int mv_menu(int item, std::uint32_t wall) {
  return Steered(Shell().Command(static_cast<MenuItem>(item), wall), wall);
}

// Enabled in bit 0, checked in bit 1.
EMSCRIPTEN_KEEPALIVE int mv_menu_state(int item) {
  const mv::Session& session = Shell().session();
  const auto i = static_cast<MenuItem>(item);
  return (session.MenuEnabled(i) ? 1 : 0) | (session.MenuChecked(i) ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE int mv_key(int vk, int down, std::uint32_t wall) {
  return Steered(Shell().Key(vk, mv::KeySource::Keyboard, down != 0, wall), wall);
}

EMSCRIPTEN_KEEPALIVE int mv_release_keys(std::uint32_t wall) {
  Session().Touch().Stop(wall);
  return Shell().ReleaseKeys(wall);
}

// A point of the client picture: 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE int mv_mouse(int action, int x, int y, std::uint32_t wall) {
  return Steered(Shell().Mouse(static_cast<MouseAction>(action), x, y, wall), wall);
}

EMSCRIPTEN_KEEPALIVE const char* mv_tool_tip(int x, int y) {
  return Text(Shell().ToolTipAt(x, y));
}

EMSCRIPTEN_KEEPALIVE int mv_column_at(int x, int y) {
  return Session().Touch().ColumnAt(x, y);
}

EMSCRIPTEN_KEEPALIVE int mv_touch(int column, int thenThrow, std::uint32_t wall) {
  return Session().Touch().Aim(column, thenThrow != 0, wall);
}

EMSCRIPTEN_KEEPALIVE int mv_hidden_key(std::uint32_t wall) {
  return Shell().HiddenKey(wall);
}

EMSCRIPTEN_KEEPALIVE int mv_close_version(std::uint32_t wall) {
  return Shell().CloseVersion(wall);
}

EMSCRIPTEN_KEEPALIVE int mv_version_open() {
  return Shell().VersionOpen() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void mv_close(std::uint32_t wall) {
  Shell().Close(wall);
}

EMSCRIPTEN_KEEPALIVE int mv_closed() {
  return Session().HasShell() && Shell().Closed() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int mv_phase() {
  return static_cast<int>(Shell().session().View().phase);
}

// The refreshed rectangle as x, y, w, h, and the RGBA picture it lies in.
EMSCRIPTEN_KEEPALIVE const int* mv_frame() {
  static int rect[4];
  const mv::PixelRect r = Session().TakeFrame();
  rect[0] = r.x;
  rect[1] = r.y;
  rect[2] = r.w;
  rect[3] = r.h;
  return rect;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* mv_frame_pixels() {
  return Session().Rgba().data();
}

EMSCRIPTEN_KEEPALIVE int mv_client_width() {
  return mv::panel::kClientW;
}

EMSCRIPTEN_KEEPALIVE int mv_client_height() {
  return mv::panel::kClientH;
}

EMSCRIPTEN_KEEPALIVE const char* mv_dump() {
  return Text(Shell().session().Dump(false));
}

EMSCRIPTEN_KEEPALIVE const char* mv_record_dump(const char* name, std::uint32_t wall) {
  return Text(Session().DumpNow(wall, name));
}

EMSCRIPTEN_KEEPALIVE const char* mv_recording() {
  return Text(Session().RecordingText());
}

// The settings text with the values the game has now, as closing the window writes them.
EMSCRIPTEN_KEEPALIVE const char* mv_settings_now(const char* kept) {
  return Text(Session().SettingsNow(kept));
}

// The table of best games, one "score,date time,level" line a rank.
EMSCRIPTEN_KEEPALIVE const char* mv_best_games() {
  return Text(Session().BestGamesText());
}

// A replay to watch in place of the player's game; "" when it plays, else what is wrong with it.
EMSCRIPTEN_KEEPALIVE const char* mv_watch(const char* text, std::uint32_t wall) {
  mv::ReplayError error;
  if (Session().Watch(text, wall, error)) return Text("");
  return Text("line " + std::to_string(error.line) + ": " + error.message);
}

EMSCRIPTEN_KEEPALIVE void mv_replay_fast() {
  if (mv::WebReplay* r = Session().Replay()) r->RunFast();
}

EMSCRIPTEN_KEEPALIVE int mv_replay_pace(std::uint32_t elapsed) {
  mv::WebReplay* r = Session().Replay();
  return r ? r->Pace(elapsed) : -1;
}

// The names of the dumps a replay wrote, one a line; then each by its name.
EMSCRIPTEN_KEEPALIVE const char* mv_replay_dump_names() {
  std::string names;
  if (mv::WebReplay* r = Session().Replay())
    for (const auto& [name, text] : r->Dumps()) names += name + "\n";
  return Text(names);
}

// The names of the pictures a replay took, one a line; then each by its name, as 0x00RRGGBB
// pixels of the client picture.
EMSCRIPTEN_KEEPALIVE const char* mv_replay_shot_names() {
  std::string names;
  if (mv::WebReplay* r = Session().Replay())
    for (const auto& [name, pixels] : r->Shots()) names += name + "\n";
  return Text(names);
}

EMSCRIPTEN_KEEPALIVE const mv::Pixel* mv_replay_shot(const char* name) {
  mv::WebReplay* r = Session().Replay();
  if (!r) return nullptr;
  const auto found = r->Shots().find(name);
  return found == r->Shots().end() ? nullptr : found->second.data();
}

EMSCRIPTEN_KEEPALIVE const char* mv_replay_dump(const char* name) {
  mv::WebReplay* r = Session().Replay();
  if (!r) return Text("");
  const auto found = r->Dumps().find(name);
  return Text(found == r->Dumps().end() ? std::string() : found->second);
}

// What the page tells a screen reader of the game's area, separated by spaces: the crown's display
// (1: the best score), the score, the next block (kind 0 none, 1 a block, 2 a wildcard; its
// colour; its push), the lit colours of the gauge as bits, the power level, the phase, whether the
// game is over, and last the best score as the game shows it. Null while the text is the one this
// returned last: the page asks after every frame, and most frames change none of it.
EMSCRIPTEN_KEEPALIVE const char* mv_parts_changed() {
  static std::string last;
  const mv::GameView v = Shell().session().View();
  const int next = BetweenGames(v.phase) ? -1 : v.piece[2];
  const int kind = next == mv::kWild ? 2 : mv::IsBlock(next) ? 1 : 0;
  int gauge = 0;
  for (int k = 0; k < 5; ++k)
    if (v.gaugeLit[static_cast<std::size_t>(k)]) gauge |= 1 << k;
  std::string text;
  for (const int n : {v.showingBest ? 1 : 0, v.score, kind, kind == 1 ? mv::ColourOf(next) : 0,
                      kind == 1 ? mv::SlideOf(next) : 0, gauge, v.powerLevel,
                      static_cast<int>(v.phase), v.gameOver ? 1 : 0})
    text += std::to_string(n) + " ";
  text += v.bestText;
  if (text == last) return nullptr;
  last = std::move(text);
  return last.c_str();
}

// A part of the game's area pressed from the page's list of its parts, as a click at its left edge
// presses it: 0 the crown, 1 the red button, 2 the green one, 3 the yellow one.
EMSCRIPTEN_KEEPALIVE int mv_click_part(int part, std::uint32_t wall) {
  struct Zone {
    int panel;
    int x;
  };
  static constexpr Zone kZones[] = {{mv::panel::kHighScoreButton, 1}, {mv::panel::kControlBar, 1},
                                    {mv::panel::kControlBar, 34}, {mv::panel::kControlBar, 119}};
  if (part < 0 || part >= 4) return Shell().Poke();
  const Zone z = kZones[part];
  Shell().PanelMouse(MouseAction::Down, z.panel, z.x, 1, wall);
  return Steered(Shell().PanelMouse(MouseAction::Up, z.panel, z.x, 1, wall), wall);
}

// Whether the help greets the player at start, as the kept settings text says: until the player
// clears "Show at start", it does.
EMSCRIPTEN_KEEPALIVE int mv_help_at_start(const char* kept) {
  return mv::ReadOptions(mv::ProfileFile(kept)).helpAtStart.value_or(true) ? 1 : 0;
}

// The settings text with the player's choice of the help at start put in.
EMSCRIPTEN_KEEPALIVE const char* mv_with_help_at_start(const char* kept, int on) {
  mv::ProfileFile file(kept);
  mv::PlayerOptions chosen;
  chosen.helpAtStart = on != 0;
  mv::WriteOptions(file, chosen);
  return Text(file.Text());
}

}  // extern "C"
