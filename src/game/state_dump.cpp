#include "game/state_dump.h"

#include <sstream>

namespace mv {

namespace {

// Every plain number of the game state, by name.
#define MV_SCALARS(X)                                                                              \
  X(NewCode)                                                                                       \
  X(WildWait) X(WildOdds) X(RunNeed) X(RunNeedNormal) X(Chain) X(PowerLevel) X(PopupCount)         \
      X(Matched) X(Score) X(ShowHigh) X(RunColor) X(FallCount) X(ThrowCol) X(ThrowRow) X(SlideDir) \
          X(SlidePass) X(SlideStep) X(CursorCol) X(LandRow) X(ColumnFull) X(GameOver) X(Closing)   \
              X(Paused) X(Aborted) X(InPlay) X(OverRow) X(CursorFrame) X(PulseLevel) X(PulseFloor) \
                  X(PulseStep) X(BonusShow) X(BonusStep) X(BombActive) X(BombStep) X(LeftLast)     \
                      X(RightLast) X(LeftDelay) X(RightDelay) X(LeftRepeats) X(RightRepeats)       \
                          X(NoShade) X(Ready) X(PreviewX) X(ThrowLock) X(ThrowStage) X(StageStep)  \
                              X(ThrowActive) X(DropInterval) X(BaseInterval) X(ReliefLeft)         \
                                  X(ThrowCount) X(EraseStep) X(PopupRise) X(PowerUpStep)           \
                                      X(PowerFlash) X(PowerBarX) X(PowerBarStep) X(Bonus)          \
                                          X(BonusTime) X(Congrats) X(PauseBlink) X(OverTop)        \
                                              X(OverBreakBase) X(BreakFrame) X(Timer1Last)

class Json {
 public:
  void Key(const std::string& k) {
    Sep();
    out_ << '"' << k << "\":";
    fresh_ = true;
  }
  void Num(long long v) {
    Sep();
    out_ << v;
  }
  void Bool(bool b) {
    Sep();
    out_ << (b ? "true" : "false");
  }
  void Str(const std::string& s) {
    Sep();
    out_ << '"';
    for (char c : s) {
      if (static_cast<unsigned char>(c) < 0x20) {
        // A fixed-width text read from the settings is filled with zero characters.
        static const char* kHex = "0123456789abcdef";
        out_ << "\\u00" << kHex[(c >> 4) & 0xF] << kHex[c & 0xF];
        continue;
      }
      if (c == '"' || c == '\\') out_ << '\\';
      out_ << c;
    }
    out_ << '"';
  }
  void Open(char c) {
    Sep();
    out_ << c;
    fresh_ = true;
  }
  void Close(char c) {
    out_ << c;
    fresh_ = false;
  }
  template <typename T>
  void Row(const T* first, int from, int to) {
    Open('[');
    for (int i = from; i <= to; ++i) Num(first[i]);
    Close(']');
  }
  template <typename Row>
  void Grid(const Row* rows, int lastRow, int lastCol) {
    Open('[');
    for (int r = 1; r <= lastRow; ++r) this->Row(rows[r], 1, lastCol);
    Close(']');
  }
  std::string Text() const { return out_.str(); }

 private:
  void Sep() {
    if (!fresh_) out_ << ',';
    fresh_ = false;
  }
  std::ostringstream out_;
  bool fresh_ = true;
};

const char* kMenuNames[kMenuItems] = {"STARTG", "PAUSEG", "STOPG", "QUIT", "SE", "VERSION"};

}  // namespace

bool IsNumericVariable(const std::string& name) {
#define MV_NAME(v) \
  if (name == #v) return true;
  MV_SCALARS(MV_NAME)
#undef MV_NAME
  return false;
}

i32* NumericVariable(Game& g, const std::string& name) {
#define MV_FIND(v) \
  if (name == #v) return &g.v;
  MV_SCALARS(MV_FIND)
#undef MV_FIND
  return nullptr;
}

std::string DumpState(Game& g, const std::vector<SoundEvent>& sounds) {
  Json j;
  j.Open('{');
  j.Key("tick");
  j.Num(g.Os.Tick());
#define MV_WRITE(v) \
  j.Key(#v);        \
  j.Num(g.v);
  MV_SCALARS(MV_WRITE)
#undef MV_WRITE
  j.Key("HighScore");
  j.Str(g.HighScore);
  j.Key("SeFlag");
  j.Str(g.SeFlag);
  j.Key("LeftKey");
  j.Num(g.LeftKey);
  j.Key("RightKey");
  j.Num(g.RightKey);
  j.Key("DrawCount");
  j.Num(static_cast<long long>(g.DrawCount));
  j.Key("Timer1Enabled");
  j.Num(g.Timer1Enabled ? 1 : 0);
  j.Key("LoopActive");
  j.Num(g.LoopActive ? 1 : 0);

  // The grids by rows from 1, each row by columns from 1.
  j.Key("Board");
  j.Grid(g.Board, kRows, kCols);
  j.Key("BoardSnap");
  j.Grid(g.BoardSnap, kRows, kCols);
  j.Key("BoardTmp");
  j.Grid(g.BoardTmp, kRows, kCols);
  j.Key("EraseMark");
  j.Grid(g.EraseMark, kRows, kCols);
  j.Key("DiagSpec");
  j.Grid(g.DiagSpec, 12, 3);
  j.Key("DiagCells");
  j.Grid(g.DiagCells, 13, 8);
  j.Key("Piece");
  j.Row(g.Piece, 1, 2);
  j.Key("SlideMask");
  j.Row(g.SlideMask, 1, kCols);
  j.Key("SlideRow");
  j.Row(g.SlideRow, 1, kCols);
  for (auto [name, arr] : {std::pair{"Gauge", &g.Gauge}, {"GaugePending", &g.GaugePending}}) {
    j.Key(name);  // entry 1 the icon size, entry 2 its step, each by colour 0 to 4
    j.Open('[');
    for (int e = 1; e <= 2; ++e) j.Row((*arr)[e], 0, 4);
    j.Close(']');
  }
  j.Key("Popups");
  j.Open('[');
  for (int p = 1; p <= g.PopupCount && p <= kMaxPopups; ++p) {
    const i32 entry[3] = {g.Popups[p].Col, g.Popups[p].Row, g.Popups[p].Points};
    j.Row(entry, 0, 2);
  }
  j.Close(']');
  j.Key("SlotOn");
  j.Row(g.SlotOn, 1, kSlots);
  j.Key("SlotInterval");
  j.Row(g.SlotInterval, 1, kSlots);
  j.Key("SlotLast");
  j.Row(g.SlotLast, 1, kSlots);
  j.Key("SlotSaved");
  j.Row(g.SlotSaved, 1, kSlots);

  j.Key("sounds");
  j.Open('[');
  for (const SoundEvent& s : sounds) {
    j.Open('{');
    j.Key("tick");
    j.Num(s.tick);
    j.Key("name");
    j.Str(s.name);
    j.Key("mode");
    j.Num(s.mode);
    j.Close('}');
  }
  j.Close(']');

  j.Key("menu");
  j.Open('{');
  for (int i = 0; i < kMenuItems; ++i) {
    j.Key(kMenuNames[i]);
    j.Open('{');
    j.Key("enabled");
    j.Bool(g.MenuEnabled[i]);
    j.Key("checked");
    j.Bool(g.MenuChecked[i]);
    j.Close('}');
  }
  j.Close('}');
  j.Close('}');
  return j.Text();
}

}  // namespace mv
