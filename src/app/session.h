// One game as every front end runs it: the game, its clock, the loop's planning, recordings,
// replays and the end of a game, kept once here. A front end (FrontEnd) supplies only what is its
// own and reads the game through the read-only view below; it never reaches into the game.
//
// The game clock is not the wall clock: it stands at the moment a pass was due, or at the moment
// an outside event came in. Before an outside event is handled every pass that fell due before it
// runs first, each at its own tick, so the game's whole timeline depends only on its inputs and
// their ticks, and a recording plays back exactly on any front end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/best_games.h"
#include "app/front_end.h"
#include "app/key_table.h"
#include "app/profile_file.h"
#include "app/recording.h"
#include "game/phase.h"
#include "game/replay_file.h"
#include "game/state_dump.h"

namespace mv {

class Game;
class Surface;
class ReplaySchedule;

// Takes the game's clock and its sounds over from the front end: a test that moves time itself.
class Timeline {
 public:
  virtual ~Timeline() = default;
  // The game clock.
  virtual std::uint32_t Now() = 0;
  // A sound the game plays while the sound switch is on; a synchronous one moves the clock on by
  // as long as it holds the game.
  virtual void Play(Sound sound, SoundMode mode) = 0;
};

// What a watched recording writes besides the game: its pictures and its state dumps.
class ReplayOutput {
 public:
  // The client picture (Session::ClientPicture) as it stands, under the event's file name.
  virtual void Shot(const ReplayEvent& e) = 0;
  virtual void Dump(const ReplayEvent& e, const std::string& text) = 0;

 protected:
  ~ReplayOutput() = default;
};

// What a front end may read of the game: the numbers its panels and a screen reader tell.
struct GameView {
  GamePhase phase = GamePhase::Idle;
  std::int32_t score = 0;
  std::int32_t best = 0;
  // The best score as its panel shows it, without the padding it is stored with.
  std::string bestText;
  std::int32_t powerLevel = 0;
  std::int32_t powerPeak = 0;
  // The block in flight or about to be thrown, then the next two; cell codes.
  std::array<std::int32_t, 3> piece{};
  std::int32_t cursorCol = 0;
  // The gauge's colours that are lit, red, green, blue, yellow, magenta.
  std::array<bool, 5> gaugeLit{};
  // The score panel shows the best score, not this game's.
  bool showingBest = false;
  // No game runs (the stop button reads as quitting).
  bool gameOver = true;
  std::int32_t throwCount = 0;
  // The bomb key would be taken now, less what holds it only for a moment (a throw or a chain).
  bool bombReady = false;
  // No throw, slide, chain, power-up or bomb under way: the score stands.
  bool settled = false;
};

class Session : private Platform {
 public:
  explicit Session(FrontEnd& front);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // ---- Start ----------------------------------------------------------------------------------
  // Reads the settings from the front end's store into the game (the sound switch, the best score,
  // the table of best games) and sets the game clock to the wall clock; returns the text read, for
  // the front end's own values.
  ProfileFile LoadSettings();
  // The settings text as the store holds it now; empty when it cannot be settings.
  ProfileFile StoredSettings();
  // The start-up picture; the game is then idle.
  void ShowFirstPicture();

  // ---- The clock ------------------------------------------------------------------------------
  std::uint32_t Tick() override;
  // From now on the timeline keeps the game clock and plays the sounds; it may set the clock back
  // or forward at will. Following none leaves the clock standing where the timeline left it, and
  // nothing more is heard: a game once driven from outside never goes back to the wall clock.
  void Follow(Timeline* timeline);
  bool ClockFromOutside() const { return fromOutside_; }

  // ---- The loop -------------------------------------------------------------------------------
  // An outside event is about to be handled: every pass due before it runs first, then the game
  // clock stands at the event's moment.
  void BeforeEvent();
  // Something may have changed: run what is due now and arm the next wake-up.
  void Poke();
  // The front end's wake-up came round.
  void Wake();
  // While a modal box is open the game stands still; afterwards every slot whose period has passed
  // fires once, and missed periods are not made up. atResume runs once the clock has caught up,
  // before the first pass.
  void Suspend(bool on, const std::function<void()>& atResume = {});
  bool Suspended() const { return suspended_; }
  // Runs every pass due up to the game tick t, each at the tick it is due.
  void RunUpTo(std::uint32_t t);
  // How often a wake-up or an event ran passes.
  int Wakeups() const { return wakeups_; }

