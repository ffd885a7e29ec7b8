/*
 * Supplies a scene that reports its own life. Each lifecycle callback raises a counter in a shared
 * record and then passes the call on to the base class, and the destructors of the scene and its
 * marker set flags there. Both hold a shared pointer to the record, so a test that keeps its own
 * can read it after they are gone.
 */
#include "engine/transitions/support/ProbeScene.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace transition_test {
namespace {

class Marker : public engine::Node {
 public:
  Marker(std::shared_ptr<SceneEvents> events, engine::Color4B color) : events_(std::move(events)), color_(color) {}
  ~Marker() override { events_->markerDestroyed = true; }

  void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override {
    const engine::Vertex triangle[3] = {{engine::Vec2(0, 0), engine::Vec2(), color_},
                                        {engine::Vec2(10, 0), engine::Vec2(), color_},
                                        {engine::Vec2(0, 10), engine::Vec2(), color_}};
    // Having no texture and one colour at each vertex is what lets the fixture recognise this draw
    // among the others.
    renderer.drawTriangles(nullptr, triangle, 3, nodeToWorld, engine::BlendFunc::premultiplied());
  }

 private:
  std::shared_ptr<SceneEvents> events_;
  engine::Color4B color_;
};

}  // namespace

ProbeScene* ProbeScene::create(std::shared_ptr<SceneEvents> events, engine::Color4B markerColor) {
  auto* scene = new ProbeScene();
  scene->init();
  scene->events_ = events;
  auto* marker = new Marker(std::move(events), markerColor);
  scene->addChild(marker);
  // The scene holds its own reference from addChild, so giving up the one from new leaves the
  // marker to live and die with the scene. The pointer kept in marker_ owns nothing.
  marker->release();
  scene->marker_ = marker;
  scene->autorelease();
  return scene;
}

ProbeScene::~ProbeScene() { events_->destroyed = true; }

void ProbeScene::onEnter() {
  ++events_->enters;
  Scene::onEnter();
}

void ProbeScene::onEnterTransitionDidFinish() {
  ++events_->enterFinished;
  Scene::onEnterTransitionDidFinish();
}

void ProbeScene::onExitTransitionDidStart() {
  ++events_->exitStarted;
  Scene::onExitTransitionDidStart();
}

void ProbeScene::onExit() {
  ++events_->exits;
  Scene::onExit();
}

void ProbeScene::cleanup() {
  ++events_->cleanups;
  Scene::cleanup();
}

}  // namespace transition_test
