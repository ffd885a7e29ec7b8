#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the change from the running scene to `incoming` over `duration` seconds.
// The incoming scene enters the stage when the transition starts; the outgoing one leaves it
// when the transition ends, and is cleaned up then unless the change was a push (the scene
// stays underneath and runs again after the pop). Touches and the back key are not dispatched
// while it runs.
//
// Subclasses start their effect in startEffect() and call finish() when it is over; by default
// the incoming scene is drawn over the outgoing one. Whatever an effect does to the two scene
// nodes' position, rotation, scale, anchor or visibility is undone when the transition leaves
// the stage, so each scene goes on exactly as it was placed before.
class TransitionScene : public Scene {
 public:
  static TransitionScene* create(float duration, Scene* incoming);
  // A negative or non-finite duration is logged and taken as 0.
  bool initWithDuration(float duration, Scene* incoming);
  ~TransitionScene() override;

  Scene* incoming() const { return in_; }
  Scene* outgoing() const { return out_; }
  float duration() const { return duration_; }

  void onEnter() override;
  void onExit() override;
  void onExitTransitionDidStart() override;
  void cleanup() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  // Ends the transition: the director puts the incoming scene on stage at the next frame.
  void finish();

  // Set by the director before the transition starts: false for a push, whose outgoing scene
  // must keep its timers and actions for the pop.
  void setCleansOutgoing(bool cleans) { cleansOutgoing_ = cleans; }
  bool cleansOutgoing() const { return cleansOutgoing_; }
  // Called by the director when the incoming scene takes the stage over from this transition.
  // A transition that leaves the stage without handing over (a newer scene change overtook
  // it) takes its incoming scene off the stage with it.
  void handOverIncoming() { handedOver_ = true; }

 protected:
  // Starts the visual effect; the base class just waits `duration` and finishes.
  virtual void startEffect();
  // Draws both scenes; the base class draws the outgoing one, then the incoming one.
  virtual void drawScenes(Renderer& renderer, const AffineTransform& parentToWorld);
  // Which scene draws on top (a zoom-out effect may want the outgoing one above).
  bool incomingOnTop_ = true;

 private:
  // What an effect may change on a scene node.
  struct Placement {
    Vec2 position;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    Vec2 anchor;
    bool visible = true;
  };
  static Placement placementOf(const Node* node);
  static void applyPlacement(Node* node, const Placement& placement);

  void finishNow(float);

  Scene* in_ = nullptr;
  Scene* out_ = nullptr;
  Placement inPlacement_;
  Placement outPlacement_;
  float duration_ = 0;
  bool finished_ = false;
  bool handedOver_ = false;
  bool cleansOutgoing_ = true;
};

// Allocates a transition of type T, initialises it with `duration` and `incoming` and
// autoreleases it; null when the initialisation fails (no incoming scene).
template <class T>
T* createTransitionOfType(float duration, Scene* incoming) {
  T* transition = new T();
  if (!transition->initWithDuration(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

}  // namespace engine
