#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/TouchDelegate.h"
#include "patient/FaceScene.h"
#include "phases/HelloWorldLayout.h"
#include "phases/PhaseScene.h"
#include "phases/ScenePictures.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Node;
}  // namespace engine
class VynImage;

namespace hello_world {

using scene_pictures::placeAt;

// One of HelloWorld's tools: its pictures, its state machine and what each touch does to it.
// It works on the scene through the frame and the patient's face (the scene's touch point, the
// expressions and random timer, tool-hold mode and the shared effects); it knows no other tool.
// What follows once it has done its work is the scene's to say, through whenDone().
class HelloWorldTool {
 public:
  using Scene = PhaseScene<FaceScene>;

  virtual ~HelloWorldTool() = default;
  HelloWorldTool(const HelloWorldTool&) = delete;
  HelloWorldTool& operator=(const HelloWorldTool&) = delete;

  // The scene hands each touch to every tool in the tools' order; each tests its own state.
  virtual void onTouchBegan() {}
  virtual void onTouchMoved(const engine::TouchSet& touches) { (void)touches; }
  virtual void onTouchEnded() {}

  // What the scene does when this tool has done its work (the next tool arrives, mostly).
  void whenDone(std::function<void()> next) { done_ = std::move(next); }

 protected:
  explicit HelloWorldTool(Scene& scene) : scene_(scene) {}

  void done() const {
    if (done_) done_();
  }
  // Whether the scene's touch point lies on the sprite.
  bool hit(const VynImage* sprite) const;
  // Whether the sprite touches the target square.
  static bool reaches(const VynImage* sprite, const TargetSquare& target);
  // A button comes to its panel slot with the arrival sound.
  static void arrive(VynImage* button, Vec2 slot, float duration = kSlideTime);
  // A tool put on its spot: the outline goes and the tool's name flashes out.
  static void settle(VynImage* tool, Vec2 spot, VynImage* outline, VynImage* caption);
  // Stops the face, sets the tongue and swelling going again, and plays the pick sound; the
  // optional picture pulses first.
  void pickpreamble(VynImage* pulse = nullptr);
  // The held tool takes the button's place in the slot and its name fades in; and back.
  static void takeFromPanel(VynImage* button, VynImage* tool, VynImage* caption);
  static void putBackInPanel(VynImage* button, VynImage* tool, VynImage* caption);
  void restartrandomexpressions();

  static Vec2 at(Vec2 ref);
  static void showCaption(VynImage* caption);
  static void hideCaption(VynImage* caption, float duration = kCaptionFade);
  // The name of a tool put on its spot shows for a moment and fades.
  static void flashCaption(VynImage* caption);
  static engine::FiniteTimeAction* squash();
  static engine::FiniteTimeAction* unsquash();

  Scene& scene_;

 private:
  std::function<void()> done_;
};

}  // namespace hello_world
