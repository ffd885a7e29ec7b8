/*
 * Builds one constant settings row per treatment scene. Each function fills its row in a lambda on
 * the first call and keeps it in a local static, so later calls return the same object. A field
 * that a row doesn't set keeps its default from PhaseSceneSettings. Through next.target the rows
 * form a chain: HelloWorld, Fase2, Fase3, LumafenPhase5, Fase4, then Studio.
 */
#include "phases/PhaseSceneTable.h"

namespace phase_frames {

const PhaseSceneSettings& helloWorld() {
  static const PhaseSceneSettings settings = [] {
    PhaseSceneSettings s;
    s.name = "HelloWorld";
    // With anchor y at 1 the home heights below place the picture's top edge, so they can't be
    // compared directly with the defaults, which place its middle.
    s.homeAnchor = {0.5f, 1};
    s.homeStart = {135, 870};
    s.nextStart = {640, 840};
    s.homeOpenY = 737;
    s.homeClosedY = 875;
    s.home = {VynTransitionSlideInL, 1.0f};
    s.charselPressEffect = true;
    s.next.target = SceneRoute::Fase2;
    s.next.change = {VynTransitionMoveInR, 1.0f};
    s.next.stopsLayerActions = true;
    s.soundPressEffect = true;
    s.burst.position = engine::Vec2(384, 380);
    return s;
  }();
  return settings;
}

const PhaseSceneSettings& fase2() {
  static const PhaseSceneSettings settings = [] {
    PhaseSceneSettings s;
    s.name = "Fase2";
    s.gearZ = 5;
    s.homeAnchor = {0.5f, 1};
    s.homeStart = {125, 900};
    s.charselStart = {125, 860};
    s.soundStart = {125, 850};
    s.nextZ = 6;
    s.homeOpenY = 737;
    s.homeClosedY = 875;
    s.next.target = SceneRoute::Fase3;
    s.next.change = {VynTransitionMoveInR, 1.0f};
    s.soundPressEffect = true;
    s.press.shakeInPageUnits = true;
    s.burst.position = engine::Vec2(384, 350);
    s.burst.scale = PhaseScale::axis(0.5f, 0.5f);
    s.burst.z = 30;
    s.burst.wait = 1.0f;
    return s;
  }();
  return settings;
}

const PhaseSceneSettings& fase3() {
  static const PhaseSceneSettings settings = [] {
    PhaseSceneSettings s;
    s.name = "Fase3";
    s.next.target = SceneRoute::LumafenPhase5;
    s.next.change = {VynTransitionCrossFade, 1.0f};
    s.next.stopsLayerActions = true;
    // Only this row sets volumes; for the others checksound() leaves them as they are.
    s.startVolumes = Volumes{0.7f, 0.8f};
    s.press.stretch = ScaleForm::Raw;
    return s;
  }();
  return settings;
}

const PhaseSceneSettings& lumafenPhase5() {
  static const PhaseSceneSettings settings = [] {
    PhaseSceneSettings s;
    s.name = "LumafenPhase5";
    s.hasSettingsPanel = false;
    s.nextStart = {640, 630};
    s.next.target = SceneRoute::Fase4;
    s.next.change = {VynTransitionCrossFade, 1.0f};
    // The press leaves sounds playing through the half-second delay; loops still stop when the
    // scene begins to leave.
    s.next.stopsEffects = false;
    s.next.pressEffect = false;
    s.next.stopsLayerActions = true;
    s.next.delay = 0.5f;
    return s;
  }();
  return settings;
}

const PhaseSceneSettings& fase4() {
  static const PhaseSceneSettings settings = [] {
    PhaseSceneSettings s;
    s.name = "Fase4";
    s.charselSquashFirst = ScaleForm::Raw;
    s.next.target = SceneRoute::Studio;
    s.next.change = {VynTransitionCrossFade, 1.0f};
    s.next.savesSnapshot = true;
    s.press.squash = ScaleForm::Raw;
    s.burst.scale = PhaseScale::reference(1);
    return s;
  }();
  return settings;
}

}  // namespace phase_frames