  // ---- Input, as the window hands it over -----------------------------------------------------
  // A menu command, as a click on the item; false when the item is disabled or the version box
  // stands open over its owner.
  bool Command(MenuItem item);
  // A key the game polls went down or up at one of its sources; the game and a recording hear of
  // it only when the key as a whole changes.
  void Key(int vk, KeySource source, bool down);
  // The front end lost the focus: keys released meanwhile never reach it.
  void ReleaseKeys();
  // A press, release or move at a point of a panel; true when it started a game.
  bool PanelMouse(MouseAction action, int panel, int x, int y);
  // The version box's hidden key, and its closing.
  static constexpr int kHiddenKey = 'P';
  void HiddenKey();
  void CloseVersion();
  bool VersionOpen() const { return versionOpen_; }
  // The window goes away: a running game stops at once, without its end.
  void Close();
  bool Closed() const;

  // ---- What a front end reads -----------------------------------------------------------------
  GameView View() const;
  std::int16_t KeyState(int vk) override { return keys_.State(vk); }
  bool MenuEnabled(MenuItem item) const;
  bool MenuChecked(MenuItem item) const;
  std::string ToolTip(int panel, int x) const;
  // The client picture, 161 x 331, and its panels as the rules number them.
  const Surface& ClientPicture() const;
  const Surface& Panel(int panel) const;
  // The well as the player sees it (its layer of the view), where a touch finds its column.
  const Surface& WellView() const;
  // The sprites and the window's background, which the front end fills from its artwork before
  // the first picture; the colour symbols drawn on the blocks.
  Surface& Sprite(int n);
  Surface& Background();
  void ShowColourSymbols(bool on);
  // The player put the symbols on or took them off: a recording holds it as an input.
  void ChooseColourSymbols(bool on);
  bool ColourSymbolsShown() const;
  // The state as a replay's dump writes it, with the sounds logged while recording or watching
  // unless left out.
  std::string Dump(bool withSounds = true);

  // ---- Recordings -----------------------------------------------------------------------------
  // Records the games from now on, with the blocks fixed to `seed`; before the first game. The
  // bounds are a replay file's unless a test asks for smaller ones.
  void Record(std::uint32_t seed, RecordingBounds bounds = {});
  // The recording so far; null when none is made.
  const Replay* Recorded() const;
  // The recording has taken its closing line: it is complete and due to be saved.
  std::function<void(const Replay&)> onRecordingComplete;
  // Every input as a recording holds it, once the game clock stands at its moment.
  std::function<void(const ReplayEvent&)> onInput;
  // A dump of the player's game now, named in the recording, so that a playback elsewhere can be
  // compared with it.
  std::string DumpNow(const std::string& name);
  // Records the next game on its own, on the blocks of `seed`, beside whatever the run records:
  // the block generator starts over on that seed, so that the recording played from its start
  // deals the same blocks, and the keys held then are its first inputs. Between games. The game's
  // end closes it, its last line just after that end as a window closed then would, hands it to
  // onGameRecorded, and gives the blocks back to the run.
  void RecordOneGame(std::uint32_t seed);
  // Drops that recording before its game ends, and gives the blocks back to the run.
  void DropOneGame();
  bool RecordingOneGame() const { return oneGame_ != nullptr; }
  // A game recorded on its own ended: its recording, and its place in the ten best (from 0), or
  // -1 where it took none.
  std::function<void(const Replay&, int rank)> onGameRecorded;
  // While `seeds` is given, every game the player starts is recorded on its own as RecordOneGame
  // records it, on a seed `seeds` draws as the game starts; an empty function ends it. A run that
  // records itself, or a watched file, keeps its own blocks: then no game is recorded this way.
  void RecordEveryGame(std::function<std::uint32_t()> seeds);

