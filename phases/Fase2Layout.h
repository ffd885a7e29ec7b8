#pragma once

#include "engine/base/Geometry.h"
#include "phases/ScenePictures.h"

// Where Fase2's tooth, overlays and tools lie, where each tool must be dragged, and the script
// that each applied tool starts: its steps in the order they start, with their waits. Positions
// are reference units of the 768 × 1024 page; durations are seconds, counted from the moment the
// tool is applied.
namespace fase2 {

using engine::Vec2;

// A square that a dragged tool has to touch. Its lower-left corner is a reference position, its
// side is in window points: the side does not grow with the page.
using scene_pictures::TargetSquare;

// --- the tooth -------------------------------------------------------------------------------
constexpr Vec2 kBackground{384, 512};
constexpr Vec2 kTooth{381, 322};  // the tooth and both overlays
constexpr Vec2 kPanel{384, 75};
constexpr float kFullOverlay = 100;  // percent: the whole picture shows
constexpr Vec2 kOverlayMidpoint{0, 0};
constexpr Vec2 kOverlayChangeRate{0, 1};  // a vertical strip, growing from the bottom

// --- the panel -------------------------------------------------------------------------------
constexpr Vec2 kSlot{384, 60};
constexpr Vec2 kCreamRemoverSlot{384, 50};
constexpr Vec2 kWaiting{1250, 60};  // a button that has not arrived, right of the page
constexpr Vec2 kCreamRemoverWaiting{1250, 50};
constexpr float kArriveTime = 1.0f;
constexpr float kArriveEaseRate = 0.3f;

// --- off the page ----------------------------------------------------------------------------
constexpr Vec2 kToolAway{1000, 60};        // a tool in the panel (and the animation layers at start)
constexpr Vec2 kTakenAway{1000, 60};       // the button of a held blood remover, dropper or melter
constexpr Vec2 kFillerTakenAway{1200, 60};  // the button of a held cream filler
constexpr Vec2 kRemoverTakenAway{1200, 50};
constexpr Vec2 kLayerGone{-300, -300};      // an animation layer once it has played
constexpr Vec2 kMeltedWaiting{-1000, 322};
constexpr Vec2 kDroppedWaiting{-1000, 430};
constexpr Vec2 kDroppedGivenBack{-1700, -500};

// --- the frame -------------------------------------------------------------------------------
constexpr Vec2 kNextBack{640, 860};
constexpr Vec2 kNextAfterFillerGivenBack{682, 860};
constexpr float kNextReturnTime = 0.2f;

// --- shared ----------------------------------------------------------------------------------
constexpr Vec2 kCaption{150, 300};
constexpr Vec2 kBloodCaption{170, 300};
constexpr float kCaptionFade = 1.0f;
constexpr Vec2 kAnimationSpot{380, 330};  // the cream layers over the tooth's hole
constexpr Vec2 kMelterSmoke{384, 450};
constexpr float kMelterSmokeScaleX = 0.5f;
constexpr float kMelterSmokeScaleY = 0.4f;

// --- the scripts -----------------------------------------------------------------------------
// What one step of a tool's script does. A script's steps start in the order of its table; a
// step with a wait takes effect that long after the script started, the others at once.
enum class Cue {
  Pulse,         // the tool pulses
  Settle,        // the tool lies on `spot`, its outline goes
  Applied,       // the tool's state becomes 2
  Leaves,        // the tool spins away to the middle of the tooth
  NextArrives,   // the next tool's button slides into its slot
  CaptionFades,  // the tool's name fades out
  Burst,         // the completion burst
  Sound,         // `sound` plays once
  LoopSound,     // `sound` starts, looping until a SoundStops
  SoundStops,    // every effect stops
  FrameBack,     // the next button slides back and the settings show
  HoldModeEnds,  // the frame leaves tool-hold mode at once
  Scene,         // the scene's own step: the blood, the cream layers or the piece on the tooth
};

struct ScriptStep {
  Cue cue;
  float wait;         // seconds, for the cues that wait
  Vec2 spot;          // Settle
  const char* sound;  // Sound, LoopSound
};

constexpr ScriptStep step(Cue cue) { return {cue, 0, {}, nullptr}; }
constexpr ScriptStep stepAfter(float wait, Cue cue) { return {cue, wait, {}, nullptr}; }
constexpr ScriptStep settleOn(Vec2 spot) { return {Cue::Settle, 0, spot, nullptr}; }
constexpr ScriptStep playOnce(const char* sound) { return {Cue::Sound, 0, {}, sound}; }
constexpr ScriptStep playLooping(const char* sound) { return {Cue::LoopSound, 0, {}, sound}; }

// --- blood remover ---------------------------------------------------------------------------
constexpr Vec2 kBloodRemoverSpot{384, 500};
constexpr TargetSquare kBloodRemoverTarget{{382, 700}, 2};
constexpr float kBloodStepInterval = 0.05f;
constexpr float kBloodStep = 0.9f;  // percent taken off both overlays per step
constexpr float kBloodBurst = 7.0f;
constexpr float kFillerArrives = 2.0f;  // after the last of the blood is gone
// The blood is sucked away step by step (the scene's timer) while the finger holds the tool on.
constexpr ScriptStep kBloodRemoverScript[] = {
    step(Cue::Pulse),
    settleOn(kBloodRemoverSpot),
    step(Cue::Applied),
    step(Cue::Scene),  // the blood steps start
    stepAfter(kBloodBurst, Cue::Burst),
    playOnce("Blood Vaccume.m4a"),
};
// Once the blood is gone.
constexpr ScriptStep kBloodRemovalEnd[] = {
    step(Cue::Leaves),
    stepAfter(kFillerArrives, Cue::NextArrives),
    step(Cue::CaptionFades),
    step(Cue::HoldModeEnds),
};

// --- cream filler ----------------------------------------------------------------------------
constexpr Vec2 kCreamFillerSpot{520.5f, 502};
constexpr TargetSquare kCreamFillerTarget{{525, 525}, 20};
constexpr float kCreamFrameTime = 0.1f;
constexpr float kFillerDentHold = 2.0f;  // the squeezed cream stays this long after its frames
constexpr float kLayerLeaveTime = 1.0f;
constexpr float kFillerSmoothWait = 2.0f;
constexpr float kFillerExit = 4.5f;
constexpr float kFillerSoundStops = 4.2f;
constexpr float kFillerBurst = 5.0f;
constexpr float kFillerCaptionFades = 5.5f;
constexpr float kRemoverArrives = 7.0f;
constexpr float kFillerFrameBack = 7.0f;
constexpr ScriptStep kCreamFillerScript[] = {
    settleOn(kCreamFillerSpot),
    step(Cue::Scene),  // the cream squeezed into the hole, then smoothed over it
    stepAfter(kFillerExit, Cue::Leaves),
    stepAfter(kRemoverArrives, Cue::NextArrives),
    stepAfter(kFillerBurst, Cue::Burst),
    stepAfter(kFillerCaptionFades, Cue::CaptionFades),
    step(Cue::Applied),
    playLooping("Cream Fill.m4a"),
    stepAfter(kFillerSoundStops, Cue::SoundStops),
    stepAfter(kFillerFrameBack, Cue::FrameBack),
};

// --- cream remover ---------------------------------------------------------------------------
constexpr Vec2 kCreamRemoverAnchor{0.15f, 0.5f};
constexpr float kCreamRemoverMinX = 428;  // it moves and works only right of this
constexpr float kCreamRemoverPickX = 429;
constexpr Vec2 kCreamRemoverSpot{570, 600};  // its outline; the tool itself snaps to kCreamRemoverAt
constexpr Vec2 kCreamRemoverAt{430, 600};
constexpr TargetSquare kCreamRemoverTarget{{382, 600}, 10};
constexpr float kRemoverSmoothBackWait = 1.0f;
constexpr float kRemoverDentBackWait = 3.0f;
constexpr float kRemoverDentBackFrameTime = 0.15f;
constexpr float kRemoverFillingBack = 2.5f;  // the finished filling shows whole again
constexpr float kRemoverCaptionFades = 6.0f;
constexpr float kRemoverSoundStops = 6.5f;
constexpr float kRemoverExit = 7.0f;
constexpr float kRemoverBurst = 7.0f;
constexpr float kRemoverFrameBack = 7.0f;
constexpr float kDropperArrives = 7.5f;
constexpr ScriptStep kCreamRemoverScript[] = {
    settleOn(kCreamRemoverAt),
    step(Cue::Scene),  // the cream layers play back, and the finished filling shows whole
    stepAfter(kRemoverExit, Cue::Leaves),
    stepAfter(kDropperArrives, Cue::NextArrives),
    stepAfter(kRemoverFrameBack, Cue::FrameBack),
    stepAfter(kRemoverBurst, Cue::Burst),
    stepAfter(kRemoverCaptionFades, Cue::CaptionFades),
    step(Cue::Applied),
    playLooping("Vaccume.m4a"),
    stepAfter(kRemoverSoundStops, Cue::SoundStops),
};

// --- dropper ---------------------------------------------------------------------------------
constexpr Vec2 kDropperSpot{556, 460};
constexpr TargetSquare kDropperTarget{{382, 400}, 2};
constexpr Vec2 kPieceBehindDropper{170, 0};  // the piece hangs at the dropper's tip, this far left
constexpr Vec2 kPieceDropped{384, 440};
constexpr Vec2 kMeltedSpot{384, 285};
constexpr float kPieceFallWait = 2.5f;
constexpr Vec2 kPieceOnTooth{384, 395};
constexpr float kPieceFallTime = 1.0f;
constexpr float kDropperExit = 4.0f;
constexpr float kDropperCaptionFades = 4.0f;
constexpr float kDropperBurst = 4.0f;
constexpr float kDropperSoundStops = 4.0f;
constexpr float kMelterArrives = 5.0f;
constexpr float kDropperFrameBack = 5.0f;
constexpr ScriptStep kDropperScript[] = {
    settleOn(kDropperSpot),
    step(Cue::Scene),  // the piece falls onto the tooth
    stepAfter(kMelterArrives, Cue::NextArrives),
    stepAfter(kDropperFrameBack, Cue::FrameBack),
    stepAfter(kDropperExit, Cue::Leaves),
    stepAfter(kDropperCaptionFades, Cue::CaptionFades),
    stepAfter(kDropperBurst, Cue::Burst),
    step(Cue::Applied),
    playLooping("Tool.m4a"),
    stepAfter(kDropperSoundStops, Cue::SoundStops),
};

// --- melter ----------------------------------------------------------------------------------
constexpr Vec2 kMelterSpot{550, 580};
constexpr TargetSquare kMelterTarget{{680, 690}, 2};
constexpr float kMelterFrameTime = 0.2f;
constexpr float kMeltTime = 7.0f;
constexpr float kMeltScaleX = 1.7f;  // the piece spreads flat as it melts
constexpr float kMeltScaleY = 0.7f;
constexpr Vec2 kPieceMelted{384, 360};
constexpr float kSmokeShows = 0.5f;
constexpr float kSmokeHides = 7.0f;
constexpr float kMelterCaptionFades = 7.0f;
constexpr float kMelterBurst = 7.0f;
constexpr float kMelterExit = 7.0f;
constexpr float kMelterSoundStops = 6.9f;
constexpr float kMelterFrameBack = 7.0f;
constexpr ScriptStep kMelterScript[] = {
    settleOn(kMelterSpot),
    step(Cue::Applied),
    step(Cue::Scene),  // the melter's frames play and the piece melts flat
    stepAfter(kMelterCaptionFades, Cue::CaptionFades),
    stepAfter(kMelterBurst, Cue::Burst),
    stepAfter(kMelterExit, Cue::Leaves),
    step(Cue::Scene),  // the smoke
    playLooping("TOol Melter.m4a"),
    stepAfter(kMelterFrameBack, Cue::FrameBack),
    stepAfter(kMelterSoundStops, Cue::SoundStops),
};

// --- frame lists -----------------------------------------------------------------------------
constexpr const char* kDentFrameFormat = "cfanimdent_%d.png";
constexpr int kDentFrames = 21;
constexpr const char* kFillFrameFormat = "cfanim_%d.png";
constexpr int kFillFrames = 15;
constexpr const char* kMelterFrames[] = {"tool_melter1.png", "tool_melter2.png"};

}  // namespace fase2
