#include "engine/transitions/TransitionScene.h"

#include "engine/director/Director.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
  auto* scene = new TransitionScene();
  if (!scene->initWithDuration(duration, incoming)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming || !Scene::init()) return false;
  duration_ = duration;
  in_ = incoming;
  in_->retain();
  out_ = Director::shared().runningScene();
  if (out_ == in_) out_ = nullptr;
  if (out_) out_->retain();
  return true;
}

TransitionScene::~TransitionScene() {
  if (in_) in_->release();
  if (out_) out_->release();
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::shared().touchDispatcher().setDispatchEvents(false);
  if (out_) out_->onExitTransitionDidStart();
  in_->onEnter();
  startEffect();
}

void TransitionScene::startEffect() { scheduleOnce(timerSelector(&TransitionScene::finishNow), duration_); }

void TransitionScene::finishNow(float) { finish(); }

void TransitionScene::finish() {
  if (finished_) return;
  finished_ = true;
  Director::shared().transitionFinished(in_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::shared().touchDispatcher().setDispatchEvents(true);
  if (out_) {
    out_->onExit();
    out_->cleanup();
  }
  // Replaced before it finished: the incoming scene leaves the stage with it.
  if (!finished_) in_->onExit();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  if (!finished_) in_->cleanup();
}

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
