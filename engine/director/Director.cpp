/*
 * Keeps scenes in three places: the stack, the waiting next_ and the running_ one on stage.
 * Requests change the stack and next_ at once, and switchToNextScene() later moves next_ to the
 * stage and sends the exit and enter calls. cleanupOutgoing_ goes with the waiting scene and tells
 * whether the one it displaces is cleaned up. Touches are kept by finger id from begin to end or
 * cancel, so one finger's events share one Touch object.
 */
#include "engine/director/Director.h"

#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionScene.h"

namespace engine {
namespace {

// A plain static bool needs no destruction, so it can still be read after the director is gone.
bool& directorAlive() {
  static bool alive = false;
  return alive;
}

}  // namespace

Director& Director::shared() {
  static Director director;
  return director;
}

Director* Director::sharedIfAlive() { return directorAlive() ? &shared() : nullptr; }

Director::Director() { directorAlive() = true; }

Director::~Director() {
  // Undelivered replies hold their targets; let them go while the scene graph still exists.
  HttpClient::shared().shutdown();
  // Runs before the flag drops, so scenes being torn down can still reach the director through
  // sharedIfAlive().
  reset();
  directorAlive() = false;
}

Scene* Director::destinationScene() const {
  // A waiting scene outranks the running one, and a transition counts as the scene it leads to.
  Scene* scene = next_ ? next_.get() : running_.get();
  if (auto* transition = dynamic_cast<TransitionScene*>(scene)) return transition->incoming();
  return scene;
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (running_) {
    replaceScene(scene);
    return;
  }
  stack_.push_back(scene);
  next_ = scene;
  switchToNextScene();
  startAnimation();
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (stack_.empty()) {
    runWithScene(scene);
    return;
  }
  stack_.back() = scene;
  next_ = scene;
  cleanupOutgoing_ = true;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  stack_.push_back(scene);
  next_ = scene;
  // The scene underneath stays in the stack and will be shown again, so it must not be cleaned up.
  cleanupOutgoing_ = false;
}

void Director::popScene() {
  if (stack_.empty()) return;
  stack_.pop_back();
  // Popping the last scene ends everything at once instead of waiting for the next tick.
  if (stack_.empty()) {
    end();
    return;
  }
  next_ = stack_.back();
  cleanupOutgoing_ = true;
}

void Director::popToRootScene() {
  while (stack_.size() > 1) stack_.pop_back();
  if (stack_.empty()) return;
  next_ = stack_.back();
  cleanupOutgoing_ = true;
}

void Director::transitionFinished(Scene* incoming) {
  // Only the transition on stage may end: one that a newer scene change has overtaken (it still
  // runs, drawn as the newer transition's outgoing scene) must not bring its older scene back.
  auto* current = dynamic_cast<TransitionScene*>(running_.get());
  if (!current || current->incoming() != incoming) return;
  // The transition stands in the stack for its incoming scene; put the scene itself there.
  for (auto& entry : stack_) {
    if (auto* transition = dynamic_cast<TransitionScene*>(entry.get()); transition && transition->incoming() == incoming) {
      entry = incoming;
    }
  }
  // A change already waiting is newer than this transition, so it keeps its place.
  if (!next_) {
    next_ = incoming;
    cleanupOutgoing_ = true;
  }
}

void Director::switchToNextScene() {
  // These local references keep both scenes alive through the callbacks below, even after running_
  // changes.
  RefPtr<Scene> outgoing = running_;
  RefPtr<Scene> incoming = next_;
  // Cleared before any callback runs, so a scene change requested from onEnter() or onExit() is
  // kept for the next switch.
  next_ = RefPtr<Scene>();
  auto* leavingTransition = dynamic_cast<TransitionScene*>(outgoing.get());
  auto* arrivingTransition = dynamic_cast<TransitionScene*>(incoming.get());
  const bool incomingIsTransition = arrivingTransition != nullptr;
  const bool handsOver = leavingTransition && leavingTransition->incoming() == incoming.get();
  if (handsOver) leavingTransition->handOverIncoming();
  // Only a replacement cleans the scene it takes over from; a pushed one keeps it for the pop.
  if (arrivingTransition) arrivingTransition->setCleansOutgoing(cleanupOutgoing_);

  // When a transition arrives, the outgoing scene gets no exit calls here, because the transition
  // still draws it.
  if (outgoing && !incomingIsTransition) {
    outgoing->onExitTransitionDidStart();
    outgoing->onExit();
    if (cleanupOutgoing_) outgoing->cleanup();
  }
  running_ = incoming;
  // Back to the default, so one push does not affect later changes.
  cleanupOutgoing_ = true;
  if (!incoming) return;
  // A scene taken over from its own transition gets no onEnter() here, only the notice that the
  // transition finished.
  if (handsOver) {
    incoming->onEnterTransitionDidFinish();
    return;
  }
  incoming->onEnter();
  if (!incomingIsTransition) incoming->onEnterTransitionDidFinish();
}

void Director::end() {
  if (running_) {
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
  }
  running_ = RefPtr<Scene>();
  next_ = RefPtr<Scene>();
  stack_.clear();
  stopAnimation();
}

void Director::tick(float dt) {
  if (!animating_) return;
  ++frames_;
  if (next_) switchToNextScene();
  if (!paused_) {
    scheduler_.update(dt);
    AudioEngine::shared().update(dt);
    HttpClient::shared().dispatchResponses();
  }
  // Draining comes last, so objects autoreleased during the frame live until its end; it happens
  // while paused too.
  AutoreleasePool::shared().drain();
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

bool Director::renderFrame() { return animating_ && drawWindowFrame(); }

bool Director::drawWindowFrame() {
  if (!renderer_) return false;
  const int width = static_cast<int>(view_.frameSize().width);
  const int height = static_cast<int>(view_.frameSize().height);
  renderer_->setScreen(width, height, view_.pointsToPixels());
  renderer_->clear(Color4F{0, 0, 0, 1});
  drawScene(*renderer_);
  renderer_->flush();
  return true;
}

const Image& Director::windowPixels() {
  static const Image none;
  return renderer_ ? renderer_->screenPixels() : none;
}

void Director::drawScene(Renderer& renderer) {
  if (running_) running_->visit(renderer, AffineTransform::identity());
}

void Director::handleTouch(TouchPhase phase, int id, Vec2 viewPixels) {
  auto found = std::find_if(touches_.begin(), touches_.end(), [id](const RefPtr<Touch>& t) { return t->id() == id; });
  if (phase == TouchPhase::Began) {
    if (found != touches_.end()) {
      // A begin for a finger we think is down: end the stale touch first.
      handleTouch(TouchPhase::Cancelled, id, (*found)->locationInView());
    }
    auto* touch = new Touch(id);
    touch->moveTo(viewPixels);
    touches_.push_back(touch);
    // Drops the creator's reference, leaving touches_ as the owner.
    touch->release();
    touchDispatcher_.dispatch(phase, {touch});
    return;
  }
  if (found == touches_.end()) return;
  // Holds the touch through dispatch, since an end or cancel erases it from touches_ first.
  RefPtr<Touch> touch = *found;
  touch->moveTo(viewPixels);
  if (phase != TouchPhase::Moved) touches_.erase(found);
  touchDispatcher_.dispatch(phase, {touch.get()});
}

bool Director::handleBackKey() { return keypadDispatcher_.dispatchBack(); }

bool Director::handleMenuKey() { return keypadDispatcher_.dispatchMenu(); }

void Director::reset() {
  end();
  scheduler_.unscheduleAll();
  scheduler_.actionManager().removeAllActions();
  touchDispatcher_.removeAllDelegates();
  touchDispatcher_.setDispatchEvents(true);
  keypadDispatcher_.setDispatchEvents(true);
  touches_.clear();
  AutoreleasePool::shared().drain();
  paused_ = false;
  animating_ = true;
  viewAttached_ = false;
  frames_ = 0;
}

}  // namespace engine