  // ---- Replays --------------------------------------------------------------------------------
  // Watches a recording in place of the player's game; before the first game. `output` takes its
  // pictures and dumps (none: they are only built). A watched game's end writes nothing, and no
  // save reaches the player's store: only `closeStore`, where the file closes the window, as
  // closing it writes the settings. `audible` plays the sounds (a real-time replay).
  void Watch(Replay replay, ReplayOutput* output = nullptr, SettingsStore* closeStore = nullptr,
             bool audible = false);
  bool Watching() const { return schedule_ != nullptr; }
  // A watched game is heard from now on (a replay in real time), or no longer.
  void HearWatchedGame(bool on) { audible_ = on; }
  // One step of the file: the next pass due at or before the next event, else that event. False
  // once the file has been played to its end.
  bool Step();
  // After the last event, or once the window has closed.
  bool ReplayDone() const;
  // Plays the whole file on the virtual clock as fast as it goes, or until `maxSteps` steps.
  void RunFast(std::size_t maxSteps = SIZE_MAX);
  // Steps through everything due by `elapsed` ms of real time since the start; returns how long
  // the front end may sleep until the next step (rounded to the display frame), or -1 once done.
  std::int64_t Pace(std::int64_t elapsed);
  // Every sound the game asked for while recording or watching, at its tick.
  const std::vector<SoundEvent>& Sounds() const { return sounds_; }
  // A scenario's well and variables go to the first game a watched file starts.
  std::function<void()> onGameStart;

  // ---- The end of a game and the settings -----------------------------------------------------
  const BestGames& Best() const { return best_; }
  // Writes the settings now (the window closes): the player's store, or while watching only the
  // store the file may close into. False when the store refused.
  bool SaveSettings();
  // The last save's result: false after the store refused.
  bool SettingsOk() const { return settingsOk_; }

  // For tests that set up boards and states directly.
  Game& GameForTests() { return *game_; }

 private:
  class Replayer;

  // Platform.
  void PlaySound(Sound sound, SoundMode mode) override;
  void SoundRequested(Sound sound, SoundMode mode) override;
  void Refresh(int x, int y, int w, int h) override { front_.ShowRect(x, y, w, h); }
  void MenuChanged(MenuItem item) override { front_.MenuChanged(item); }
  int ColorDepth() override { return front_.ColorDepth(); }
  void Unload() override { front_.CloseRequested(); }
  void GameEnded() override;

  // Moves the game clock on to t; it never goes back, and a clock set from outside stays.
  void AdvanceTo(std::uint32_t t);
  void SkipTo(std::uint32_t wall);
  void RunDueNow();
  void Plan();
  void Notify(ReplayEvent event);
  void Notify(ReplayEvent::Kind kind, int vk = 0);
  // True when the input started a game.
  bool StartedFromIdle(bool idle);
  void OpenVersion();
  int RecordGame();
  void EndOneGame(int rank);
  // Around an input that may start a game from idle: records the game it starts when every game
  // is recorded, and drops that recording again where no game started.
  bool BeginEveryGame(bool idle);
  void SettleEveryGame(bool begun, bool started);
  std::optional<std::uint32_t> PassIn();
  void Apply(const ReplayEvent& e);

  FrontEnd& front_;
  KeyTable keys_;
  std::unique_ptr<Game> game_;
  std::uint32_t now_ = 0;
  Timeline* timeline_ = nullptr;
  bool fromOutside_ = false;

  std::uint32_t target_ = 0;
  bool suspended_ = false;
  bool manual_ = false;
  bool running_ = false;
  int wakeups_ = 0;

  bool versionOpen_ = false;
  bool frozen_ = false;
  bool closed_ = false;

  std::unique_ptr<Recording> recording_;
  std::unique_ptr<Recording> oneGame_;
  std::function<std::uint32_t()> everyGame_;
  // The run's own blocks while one game is recorded on others.
  std::optional<std::uint32_t> runSeed_;
  std::vector<SoundEvent> sounds_;

  std::unique_ptr<ReplaySchedule> schedule_;
  std::unique_ptr<Replayer> replayer_;
  ReplayOutput* output_ = nullptr;
  SettingsStore* closeStore_ = nullptr;
  bool audible_ = false;
  bool scenarioApplied_ = false;

  BestGames best_;
  std::string savedHighScore_;
  bool settingsOk_ = true;
  std::unique_ptr<class ColourSymbols> symbols_;
};

}  // namespace mv
