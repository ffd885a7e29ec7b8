#pragma once

#include "engine/base/Geometry.h"

// Where Fase3's tools wait, where they work and where they go once done, with the lengths of
// their motions and the sizes of each step's progress. Positions are reference units of the
// 768 × 1024 page unless a name says points; durations are seconds; "per s" amounts are
// multiplied by the layout scale factor.
namespace fase3 {

using engine::Vec2;

// --- the panel -------------------------------------------------------------------------------
constexpr Vec2 kSlot{384, 60};            // the slot of the shower, water remover and syringe
constexpr Vec2 kDirtRemoverSlot{384, 120};  // the pad's button hangs from here
constexpr Vec2 kButtonWaiting{1000, 60};  // a button not yet arrived, or whose tool is held
constexpr float kSlideTime = 1.0f;
constexpr float kSlideEaseRate = 0.3f;
constexpr float kCaptionFadeIn = 1.0f;
constexpr float kCaptionFadeOut = 1.0f;
constexpr Vec2 kCaption{150, 300};

// --- expressions after a pick or a drain -----------------------------------------------------
constexpr float kShowerPickFace = 0.5f;   // blinking, then the normal face
constexpr float kRemoverPickFace = 1.0f;  // weired, then the normal face
constexpr float kDrainedFace = 1.0f;      // an eye shut, then the normal face
constexpr float kStartRandomFaceAfter = 6.0f;

// --- syringe ---------------------------------------------------------------------------------
// The four parts, where the finger holds the barrel: offsets from the finger.
constexpr float kNeedleAbove = 80;
constexpr float kFluidAbove = 44;
constexpr float kPlungerBelow = 26;
// The heights at which the parts are shown in the panel or put away.
constexpr float kBarrelY = 191;
constexpr float kNeedleY = 280;
constexpr float kFluidY = 235;
constexpr float kPlungerY = 165;
constexpr float kSyringeShownX = 384;
constexpr float kSyringeHiddenX = -384;

// One swelling the syringe drains: where its mark shows, the square the needle has to touch
// (lower-left corner in reference units, side in window points), and where the four parts sit
// once the needle is in.
struct SwellingTarget {
  Vec2 mark;
  Vec2 corner;
  float sidePoints;
  Vec2 barrel;
  Vec2 needle;
  Vec2 fluid;
  Vec2 plunger;
};
constexpr SwellingTarget kLeftSwelling{{295, 425},   {280, 410},   5,           {291.5f, 308.5f},
                                       {291.5f, 390.5f}, {291.5f, 352.5f}, {291.5f, 284.5f}};
constexpr SwellingTarget kRightSwelling{{468, 430}, {480, 410}, 5, {464, 311}, {464, 392}, {464, 355}, {464, 287}};
constexpr Vec2 kMarkWaiting{-200, -200};
constexpr Vec2 kMarkAwayPoints{10000, 10000};  // the marks while the needle is in, window points
constexpr Vec2 kMarkDrained{-200, -300};
// Put away after a drain: the parts below the page.
constexpr Vec2 kBarrelAway{-384, -191};
constexpr Vec2 kNeedleAway{-384, -280};
constexpr Vec2 kFluidAway{-384, -245};
constexpr Vec2 kPlungerAway{-384, -165};
constexpr Vec2 kSyringeButtonGone{-500, -500};
constexpr float kPlungerPull = 3;          // down, per counted move
constexpr float kFillPerPull = 0.06f;      // of the vertical unit scale, per counted move
constexpr float kShrinkPerPull = 0.04f;    // per s, of the swelling's factor
constexpr int kSwellingFadePerPull = 13;   // opacity

// --- dirt remover ----------------------------------------------------------------------------
constexpr float kDirtStart = 255;
constexpr float kWipePerMove = 5.1f;   // off a patch's counter, onto the pad's
constexpr int kPadHeldZ = 31;          // the clean pad; its soiled overlay one above
constexpr int kPadSinkingZ = 12;       // between the dustbin's halves
constexpr Vec2 kPadThrown{120, 300};   // over the dustbin
constexpr float kPadThrowTime = 0.5f;
constexpr float kPadSinkAfter = 0.5f;
constexpr Vec2 kPadSunk{120, -300};
constexpr float kPadSinkTime = 3.0f;
constexpr float kThrowCaptionFade = 0.1f;
constexpr Vec2 kDirtBurst{384, 380};
constexpr float kDirtBurstWait = 1.5f;
constexpr float kDoneCaptionFade = 0.2f;
constexpr Vec2 kDirtRemoverGone{-200, 110};
constexpr float kDirtRemoverLeaves = 0.5f;

// --- the completion burst ----------------------------------------------------------------------
constexpr float kBurstWait = 0.5f;

}  // namespace fase3
