#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/Layout.h"
#include "engine/base/Geometry.h"
#include "kit/VynImage.h"
#include "game/phases/FramedFaceFixture.h"
#include "game/phases/RefPoint.h"
#include "phases/HelloWorld.h"

// The tools of HelloWorld in the order they come.
enum class Tool { Lamp, SkinWrapper, TonguePresser, Injection, Scanner, Braces, Dryer, Drill, None };

// HelloWorld as a framed face scene, and a finger that plays its tools the way a child would: real
// touches in window points through the dispatcher, one move a frame.
class HelloWorldFixture : public FramedFaceFixture {
 protected:
  HelloWorldFixture() : FramedFaceFixture(20240611) {}

  // A new HelloWorld for `patient` on stage, with the lamp's button landed in the panel.
  HelloWorld* start(int patient = 3);

  // One touch event at a reference position.
  void down(engine::Vec2 ref);
  void move(engine::Vec2 ref);
  void up(engine::Vec2 ref);
  // The same in window points.
  void downAt(engine::Vec2 point);
  void moveAt(engine::Vec2 point);
  void upAt(engine::Vec2 point);
  // `steps` moves of the held finger from `from` to `to` (reference units), one a frame.
  void slide(engine::Vec2 from, engine::Vec2 to, int steps);
  // The same, stopping after the move at which `done` first holds; the number of moves made.
  int slideUntil(engine::Vec2 from, engine::Vec2 to, int steps, const std::function<bool()>& done);
  // Down at `from`, slide to `to`, up there.
  void drag(engine::Vec2 from, engine::Vec2 to, int steps);
  void doubleTap(engine::Vec2 ref);

  // Plays the chain until `next` is the tool waiting in the panel (its button landed), each
  // tool finished the ordinary way.
  void playUntil(Tool next);
  // Finishes `tool`, which waits in the panel, the ordinary way.
  void finish(Tool tool);
  // Each of these finishes the tool in the panel and lets the next one land.
  void finishLamp();
  void placeLamp();  // the lamp on its spot, not yet switched on
  void finishSkinWrapper();
  void finishTonguePresser();
  void insertInjection();
  void finishInjection();  // pushes the plunger until the syringe is empty
  void finishScanner();
  void finishBraces();
  void finishDryer();
  void finishDrill();

  // The syringe's plunger pushed by one left-and-down move of a finger that is already down.
  void pushPlunger();
  // The finger's position on the plunger, in window points.
  engine::Vec2 onPlunger() const;
  // How many left-and-down pushes empty a full syringe in the current window.
  static int pushesToEmpty();
  // How many moves over the target a progress needs before the next one finishes.
  static int movesToPass(float step, float mark);

  HelloWorld* hello = nullptr;
};

