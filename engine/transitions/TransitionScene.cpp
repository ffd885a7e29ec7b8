/*
 * Runs the life cycle of a scene change, with the transition itself standing on stage as a scene.
 * Initialisation retains both scenes, onEnter records their placement and starts the effect, and
 * finish asks the director to go on with the incoming scene. onExit then restores the placements
 * and takes the outgoing scene off the stage. The handedOver_ flag decides whether the incoming
 * scene stays with the director or leaves together with the transition.
 */
#include "engine/transitions/TransitionScene.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
  return createTransitionOfType<TransitionScene>(duration, incoming);
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming || !Scene::init()) return false;
  // NaN compares false with 0, so the finiteness test is needed to catch it.
  if (!std::isfinite(duration) || duration < 0) {
    log("transition duration %g is not a valid time; the transition takes no time", static_cast<double>(duration));
    duration = 0;
  }
  duration_ = duration;
  in_ = incoming;
  in_->retain();
  out_ = Director::shared().runningScene();
  // A change to the scene already running has no outgoing side, so that the same node isn't
  // entered and exited as both. Effects must therefore cope with a null outgoing().
  if (out_ == in_) out_ = nullptr;
  if (out_) out_->retain();
  return true;
}

TransitionScene::~TransitionScene() {
  // Both can be null here, as a failed initialisation deletes the object before they are set.
  if (in_) in_->release();
  if (out_) out_->release();
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::shared().touchDispatcher().setDispatchEvents(false);
  Director::shared().keypadDispatcher().setDispatchEvents(false);
  // Placements are saved before the scenes' callbacks and the effect run, since any of these may
  // move the nodes.
  inPlacement_ = placementOf(in_);
  if (out_) {
    outPlacement_ = placementOf(out_);
    out_->onExitTransitionDidStart();
  }
  in_->onEnter();
  startEffect();
}

void TransitionScene::startEffect() { scheduleOnce(timerSelector(&TransitionScene::finishNow), duration_); }

// Adapts finish() to the timer callback's signature; the elapsed time is not needed.
void TransitionScene::finishNow(float) { finish(); }

void TransitionScene::finish() {
  // Lets finish() be called repeatedly while the director is told once.
  if (finished_) return;
  finished_ = true;
  Director::shared().transitionFinished(in_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::shared().touchDispatcher().setDispatchEvents(true);
  Director::shared().keypadDispatcher().setDispatchEvents(true);
  // Restored before the exit callbacks, so the scenes see their own placement there, not the
  // effect's last frame.
  applyPlacement(in_, inPlacement_);
  if (out_) {
    applyPlacement(out_, outPlacement_);
    out_->onExit();
    if (cleansOutgoing_) out_->cleanup();
  }
  // Overtaken by a newer scene change: the incoming scene leaves the stage with it.
  if (!handedOver_) in_->onExit();
}

// Runs when this transition is itself the outgoing scene of a newer one, and passes the notice to
// the incoming scene it still holds.
void TransitionScene::onExitTransitionDidStart() {
  Scene::onExitTransitionDidStart();
  if (!handedOver_) in_->onExitTransitionDidStart();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // After a handover the incoming scene is in use, and cleaning it up would stop its timers and
  // actions.
  if (!handedOver_) in_->cleanup();
}

TransitionScene::Placement TransitionScene::placementOf(const Node* node) {
  Placement placement;
  placement.position = node->position();
  placement.rotation = node->rotation();
  placement.scaleX = node->scaleX();
  placement.scaleY = node->scaleY();
  placement.anchor = node->anchorPoint();
  placement.visible = node->isVisible();
  return placement;
}

void TransitionScene::applyPlacement(Node* node, const Placement& placement) {
  node->setPosition(placement.position);
  node->setRotation(placement.rotation);
  node->setScale(placement.scaleX, placement.scaleY);
  node->setAnchorPoint(placement.anchor);
  node->setVisible(placement.visible);
}

// Draws the two scenes in place of the node's own content; they aren't its children, so a normal
// visit would miss them.
void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  drawScenes(renderer, parentToWorld);
}

void TransitionScene::drawScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
  Scene* below = incomingOnTop_ ? out_ : in_;
  Scene* above = incomingOnTop_ ? in_ : out_;
  if (below) below->visit(renderer, parentToWorld);
  if (above) above->visit(renderer, parentToWorld);
}

}  // namespace engine
