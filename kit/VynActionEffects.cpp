/*
 * Turns an effect number into an action and runs it on a node. The entry point filters out null
 * nodes and unknown numbers, then motionFor builds the motion around the node's position at the
 * time of the call. Enter effects also displace the node while the motion is being built, so that
 * step already changes what is on screen.
 */
#include "kit/VynActionEffects.h"

#include "common/Layout.h"
#include "engine/director/Director.h"
#include "kit/VynActions.h"

namespace {

// The shake's path, in reference units from the node's place; the last step returns exactly.
constexpr float kShakeOffsets[][2] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1},  {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                      {0, -4}, {-5, 0}, {3, 3},  {3, 3},  {0, -4}, {-5, 0}, {3, 3}};
// Fifteen offsets plus the return make 16 steps, 16 × 0.03 s = 0.48 s.
constexpr float kShakeStep = 0.03f;

// Each step aims at origin plus its own offset, not at the previous step's end, so the offsets do
// not add up.
engine::FiniteTimeAction* shake(engine::Vec2 origin) {
  VynArray* steps = VynArray::create();
  for (const auto& offset : kShakeOffsets) {
    steps->setObject(VynMoveTo::applyMove(kShakeStep, origin.x + layout::refX(offset[0]), origin.y + layout::refY(offset[1])));
  }
  steps->setObject(VynMoveTo::applyMove(kShakeStep, origin.x, origin.y));
  return VynSequence::applyWithArray(steps);
}

// `at` is read before any displacement and serves as the resting place, so the node must be in its
// final position when an enter effect is asked for. With a 480-high window, a node at y 100
// entering from the top is put at 580 and comes back to 100.
engine::FiniteTimeAction* motionFor(engine::Node* node, float duration, int effect) {
  const engine::Size win = engine::Director::shared().winSize();
  const engine::Vec2 at = node->position();
  const float standard = layout::refScale(1);
  switch (effect) {
    case EnterFromTop:
      node->setPosition(engine::Vec2(at.x, at.y + win.height));
      return VynEaseBackOut::applyAction(VynMoveTo::applyMove(duration, at.x, at.y));
    case EnterFromBottom:
      node->setPosition(engine::Vec2(at.x, at.y - win.height));
      return VynEaseBackOut::applyAction(VynMoveTo::applyMove(duration, at.x, at.y));
    case EnterFromLeft:
      node->setPosition(engine::Vec2(at.x - win.width, at.y));
      return VynEaseBackOut::applyAction(VynMoveTo::applyMove(duration, at.x, at.y));
    // This side lands with a bounce; the other three enter sides use the back ease.
    case EnterFromRight:
      node->setPosition(engine::Vec2(at.x + win.width, at.y));
      return VynEaseBounceOut::applyEaseBounceOut(VynMoveTo::applyMove(duration, at.x, at.y));
    case ExitToTop: return VynEaseBackIn::applyAction(VynMoveTo::applyMove(duration, at.x, at.y + win.height));
    case ExitToBottom: return VynEaseBackIn::applyAction(VynMoveTo::applyMove(duration, at.x, at.y - win.height));
    case ExitToLeft: return VynEaseBackIn::applyAction(VynMoveTo::applyMove(duration, at.x - win.width, at.y));
    case ExitToRight: return VynEaseBackIn::applyAction(VynMoveTo::applyMove(duration, at.x + win.width, at.y));
    // Each scale step takes the full duration: 0.2 s gives a pulse of 0.4 s and a jelly of 0.6 s.
    case Pulse:
      return VynSequence::applySequence(VynScaleTo::applyScale(duration, 0.8f * standard),
                                        VynScaleTo::applyScale(duration, standard), nullptr);
    case Shake: return shake(at);
    case Jelly:
      return VynSequence::applySequence(VynScaleTo::applyScale(duration, 0.9f * standard, standard),
                                        VynScaleTo::applyScale(duration, standard, 0.9f * standard),
                                        VynScaleTo::applyScale(duration, standard, standard), nullptr);
    default: return nullptr;
  }
}

}  // namespace

void VynActionEffects::VynEntryAction(engine::Node* node, float duration, float delay, int effect) {
  // The range check keeps motionFor's null default from being reached.
  if (!node || effect < EnterFromTop || effect > Jelly) return;
  engine::FiniteTimeAction* motion = motionFor(node, duration, effect);
  // Jelly runs without the delay step, so `delay` has no effect on it.
  if (effect == Jelly) {
    node->runAction(motion);
    return;
  }
  node->runAction(VynSequence::applySequence(VynDelayTime::applyDelayTime(delay), motion, nullptr));
}
