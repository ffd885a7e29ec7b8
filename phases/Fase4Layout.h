#pragma once

#include "engine/base/Geometry.h"

// Where Fase4's germs, tools and foam are, where the tools go, the lengths of their motions and
// the sizes of each step's progress. Positions are reference units of the 768 × 1024 page unless
// a name says points; durations are seconds.
namespace fase4 {

using engine::Vec2;

constexpr int kGermCount = 5;
constexpr int kBubbleCount = 41;

// --- the panel -------------------------------------------------------------------------------
constexpr Vec2 kSlot{384, 60};             // where a tool given back waits
constexpr Vec2 kTongueCleanerSlot{384, 75};  // where the tongue cleaner and the brush arrive
constexpr Vec2 kFreshenerSlot{384, 100};
constexpr Vec2 kButtonWaiting{1200, 75};
constexpr Vec2 kButtonTaken{1200, 60};     // a button whose tool is held
constexpr Vec2 kToolWaiting{-200, -200};
constexpr Vec2 kFreshenerWaiting{1000, 100};
constexpr Vec2 kFreshenerTaken{1200, 60};
constexpr Vec2 kFreshenerToolWaiting{1500, 60};
constexpr float kSlideTime = 1.0f;
constexpr float kSlideEaseRate = 0.3f;
constexpr float kCaptionFade = 1.0f;
constexpr Vec2 kCaption{150, 300};
constexpr Vec2 kTongueCaption{130, 270};
constexpr float kNextToolAfter = 0.5f;  // the shower after the brushing, the remover after the washing

// --- expressions and the random face ---------------------------------------------------------
constexpr float kRandomFaceAfter = 6.0f;
constexpr float kGermFace = 0.3f;
constexpr float kBlinkAfterPick = 2.0f;
constexpr float kConfusedAfterPick = 2.0f;
constexpr float kToolDoneFace = 1.0f;
constexpr float kToolBackFace = 0.4f;
constexpr float kRinseFace = 2.0f;  // shower and water remover: blinking, then normal
constexpr float kFreshenerHappy = 2.5f;
constexpr float kFreshenerNormal = 5.0f;
constexpr float kFreshenerBackFace = 1.5f;

// --- germs -----------------------------------------------------------------------------------
constexpr Vec2 kGerms[kGermCount] = {{355, 415}, {280, 395}, {365, 328}, {420, 360}, {485, 380}};
constexpr int kGermZ = 12;
constexpr Vec2 kGermPulse{0.8f, 0.9f};  // axis scale at the pulse's low
constexpr float kGermPulseBack = 0.5f;
constexpr float kBlastShows = 0.5f;
constexpr Vec2 kBlastAway{-200, -200};
constexpr float kBlastLeaves = 1.0f;

// --- tongue cleaner --------------------------------------------------------------------------
constexpr int kTongueDirtStart = 255;

// --- tooth brush -----------------------------------------------------------------------------
constexpr float kBrushHeadLeft = 130;  // the brush head's distance left of the finger
constexpr float kFoamPerPass = 5;
constexpr float kFoamFull = 250;
constexpr int kBubblesToBrush = 35;    // more than this many full bubbles end the step
constexpr Vec2 kSpongeAway{-100, -200};
constexpr Vec2 kSpongeBrushed{-500, -500};
constexpr Vec2 kSpongeBack{-300, -300};
constexpr Vec2 kSpongeStart{-900, -900};
constexpr float kSpongeScale = 1.2f;
constexpr int kSpongeZ = 14;

// One group of foam bubbles: `count` bubbles k = 0, 1, … at base + step × k along one axis and a
// random place in [low, high] along the other.
struct BubbleGroup {
  int count;
  bool rowAlongX;  // a row: x = base + step k, y random; else a column: y = base + step k
  float base;
  float step;
  float low;
  float high;
  bool randomZ;  // z 12, 13 or 14 at random, else 13
};
constexpr BubbleGroup kBubbleGroups[] = {
    {6, false, 355, 18, 205, 237, false},
    {6, false, 320, 25, 510, 540, false},
    {14, true, 260, 13, 445, 490, true},
    {15, true, 260, 12, 280, 340, true},
};
constexpr float kBubbleSize = 1.3f;        // s × (1.3 + 0.2 u)
constexpr float kBubbleSizeSpread = 0.2f;
// The swell after brushing: to s × (1.3 + 0.3 u) in (1.2 + 0.4 u) s, to s × (1.4 + 0.4 u) in
// (2.2 + 0.8 u) s, forever.
constexpr float kSwellLow = 1.3f, kSwellLowSpread = 0.3f, kSwellLowTime = 1.2f, kSwellLowTimeSpread = 0.4f;
constexpr float kSwellHigh = 1.4f, kSwellHighSpread = 0.4f, kSwellHighTime = 2.2f, kSwellHighTimeSpread = 0.8f;

// --- shower washing the foam -----------------------------------------------------------------
constexpr float kWashPerPass = 25;
constexpr float kFoamClean = 20;  // a bubble at or below this counts as clean
constexpr int kCleanToFinish = 39;

// --- mouth freshener -------------------------------------------------------------------------
constexpr Vec2 kSprayAbove{0, 80};
constexpr float kSprayShows = 0.5f;
constexpr int kSprayZ = 30;

}  // namespace fase4
