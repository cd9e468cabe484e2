#include "app/session.h"

#include <algorithm>

#include "app/frame_pacing.h"
#include "app/late_wakeup.h"
#include "app/panel_mouse.h"
#include "app/replay_schedule.h"
#include "app/settings.h"
#include "game/game.h"
#include "game/scenario.h"
#include "view/colour_symbols.h"

namespace mv {

namespace {
// A pass may make more due at once (a held key); this many at one moment is already far more.
constexpr int kMaxPassesAtOnce = 64;
}  // namespace

// A watched file keeps the game clock on its own timeline, and a synchronous sound holds the game
// as long as it did where the file was recorded, heard or not.
class Session::Replayer : public Timeline {
 public:
  explicit Replayer(Session& session) : s_(session) {}
  std::uint32_t Now() override { return s_.schedule_->Now(); }
  void Play(Sound sound, SoundMode mode) override {
    if (s_.audible_) s_.front_.PlaySound(sound, mode);
    if (mode != SoundMode::Sync) return;
    s_.schedule_->Hold(s_.schedule_->RecordedHold(sound).value_or(s_.front_.SoundLength(sound)));
  }

 private:
  Session& s_;
};

Session::Session(FrontEnd& front)
    : front_(front),
      game_(std::make_unique<Game>(static_cast<Platform&>(*this))),
      symbols_(std::make_unique<ColourSymbols>()) {}

Session::~Session() = default;

// ---- Start ----------------------------------------------------------------------------------

ProfileFile Session::LoadSettings() {
  if (!fromOutside_) now_ = front_.WallClock();
  const ProfileFile stored = StoredSettings();
  ReadSettings(*game_, stored);
  best_ = BestGames::Read(stored);
  savedHighScore_ = game_->HighScore;
  ApplySeFlag(*game_);
  return stored;
}

ProfileFile Session::StoredSettings() {
  return ReadProfile(front_.Store());
}

void Session::ShowFirstPicture() {
  game_->Load();
}

// ---- The clock ------------------------------------------------------------------------------

std::uint32_t Session::Tick() {
  return timeline_ ? timeline_->Now() : now_;
}

void Session::Follow(Timeline* timeline) {
  if (timeline_) now_ = timeline_->Now();
  timeline_ = timeline;
  fromOutside_ = true;
}

void Session::AdvanceTo(std::uint32_t t) {
  if (fromOutside_) return;
  if (static_cast<std::int32_t>(t - now_) > 0) now_ = t;
}

// ---- The loop -------------------------------------------------------------------------------

void Session::BeforeEvent() {
  // A clock set from outside (a replay, a test) is moved by whoever set it.
  if (manual_ || suspended_ || running_ || fromOutside_) return;
  const std::uint32_t wall = front_.WallClock();
  // Only a pass that fell due long ago makes the clock skip: a quiet spell with nothing due
  // changes nothing and is not worth a line in a recording.
  const auto due = game_->DueIn();
  if (due && TooLate(Tick() + *due, wall)) SkipTo(wall);
  RunUpTo(wall);
}

// The clock skips ahead to a wake-up that came far too late: the passes that fell due meanwhile
// are not made up. A recording keeps the skip, since the wall clock decided it.
void Session::SkipTo(std::uint32_t wall) {
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Skip;
  e.span = wall - Tick();
  Notify(e);
  AdvanceTo(wall);
}

void Session::RunUpTo(std::uint32_t t) {
  if (suspended_ || running_) return;
  running_ = true;
  for (auto due = game_->DueIn(); due && !suspended_; due = game_->DueIn()) {
    const std::uint32_t at = Tick() + *due;
    if (static_cast<std::int32_t>(at - t) > 0) break;
    AdvanceTo(at);
    if (Tick() != at) break;  // a clock set from outside does not move here
    game_->RunDue();
  }
  running_ = false;
  AdvanceTo(t);
}

void Session::Poke() {
  if (suspended_ || running_) return;
  RunDueNow();
  Plan();
}

void Session::Wake() {
  if (suspended_ || running_ || manual_) return;
  const std::uint32_t wall = front_.WallClock();
  // The pass runs at the tick it was due, not at the moment the wake-up came round to it.
  if (TooLate(target_, wall))
    SkipTo(wall);
  else
    AdvanceTo(target_);
  RunDueNow();
  // The wake-up came at the end of the display frame: what fell due since runs now, at its own
  // ticks.
  RunUpTo(front_.WallClock());
  Plan();
}

void Session::Suspend(bool on, const std::function<void()>& atResume) {
  suspended_ = on;
  if (on) {
    front_.ArmWakeup(-1);
    return;
  }
  if (!manual_) AdvanceTo(front_.WallClock());
  if (atResume) atResume();
  Poke();
}

void Session::RunDueNow() {
  running_ = true;
  // Everything due at this moment runs now; a pass may make more due at once (a held key).
  int ran = 0;
  for (; ran < kMaxPassesAtOnce && !suspended_; ++ran) {
    const auto due = game_->DueIn();
    if (!due || *due > 0) break;
    game_->RunDue();
  }
  if (ran > 0) ++wakeups_;
  running_ = false;
}

void Session::Plan() {
  if (suspended_ || manual_) return;
  const auto due = game_->DueIn();
  if (!due) {
    front_.ArmWakeup(-1);
    return;
  }
  target_ = Tick() + *due;
  // Sleep until the game clock reaches the target; the game clock may stand ahead of the real one
  // after a synchronous sound that the front end did not wait for, or cut short.
  const std::int64_t wall = front_.WallClock();
  const auto ahead = static_cast<std::int32_t>(Tick() - static_cast<std::uint32_t>(wall));
  const std::int64_t wait = static_cast<std::int64_t>(*due) + std::max<std::int32_t>(ahead, 0);
  // Whatever else falls due before the frame ends shares the wake-up.
  const std::int64_t toFrameEnd = FrameEnd(wall + wait) - wall;
  front_.ArmWakeup(static_cast<int>(std::clamp<std::int64_t>(toFrameEnd, 0, 1 << 30)));
}

// ---- Input ----------------------------------------------------------------------------------

void Session::Notify(ReplayEvent event) {
  if (onInput) onInput(event);
  if (oneGame_) oneGame_->Record(event, Tick());
  if (recording_ && recording_->Record(event, Tick()) && onRecordingComplete)
    onRecordingComplete(recording_->Result());
}

void Session::Notify(ReplayEvent::Kind kind, int vk) {
  ReplayEvent e;
  e.kind = kind;
  e.vk = vk;
  Notify(e);
}

bool Session::Command(MenuItem item) {
  if (closed_ || !game_->MenuIsEnabled(item)) return false;
  // While the box is open its owner takes no commands, as a modal box allows none.
  if (item == MenuItem::VERSION && versionOpen_) return false;
  BeforeEvent();
  const bool idle = BetweenGames(game_->Phase());
  const bool begun = BeginEveryGame(idle);
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Menu;
  e.item = item;
  Notify(e);
  game_->MenuClick(item);
  front_.MenuChanged(item);
  SettleEveryGame(begun, StartedFromIdle(idle));
  if (item == MenuItem::VERSION) OpenVersion();
  Poke();
  return true;
}

bool Session::StartedFromIdle(bool idle) {
  if (!idle || game_->Phase() != GamePhase::Playing) return false;
  // The scenario belongs to the first game of a watched file.
  if (schedule_ && !scenarioApplied_) {
    scenarioApplied_ = true;
    ApplyScenario(*game_, schedule_->File());
  }
  if (onGameStart) onGameStart();
  return true;
}

void Session::Key(int vk, KeySource source, bool down) {
  if (closed_) return;
  BeforeEvent();
  if (keys_.Set(vk, source, down))
    Notify(down ? ReplayEvent::Kind::KeyDown : ReplayEvent::Kind::KeyUp, vk);
  Poke();
}

void Session::ReleaseKeys() {
  BeforeEvent();
  for (int vk = 0; vk < 256; ++vk)
    if (keys_.State(vk) != 0) Notify(ReplayEvent::Kind::KeyUp, vk);
  keys_.ReleaseAll();
  Poke();
}

bool Session::PanelMouse(MouseAction action, int panel, int x, int y) {
  BeforeEvent();
  const bool idle = BetweenGames(game_->Phase());
  const bool begun = BeginEveryGame(idle);
  const bool started =
      mv::PanelMouse(*game_, action, panel, x, y, [this](const ReplayEvent& e) { Notify(e); });
  if (started) StartedFromIdle(idle);
  SettleEveryGame(begun, started);
  Poke();
  return started;
}

// The box is modal: a running game stands still until it closes, then every animation goes on
// where it stood. Between games the end banner keeps blinking, as the window's own timer does.
void Session::OpenVersion() {
  versionOpen_ = true;
  frozen_ = !BetweenGames(game_->Phase());
  if (frozen_) Suspend(true);
  front_.VersionBoxOpened();
}

void Session::HiddenKey() {
  if (!versionOpen_) return;
  if (!frozen_) BeforeEvent();
  Notify(ReplayEvent::Kind::DialogKey, kHiddenKey);
  game_->HiddenKey();
  if (!frozen_) Poke();
}

void Session::CloseVersion() {
  if (!versionOpen_) return;
  versionOpen_ = false;
  front_.VersionBoxClosed();
  if (closed_) return;
  const auto notify = [this] { Notify(ReplayEvent::Kind::DialogClose); };
  if (frozen_) {
    // The game clock catches up with the time the box stood open, then the game goes on.
    Suspend(false, notify);
    return;
  }
  BeforeEvent();
  notify();
  Poke();
}

// It never cancels the closing: a running game stops at once, without its end, and the settings
// are written.
void Session::Close() {
  if (closed_) return;
  BeforeEvent();
  Notify(ReplayEvent::Kind::End);
  closed_ = true;
  SaveSettings();
  game_->Unload();
  Suspend(true);
}

bool Session::Closed() const {
  return closed_ || game_->Closed();
}

// ---- What a front end reads -----------------------------------------------------------------

GameView Session::View() const {
  const Game& g = *game_;
  GameView v;
  v.phase = g.Phase();
  v.score = g.Score;
  v.best = g.HighScoreValue();
  v.bestText = g.HighScore;
  constexpr const char* kBlank = " \t\n\v\f\r";
  v.bestText.erase(v.bestText.find_last_not_of(kBlank) + 1);
  v.bestText.erase(0, v.bestText.find_first_not_of(kBlank));
  v.powerLevel = g.PowerLevel;
  v.powerPeak = g.PowerPeak;
  std::copy(std::begin(g.Piece), std::end(g.Piece), v.piece.begin());
  v.cursorCol = g.CursorCol;
  for (std::size_t k = 0; k < v.gaugeLit.size(); ++k) v.gaugeLit[k] = g.Gauge[1][k] != 0;
  v.showingBest = g.ShowHigh == 1;
  v.gameOver = g.GameOver == 1;
  v.throwCount = g.ThrowCount;
  v.bombReady = g.PowerLevel > 0 && g.RunNeed == kNormalNeed && g.BombActive == 0;
  v.settled = g.ThrowStage == 0 && g.SlideStep == 0 && g.EraseStep == 0 && g.BombActive == 0 &&
              g.PowerUpStep == 0;
  return v;
}

bool Session::MenuEnabled(MenuItem item) const {
  return game_->MenuIsEnabled(item);
}

bool Session::MenuChecked(MenuItem item) const {
  return game_->MenuIsChecked(item);
}

std::string Session::ToolTip(int panel, int x) const {
  return game_->ToolTip(panel, x);
}

const Surface& Session::ClientPicture() const {
  return game_->Client;
}

const Surface& Session::Panel(int panel) const {
  return game_->Picture3[static_cast<std::size_t>(panel)];
}

const Surface& Session::WellView() const {
  return game_->Picture1[layer::kView];
}

Surface& Session::Sprite(int n) {
  return game_->Picture2[static_cast<std::size_t>(n)];
}

Surface& Session::Background() {
  return game_->Form1;
}

void Session::ShowColourSymbols(bool on) {
  symbols_->Show(*game_, on);
}

bool Session::ColourSymbolsShown() const {
  return symbols_->On();
}

void Session::ChooseColourSymbols(bool on) {
  BeforeEvent();
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Symbols;
  e.on = on;
  Notify(e);
  ShowColourSymbols(on);
  Poke();
}

std::string Session::Dump(bool withSounds) {
  return DumpState(*game_, withSounds ? sounds_ : std::vector<SoundEvent>{});
}

// ---- Sound ----------------------------------------------------------------------------------

// A synchronous sound holds the game for its length, and the game clock moves on by exactly that
// length, heard or not: whether the machine has a sound device, or how long its device really
// took, never changes the game.
void Session::PlaySound(Sound sound, SoundMode mode) {
  if (timeline_) {
    timeline_->Play(sound, mode);
    return;
  }
  if (fromOutside_) return;
  front_.PlaySound(sound, mode);
  if (mode != SoundMode::Sync) return;
  const std::uint32_t hold = front_.SoundLength(sound);
  AdvanceTo(Tick() + hold);
  if (recording_) recording_->Hold(sound, hold);
  if (oneGame_) oneGame_->Hold(sound, hold);
}

void Session::SoundRequested(Sound sound, SoundMode mode) {
  if ((recording_ || oneGame_ || schedule_) && sounds_.size() < kMaxReplayEvents)
    sounds_.push_back({Tick(), sound, mode});
  front_.SoundAsked(sound, mode);
}

// ---- Recordings -----------------------------------------------------------------------------

void Session::Record(std::uint32_t seed, RecordingBounds bounds) {
  recording_ = std::make_unique<Recording>(*game_, seed, symbols_->On(), bounds);
  sounds_.clear();
}

void Session::RecordOneGame(std::uint32_t seed) {
  DropOneGame();
  runSeed_ = game_->FixedSeed;
  game_->DrawCount = 0;
  oneGame_ = std::make_unique<Recording>(*game_, seed, symbols_->On());
  // Keys held as the game starts are its recording's first inputs, so that playback holds them.
  for (int vk = 0; vk < 256; ++vk) {
    if (keys_.State(vk) == 0) continue;
    ReplayEvent held;
    held.kind = ReplayEvent::Kind::KeyDown;
    held.vk = vk;
    oneGame_->Record(held, Tick());
  }
}

void Session::DropOneGame() {
  if (!oneGame_) return;
  game_->FixedSeed = runSeed_;
  oneGame_.reset();
}

void Session::EndOneGame(int rank) {
  if (!oneGame_) return;
  ReplayEvent end;
  end.kind = ReplayEvent::Kind::End;
  oneGame_->Record(end, Tick() + 1);
  const Replay replay = oneGame_->Result();
  DropOneGame();
  if (onGameRecorded) onGameRecorded(replay, rank);
}

void Session::RecordEveryGame(std::function<std::uint32_t()> seeds) {
  everyGame_ = std::move(seeds);
}

bool Session::BeginEveryGame(bool idle) {
  if (!idle || !everyGame_ || oneGame_ || recording_ || schedule_) return false;
  RecordOneGame(everyGame_());
  return true;
}

void Session::SettleEveryGame(bool begun, bool started) {
  if (begun && !started) DropOneGame();
}

const Replay* Session::Recorded() const {
  return recording_ ? &recording_->Result() : nullptr;
}

std::string Session::DumpNow(const std::string& name) {
  BeforeEvent();
  ReplayEvent e;
  e.kind = ReplayEvent::Kind::Dump;
  e.file = name;
  Notify(e);
  return Dump();
}

// ---- Replays --------------------------------------------------------------------------------

void Session::Watch(Replay replay, ReplayOutput* output, SettingsStore* closeStore, bool audible) {
  schedule_ = std::make_unique<ReplaySchedule>(std::move(replay));
  replayer_ = std::make_unique<Replayer>(*this);
  Follow(replayer_.get());
  manual_ = true;
  front_.ArmWakeup(-1);
  output_ = output;
  closeStore_ = closeStore;
  audible_ = audible;
  sounds_.clear();
  PrepareGenerator(*game_, schedule_->File());
  ApplyRecordedSettings(*game_, schedule_->File());
  // A recording decides how it is shown, whatever the viewer chose for their own games.
  ShowColourSymbols(schedule_->File().symbols.value_or(false));
}

std::optional<std::uint32_t> Session::PassIn() {
  if (suspended_) return std::nullopt;
  return game_->DueIn();
}

bool Session::ReplayDone() const {
  return !schedule_ || schedule_->Finished() || Closed();
}

bool Session::Step() {
  if (ReplayDone()) return false;
  const ReplaySchedule::Step step = schedule_->Next(PassIn());
  if (step.event)
    Apply(*step.event);
  else
    Poke();
  return true;
}

void Session::Apply(const ReplayEvent& e) {
  using Kind = ReplayEvent::Kind;
  switch (e.kind) {
    case Kind::Menu: Command(e.item); break;
    case Kind::KeyDown:
    case Kind::KeyUp: Key(e.vk, KeySource::Keyboard, e.kind == Kind::KeyDown); break;
    case Kind::Mouse: PanelMouse(e.mouse, e.panel, e.x, e.y); break;
    case Kind::Shot:
      if (output_) output_->Shot(e);
      break;
    case Kind::Dump: {
      const std::string text = Dump() + "\n";
      if (output_) output_->Dump(e, text);
      break;
    }
    // Of the version box's keys only its hidden one reaches the game.
    case Kind::DialogKey:
      if (e.vk == kHiddenKey) HiddenKey();
      break;
    case Kind::DialogClose: CloseVersion(); break;
    case Kind::End:
      front_.CloseRequested();
      Close();
      break;
    case Kind::Skip:
      schedule_->Skip(e);
      Poke();
      break;
    case Kind::Symbols: ShowColourSymbols(e.on); break;
  }
}

void Session::RunFast(std::size_t maxSteps) {
  for (; maxSteps > 0 && Step(); --maxSteps) {
  }
}

std::int64_t Session::Pace(std::int64_t elapsed) {
  for (; !ReplayDone(); Step()) {
    const std::int64_t wait = FrameEnd(schedule_->NextMoment(PassIn())) - elapsed;
    if (wait > 0) return wait;
  }
  return -1;
}

// ---- The end of a game and the settings -----------------------------------------------------

// Every game's end may enter the table of best games; a new best score or table entry is saved at
// once, so that neither is lost with the display or the page. A recording being watched is not the
// player's game and changes neither.
void Session::GameEnded() {
  if (schedule_) return;
  const int rank = RecordGame();
  EndOneGame(rank);
  if (rank < 0 && game_->HighScore == savedHighScore_) return;
  savedHighScore_ = game_->HighScore;
  front_.SettingsSaved(SaveSettings());
}

// A game with points enters the table when it is among the ten best: its rank there, or -1.
int Session::RecordGame() {
  BestGame entry;
  entry.score = game_->Score;
  entry.when = BestGames::When(front_.LocalNow());
  entry.level = game_->PowerPeak;
  const int rank = best_.Add(entry);
  if (rank >= 0) front_.EnteredBestGames(rank);
  return rank;
}

bool Session::SaveSettings() {
  SettingsStore* store = schedule_ ? closeStore_ : &front_.Store();
  if (!store) return settingsOk_;
  settingsOk_ = WriteSettings(*store, *game_, front_.Memory(), &best_, front_.Chosen());
  return settingsOk_;
}

}  // namespace mv
