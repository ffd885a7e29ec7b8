#pragma once

#include "engine/actions/ScaleActions.h"
#include "engine/scene/Node.h"

// How a scale written for the 768 × 1024 reference page becomes a node's scale.
enum class ScaleForm {
  Reference,  // one factor s, as (W / 768 + H / 1024) · 0.5 · s on both axes
  Axis,       // a pair (a, b), as W / 768 · a across and H / 1024 · b up
  Raw,        // a pair applied unchanged
};

// A scale together with its form.
struct PhaseScale {
  ScaleForm form = ScaleForm::Reference;
  float x = 1;
  float y = 1;

  static PhaseScale reference(float s) { return {ScaleForm::Reference, s, s}; }
  static PhaseScale axis(float a, float b) { return {ScaleForm::Axis, a, b}; }
  static PhaseScale raw(float x, float y) { return {ScaleForm::Raw, x, y}; }
  // The same numbers in another form.
  PhaseScale as(ScaleForm other) const { return {other, x, y}; }

  // The node scales this stands for in the current window.
  float scaleX() const;
  float scaleY() const;
  void applyTo(engine::Node* node) const;
  // A scale-to of `duration` seconds that ends at this scale.
  engine::ScaleTo* scaleTo(float duration) const;
};
