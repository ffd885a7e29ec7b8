#pragma once

#include "engine/base/Geometry.h"

// Where LumafenPhase5's pictures start, where the bag's buttons go and when, how the tools follow
// the finger and how the defects fade. Positions are reference units of the 768 × 1024 page
// unless a name says points; durations are seconds.
namespace lumafen {

using engine::Vec2;

// --- the throat and the light ------------------------------------------------------------------
constexpr Vec2 kBackground{350, 510};
constexpr Vec2 kLightStart{300, 510};  // the light and the dark overlay, which always move together
constexpr float kOverlayScale = 1.27f;
constexpr float kLightStepPoints = 5;  // per frame, in each moving axis
constexpr Vec2 kGone{10000, 10000};    // a removed defect, the germ burst between bursts

// --- defects -----------------------------------------------------------------------------------
constexpr int kFadeStep = 10;  // opacity taken by one working move
constexpr int kFadeFloor = 5;  // at or under this the next working move removes the defect

// --- hints -------------------------------------------------------------------------------------
constexpr Vec2 kHintAway{-100, 220};
constexpr Vec2 kHintShown{130, 220};
constexpr float kHintSlide = 0.2f;

// --- the bag -----------------------------------------------------------------------------------
constexpr Vec2 kBagStart{-100, 140};
constexpr Vec2 kBagPlace{110, 140};
constexpr float kBagArrive = 0.5f;
constexpr Vec2 kBagCoverAway{-500, 215};  // while the buttons move
constexpr Vec2 kBagCoverRest{110, 215};   // between movements
constexpr Vec2 kBagCoverScale{1.7f, 1};   // axis scale
constexpr int kBagCoverZ = 20;
constexpr float kBagJellyTime = 0.2f;
constexpr float kBagJellyDelay = 2.2f;
constexpr float kBagOpensAfter = 1.0f;  // the bag opens by itself once the scene has started

// --- the tool buttons --------------------------------------------------------------------------
constexpr Vec2 kButtonStart{-100, 100};
constexpr Vec2 kButtonInBag{110, 100};
constexpr float kButtonArrive = 0.5f;
constexpr float kButtonStartScale = 0.5f;  // axis scale, until the bag first opens
// Coming out: wait, then a back-out move of kButtonOutMove to the place, growing to full size.
constexpr float kButtonComeOut = 0.5f;
constexpr float kButtonGrow = 1.2f;
constexpr float kBagCloseAfterIn = 1.2f;
// Going back: wait, then a back-in move of kButtonGoIn into the bag, shrinking to kButtonInBagScale.
constexpr float kButtonGoIn = 0.1f;
constexpr float kButtonShrink = 1.0f;
constexpr float kButtonInBagScale = 0.7f;
constexpr float kButtonHideAfter = 1.5f;
constexpr float kBagCloseAfterOut = 1.5f;

// Each button's place outside the bag and its waits: before it shows, before it comes out and
// before it goes back.
struct BagSlot {
  Vec2 place;
  float showAfter;
  float comeOutAfter;
  float goInAfter;
};
constexpr BagSlot kCottonSlot{{280, 100}, 0, 0.1f, 0};
constexpr BagSlot kTubeSlot{{410, 100}, 0.2f, 0.2f, 0.1f};
constexpr BagSlot kLaserSlot{{540, 98}, 0.3f, 0.3f, 0.2f};
constexpr BagSlot kDrillSlot{{670, 100}, 0.4f, 0.4f, 0.3f};

// --- the tools ---------------------------------------------------------------------------------
constexpr Vec2 kCottonRest{290, 160};
constexpr Vec2 kCottonAnchor{0.5f, 0.6f};
constexpr Vec2 kTubeRest{430, 115};
constexpr Vec2 kLaserBeamRest{640, 245};
constexpr Vec2 kLaserRest{540, 120};
constexpr Vec2 kLaserAnchor{0.3f, 0.8f};
constexpr Vec2 kLaserPointRest{670, 260};
constexpr Vec2 kDrillRest{672, 115};
constexpr Vec2 kDrillPointRest{672, 215};
constexpr float kLaserFrameTime = 0.1f;
constexpr float kDrillFrameTime = 0.2f;
constexpr float kLaserBeamAfter = 0.4f;  // the beam lights up this long after the pick

// A picked tool pops: scale to each size in turn.
struct PopStep {
  float scale;
  float duration;
};
constexpr PopStep kPickPop[] = {{1.3f, 0.15f}, {1.0f, 0.15f}, {1.1f, 0.1f}, {1.0f, 0.1f}};

// The laser follows the finger with its beam and hit point up and right of it; the height
// follows only while the finger is under kLaserHeightLimit.
constexpr float kLaserHeightLimit = 500;
constexpr Vec2 kLaserBeamOffset{100, 115};
constexpr Vec2 kLaserPointOffset{130, 140};
constexpr Vec2 kDrillPointOffset{0, 100};  // the drill's bit, above the finger

constexpr float kReturnTime = 0.3f;         // a released tool flies back to its rest
constexpr float kButtonPictureBack = 0.3f;  // then its button shows its own picture again

// --- the joystick and the next button ----------------------------------------------------------
constexpr Vec2 kJoystick{595, 825};
constexpr int kJoystickZ = 50;
constexpr int kNextZ = 12;

}  // namespace lumafen
