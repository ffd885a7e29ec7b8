/*
 * Works out a node's two scales from a form and its numbers, for setting at once or for an
 * animated change.
 */
#include "phases/PhaseScale.h"

#include "common/Layout.h"

float PhaseScale::scaleX() const {
  switch (form) {
    case ScaleForm::Reference: return layout::refScale(x);
    case ScaleForm::Axis: return layout::refScaleX(x);
    case ScaleForm::Raw: return x;
  }
  return x;
}

float PhaseScale::scaleY() const {
  switch (form) {
    // Reference ignores y: (0.9, 0.8) in this form gives refScale(0.9) on both axes.
    case ScaleForm::Reference: return layout::refScale(x);
    case ScaleForm::Axis: return layout::refScaleY(y);
    case ScaleForm::Raw: return y;
  }
  return y;
}

void PhaseScale::applyTo(engine::Node* node) const {
  if (node) node->setScale(scaleX(), scaleY());
}

engine::ScaleTo* PhaseScale::scaleTo(float duration) const { return engine::ScaleTo::create(duration, scaleX(), scaleY()); }
