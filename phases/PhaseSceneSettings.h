#pragma once

#include <optional>

#include "common/SceneRoute.h"
#include "engine/base/Geometry.h"
#include "kit/VynNavigation.h"
#include "phases/PhaseEffects.h"
#include "phases/PhaseScale.h"

// Where a button leads: a numbered transition (VynTransition) and its length in seconds.
struct SceneChange {
  int transition = VynTransitionCrossFade;
  float duration = 1.0f;
};

// What the next button does, in this order: park the buttons and save the snapshot; stop the
// effects; play the select sound; give the item the press effect; stop the layer's own actions;
// present the next scene, at once or after a delay; bring the buttons back.
struct NextButtonRule {
  std::optional<SceneRoute> target;  // where it leads; none: nowhere
  SceneChange change;
  bool savesSnapshot = false;  // renders the scene without its buttons into "Image_Save.png" first
  bool stopsEffects = true;
  bool pressEffect = true;
  bool stopsLayerActions = false;
  float delay = 0;  // seconds between the press and the scene change
};

// The completion burst: where it goes when the scene names no point, how big it is, its z-order
// and how long it shows.
struct BurstRule {
  std::optional<engine::Vec2> position;  // reference units; none: the scene always gives the point
  PhaseScale scale = PhaseScale::reference(0.7f);
  int z = 15;
  float wait = 0.5f;
};

struct Volumes {
  float music;
  float effects;
};

// Everything in which one treatment scene's frame differs from another's. Positions are
// reference units, the button transitions last 1 s unless set otherwise.
struct PhaseSceneSettings {
  const char* name = "";
  // Without the panel only the next button and the back key exist: no gear, no home, patient
  // selection or sound button, and tool-hold mode changes nothing but the next button.
  bool hasSettingsPanel = true;

  int gearZ = 12;
  engine::Vec2 homeAnchor{0.5f, 0.5f};
  engine::Vec2 homeStart{135, 850};
  engine::Vec2 charselStart{135, 860};
  engine::Vec2 soundStart{135, 850};
  engine::Vec2 nextStart{640, 860};
  int nextZ = 12;
  float homeOpenY = 685;
  float homeClosedY = 850;

  SceneChange home{VynTransitionMoveInL, 1.0f};
  SceneChange charsel{VynTransitionSlideInL, 1.0f};
  // The patient-selection item gets the press effect, or else the squash in the given first form.
  bool charselPressEffect = false;
  ScaleForm charselSquashFirst = ScaleForm::Axis;
  NextButtonRule next;

  bool soundPressEffect = false;
  // Volumes that checksound sets for sound on (off is always 0 and 0); none: it leaves them.
  std::optional<Volumes> startVolumes;

  PressEffectForm press;
  BurstRule burst;
};
