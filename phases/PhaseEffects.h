#pragma once

#include "engine/actions/Action.h"
#include "phases/PhaseScale.h"

// The forms of the squash-and-shake that a pressed button gets, which differ between scenes.
struct PressEffectForm {
  ScaleForm squash = ScaleForm::Reference;  // the first step, to 0.8
  bool shakeInPageUnits = false;            // the 7-unit shake in reference units instead of points
  ScaleForm stretch = ScaleForm::Axis;      // the fourth step, to (1, 0.8)
};

// The short motions the treatment scenes share. Each call makes a new autoreleased action to run
// on the node it describes.
class PhaseEffects {
 public:
  // Squash to 0.8, shake 7 left and back, stretch to (1, 0.8), settle at axis scale (1, 1).
  static engine::Action* pressEffect(const PressEffectForm& form);
  // Squash to 0.8, then axis scales (1, 0.8) and (1, 1), 0.3 s each.
  static engine::Action* picturePulse();
  // Axis scales (0.9, 0.8), (0.8, 0.9), (1, 1), 0.15 s each; the first in the given form.
  static engine::Action* charselSquash(ScaleForm first);
  // Swell to 1.1, shrink to nothing while fading out, then leave for (−300, −300).
  static engine::Action* exitShrinkAndFade();
  // After `delay` seconds, five turns while shrinking to nothing on the way to (384, 350).
  static engine::Action* exitSpin(float delay);
};
