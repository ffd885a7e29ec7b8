#pragma once

#include "engine/scene/Node.h"

// The canned effects a sprite, menu item or menu can be given.
enum ActionEffects {
  EnterFromTop = 0,
  EnterFromBottom = 1,
  EnterFromLeft = 2,
  EnterFromRight = 3,
  ExitToTop = 4,
  ExitToBottom = 5,
  ExitToLeft = 6,
  ExitToRight = 7,
  Pulse = 8,
  Shake = 9,
  Jelly = 10,
};

class VynActionEffects {
 public:
  // Starts `effect` on the node at once: enter effects show the node displaced during `delay`
  // and bring it back; exit effects wait `delay` and move it one window away; pulse and jelly
  // end at the standard scale; the shake lasts 0.48 s whatever the duration. The node's running
  // actions are not stopped. Values above 10 do nothing.
  static void VynEntryAction(engine::Node* node, float duration, float delay, int effect);
  static void VynEntryAction(engine::Node* node, float duration, int effect) { VynEntryAction(node, duration, 0, effect); }
  static void VynEntryAction(engine::Node* node, int effect) { VynEntryAction(node, 0, 0, effect); }
};
