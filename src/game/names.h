// Names for the numbers that address the game's pictures and timer slots. The game, the view and
// the artwork tool all number sprites, layers, panels and slots the same way; this is the one place
// that says which number is which.
#pragma once

namespace mv {

// The sprite set: each number is one small picture. A cell code is also the number of the sprite
// that draws the cell (0 to 24 blocks, 25 to 28 cursor frames, 29 empty, 82 wildcard).
namespace sprite {
constexpr int kFirstBlock = 0;    // 0 to 4 plain blocks, 5 to 24 arrow blocks
constexpr int kFirstCursor = 25;  // 25 to 28
constexpr int kCursorFrames = 4;
constexpr int kEmptyCell = 29;
constexpr int kScoreTab = 30;
constexpr int kNextTab = 31;
constexpr int kCrownRaised = 32;
constexpr int kCrownPressed = 33;
constexpr int kStartRaised = 34;
constexpr int kStartPressed = 35;
constexpr int kQuitRaised = 36;
constexpr int kQuitPressed = 37;
constexpr int kPauseDisabled = 38;
constexpr int kPauseReady = 39;
constexpr int kPausePressed = 40;
constexpr int kNextFrame = 41;
constexpr int kScratch = 42;    // a block scaled at run time
constexpr int kFirstWarp = 43;  // 43 to 46
constexpr int kLastWarp = 46;
constexpr int kShade = 47;  // used with SRCAND
constexpr int kBlankStrip = 48;
constexpr int kFirstCrumble = 49;  // 49 to 53, 25 squares down to 5
constexpr int kLastCrumble = 53;
constexpr int kScoreDigits = 54;
constexpr int kHighDigits = 55;
constexpr int kPanelDigits = 56;
constexpr int kDigitMask = 57;
constexpr int kPowerFrame = 58;
constexpr int kGaugeFrame = 59;
constexpr int kPowerDim = 60;
constexpr int kPowerLit = 61;
constexpr int kOutlineMask = 62;
constexpr int kWhiteInk = 63;
constexpr int kTimesSign = 64;
constexpr int kTimesMask = 65;
constexpr int kTabMask = 66;
constexpr int kLongButtonMask = 67;
constexpr int kButtonMask = 68;
constexpr int kPauseWord = 69;
constexpr int kPauseWordMask = 70;
constexpr int kGreyBlock = 71;
constexpr int kGameOverWords = 72;
constexpr int kLitFace = 73;
// Slide overlays: image and mask for one push left, one right, two left, two right.
constexpr int kLeftOverlay = 74;
constexpr int kLeftOverlayMask = 75;
constexpr int kRightOverlay = 76;
constexpr int kRightOverlayMask = 77;
constexpr int kDoubleLeftOverlay = 78;
constexpr int kDoubleLeftOverlayMask = 79;
constexpr int kDoubleRightOverlay = 80;
constexpr int kDoubleRightOverlayMask = 81;
constexpr int kWildcard = 82;
constexpr int kPopupDigits = 83;
constexpr int kCongratsBanner = 84;
constexpr int kCount = 85;
}  // namespace sprite

// The well's surfaces: the visible view and the off-screen layers it is composed from.
namespace layer {
constexpr int kView = 0;
constexpr int kBoard = 1;
constexpr int kDim = 2;
constexpr int kBombTint = 3;
constexpr int kBombFrame = 4;
constexpr int kBombFrameMask = 5;
constexpr int kCount = 6;
constexpr int kWellW = 147;  // the view, board and dim layers
constexpr int kWellH = 210;
constexpr int kBoxW = 115;  // the bomb box layers
constexpr int kBoxH = 94;
}  // namespace layer

// The panels on the window.
namespace panel {
constexpr int kWellFrame = 0;
constexpr int kScore = 1;
constexpr int kNext = 2;
constexpr int kHighScoreButton = 3;
constexpr int kControlBar = 4;
constexpr int kPower = 5;
constexpr int kGauge = 6;
constexpr int kCount = 7;

struct Place {
  int left, top, w, h;
};
constexpr int kClientW = 161;
constexpr int kClientH = 331;
// The well frame stands centred; the panels below it and the high-score button share its left.
constexpr int kFrameLeft = (kClientW - 151) / 2;
constexpr Place kPlaces[kCount] = {
    {kFrameLeft, 56, 151, 214},  // well frame
    {62, 8, 88, 16},             // score
    {102, 27, 54, 27},           // next
    {kFrameLeft, 30, 33, 19},    // high-score button
    {kFrameLeft, 306, 151, 19},  // control bar
    {123, 272, 33, 27},          // power
    {kFrameLeft, 272, 118, 27},  // gauge
};
}  // namespace panel

// The timer slots of the main loop, each running one sequence of the game.
namespace slot {
constexpr int kCursor = 1;     // cursor animation and view composition
constexpr int kPromote = 2;    // the next block becomes the current one
constexpr int kThrow = 3;      // preview, shrink, warp, grow
constexpr int kSlide = 4;      // slide and settle
constexpr int kErase = 5;      // erase and chain
constexpr int kPopups = 6;     // the rise of the score popups
constexpr int kGauge = 7;      // power gauge and power-up
constexpr int kIndicator = 8;  // power indicator or bonus countdown
constexpr int kPauseBlink = 9;
constexpr int kOver = 10;  // the ending animation
constexpr int kCount = 10;
}  // namespace slot

}  // namespace mv
