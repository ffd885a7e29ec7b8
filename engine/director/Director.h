#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/View.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Scene;
class Touch;

// Owns the running scene and drives every frame. The front-end calls tick() with the frame's
// delta from its clock, then renderFrame() when it wants a picture.
//
// Scene changes asked for during a frame take effect at the start of the next tick, so the
// scene that asked never disappears under its own feet.
// A change asked for while a transition runs ends on the scene asked for last; the older
// transition's scene never comes back.
class Director {
 public:
  static Director& shared();
  // Null once the director has been destroyed at exit (for destructors that run late).
  static Director* sharedIfAlive();

  Scheduler& scheduler() { return scheduler_; }
  TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
  KeypadDispatcher& keypadDispatcher() { return keypadDispatcher_; }
  View& view() { return view_; }
  // Whether a drawing surface has been attached (false until the first launch).
  bool hasView() const { return viewAttached_; }
  void attachView() { viewAttached_ = true; }

  // The window in points: the design resolution (320 × 480 in this game).
  Size winSize() const { return view_.designSize(); }
  Vec2 convertToGL(Vec2 viewPixels) const { return view_.convertToGL(viewPixels); }
  void setProjection2D() { projection2D_ = true; }

  // --- scenes -------------------------------------------------------------------------------
  // Starts the first scene at once.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  void pushScene(Scene* scene);
  void popScene();
  void popToRootScene();
  // Ends the running scenes; drawing stops.
  void end();
  // The scene on stage (a transition while one runs).
  Scene* runningScene() const { return running_.get(); }
  // The scene that will be on stage once pending changes and any running transition are done.
  Scene* destinationScene() const;
  size_t sceneStackSize() const { return stack_.size(); }

  // --- time ---------------------------------------------------------------------------------
  // Pause stops timers and actions; drawing goes on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Stopping the animation stops both scheduling and drawing.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  unsigned long long frameCount() const { return frames_; }

  // Advances one frame: pending scene change, actions and timers, audio, the autorelease pool.
  void tick(float dt);
  // Draws the running scene into the window canvas; false when animation is stopped.
  bool renderFrame();
  // Draws the running scene into the window canvas even while animation is stopped (a picture
  // asked for in the background); false only without a renderer.
  bool drawWindowFrame();
  // Draws the running scene into a given target (used for snapshots and shots).
  void drawScene(Renderer& renderer);

  void setRenderer(std::unique_ptr<Renderer> renderer);
  Renderer* renderer() { return renderer_.get(); }
  // The window's pixels at the view's frame size, as last drawn (read back from a GPU).
  const Image& windowPixels();

  // --- input from the platform --------------------------------------------------------------
  void handleTouch(TouchPhase phase, int id, Vec2 viewPixels);
  bool handleBackKey();
  bool handleMenuKey();

  // Called by a transition when its effect is over.
  void transitionFinished(Scene* incoming);

  // Ends everything at once and forgets all state (between tests, and at shutdown).
  void reset();

  ~Director();

 private:
  Director();
  void switchToNextScene();

  Scheduler scheduler_;
  TouchDispatcher touchDispatcher_;
  KeypadDispatcher keypadDispatcher_;
  View view_;
  std::unique_ptr<Renderer> renderer_;

  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  RefPtr<Scene> next_;
  bool cleanupOutgoing_ = true;
  bool paused_ = false;
  bool animating_ = true;
  bool projection2D_ = false;
  bool viewAttached_ = false;
  unsigned long long frames_ = 0;
  std::vector<RefPtr<Touch>> touches_;
};

}  // namespace engine
