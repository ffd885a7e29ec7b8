#pragma once

#include "engine/base/Geometry.h"
#include "phases/ScenePictures.h"

// Where HelloWorld's tools wait, where they must be dragged and where they go once they have
// worked, with the lengths of their motions. Positions are reference units of the 768 × 1024
// page unless a name says points; durations are seconds.
namespace hello_world {

using engine::Vec2;

// A square that a dragged tool has to touch. Its lower-left corner is a reference position, its
// side is in window points: the side does not grow with the page.
using scene_pictures::TargetSquare;

// --- the panel -------------------------------------------------------------------------------
constexpr Vec2 kSlot{384, 60};  // the one slot every tool button comes to
constexpr Vec2 kScannerSlot{384, 90};
constexpr Vec2 kDryerSlot{400, 60};  // the dryer arrives here but is given back to kSlot
constexpr float kSlideTime = 0.5f;
constexpr float kScannerSlideTime = 1.0f;
constexpr float kSlideEaseRate = 0.5f;

// --- off the page ----------------------------------------------------------------------------
constexpr Vec2 kTaken{-200, -200};        // a button whose tool is held, a tool in the panel
constexpr Vec2 kOutlineGone{-1000, -1000};
constexpr Vec2 kScannerAway{-1000, -1000};
constexpr Vec2 kAirParked{-1000, -1000};  // the dryer's air stream between grabs
constexpr Vec2 kToolGone{-300, -300};     // a given-back dryer or drill, the fitted braces button
constexpr Vec2 kInjectionGone{-351, -265};
constexpr Vec2 kCloseUpGone{5000, 5000};  // the scanner's tooth, braces and drilled spot at the end
constexpr Vec2 kScannerLeaves{384, -1000};

// --- shared motions --------------------------------------------------------------------------
constexpr float kCaptionFade = 0.2f;
constexpr float kSettleScale = 0.8f;  // a tool put on its spot squashes to this and back
constexpr float kSettleTime = 0.3f;

// --- lamp ------------------------------------------------------------------------------------
constexpr TargetSquare kLampTarget{{600, 440}, 10};
constexpr Vec2 kLampSpot{530, 350};
constexpr Vec2 kArrowLow{610, 350};  // the arrow over the lamp bobs between these
constexpr Vec2 kArrowHigh{610, 360};
constexpr float kArrowStep = 0.2f;
constexpr float kLampPlacedFace = 0.3f;  // blink, then the normal face
constexpr float kLampOnFace = 2.0f;      // happy, then the normal face

// --- skin wrapper ----------------------------------------------------------------------------
constexpr TargetSquare kWrapperTarget{{250, 325}, 10};
constexpr Vec2 kWrapperSpot{210, 225};
constexpr Vec2 kWrapperRest{195, 195};
constexpr float kWrapperRestTime = 1.0f;
constexpr int kWrapperAppliedZ = 11;
constexpr int kTopSkinFrames = 7;
constexpr float kTopSkinFrameTime = 0.3f;
constexpr float kWrapperFace = 1.0f;

// --- tongue presser --------------------------------------------------------------------------
constexpr TargetSquare kPresserTarget{{250, 310}, 15};
constexpr Vec2 kPresserSpot{268, 235};
constexpr Vec2 kPresserRest{275, 300};
constexpr float kPresserRestTime = 0.5f;
constexpr float kPresserEaseRate = 0.5f;
constexpr Vec2 kTonguePressed{385, 340};
constexpr float kTonguePressTime = 1.0f;
constexpr float kPresserAfter = 2.0f;  // the face, the presser's exit, the burst and the frame

// --- injection -------------------------------------------------------------------------------
constexpr TargetSquare kInjectionTarget{{530, 500}, 10};
constexpr Vec2 kInjectMark{351, 265};
constexpr float kInjectionHeldAngle = -60;
constexpr float kInjectionTurnBack = 0.1f;
constexpr float kSyringeAngle = 40;
constexpr Vec2 kPlungerNudgePoints{5, -2};   // on insertion
constexpr Vec2 kPlungerPressPoints{-2, -2.6f};  // each press, along the syringe
constexpr float kFluidPerPress = 0.01f;
constexpr float kSyringeFade = 0.4f;
constexpr float kInjectionFace = 1.0f;

// --- scanner ---------------------------------------------------------------------------------
constexpr TargetSquare kScannerTarget{{384, 630}, 10};
constexpr Vec2 kScannerSpot{384, 390};
constexpr Vec2 kScanToothSpot{361.5f, 301};
constexpr float kScannerFace = 1.0f;

// --- braces ----------------------------------------------------------------------------------
constexpr TargetSquare kBracesTarget{{384, 320}, 10};
constexpr Vec2 kBracesFitted{380, 320};
constexpr float kBracesShrink = 0.7f;
constexpr float kBracesShrinkTime = 0.3f;
constexpr float kBracesAwayTime = 1.0f;
constexpr float kBracesRegrowTime = 0.3f;
constexpr float kBracesBackTime = 0.1f;  // a given-back button grows to full size again
constexpr float kBracesFace = 1.0f;

// --- dryer -----------------------------------------------------------------------------------
constexpr float kDryerMinX = 400;      // the dryer moves and works only right of this
constexpr float kDryerPickX = 401;
constexpr Vec2 kDryerAirOffset{75, 10};  // the air leaves the nozzle, left of and below the finger
constexpr float kDryerStep = 0.005f;   // progress per counted move
constexpr float kDryerDone = 0.5f;

// --- drill -----------------------------------------------------------------------------------
constexpr float kDrillStep = 0.01f;
constexpr float kDrillDone = 1.0f;
constexpr float kDrillFrameTime = 0.025f;
constexpr float kDrillPainAfter = 2.0f;
constexpr float kDrillCaptionFade = 2.0f;
constexpr float kScannerLeaveWait = 3.0f;
constexpr float kScannerLeaveTime = 5.0f;

}  // namespace hello_world
