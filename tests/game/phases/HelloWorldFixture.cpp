/*
 * Drives the scene's eight tools by touch: single presses and moves build up into slides and
 * drags, each finishing step plays one tool with them, and playUntil runs those steps in enum
 * order. They share the scene pointer that start fills, so start has to come first. Each step ends
 * with a wait that lets the next button land, because the step after it presses a fixed slot.
 */
#include "game/phases/HelloWorldFixture.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "kit/VynButton.h"

using engine::Vec2;

namespace {

// In reference units. The scanner's button rests at {384, 90} and the dryer's is pressed at {400,
// 60}, so those two steps spell out their own start.
constexpr Vec2 kSlot{384, 60};


}  // namespace

HelloWorld* HelloWorldFixture::start(int patient) {
  hello = startScene<HelloWorld>(patient);
  EXPECT_NE(hello, nullptr);
  wait(0.6);  // the lamp's button slides into the panel
  return hello;
}

void HelloWorldFixture::down(Vec2 r) { touchDown(pt(r)); }
void HelloWorldFixture::move(Vec2 r) { touchMove(pt(r)); }
void HelloWorldFixture::up(Vec2 r) { touchUp(pt(r)); }
void HelloWorldFixture::downAt(Vec2 point) { touchDown(point); }
void HelloWorldFixture::moveAt(Vec2 point) { touchMove(point); }
void HelloWorldFixture::upAt(Vec2 point) { touchUp(point); }

void HelloWorldFixture::slide(Vec2 from, Vec2 to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 skips `from`, where the finger already is: with 20 steps the first move
    // covers a twentieth of the way and the last reaches `to`.
    const float t = static_cast<float>(i) / steps;
    frames(1);
    move(from + (to - from) * t);
  }
}

int HelloWorldFixture::slideUntil(Vec2 from, Vec2 to, int steps, const std::function<bool()>& done) {
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    frames(1);
    move(from + (to - from) * t);
    if (done()) return i;
  }
  return steps;
}

void HelloWorldFixture::drag(Vec2 from, Vec2 to, int steps) {
  down(from);
  slide(from, to, steps);
  frames(1);
  up(to);
}

void HelloWorldFixture::doubleTap(Vec2 r) {
  tap(pt(r));
  frames(6);
  tap(pt(r));
  wait(0.3);  // the double-tap wait is over
}

// --- the chain ------------------------------------------------------------------------------

void HelloWorldFixture::placeLamp() {
  drag(kSlot, {605, 445}, 20);
  wait(0.7);  // the blink and the normal face after it
}

void HelloWorldFixture::finishLamp() {
  placeLamp();
  tap(pt(530, 350));
  wait(2.1);  // the happy face returns to normal; the skin wrapper has landed
}

void HelloWorldFixture::finishSkinWrapper() {
  drag(kSlot, {255, 330}, 20);
  wait(1.1);
}

void HelloWorldFixture::finishTonguePresser() {
  drag(kSlot, {255, 315}, 20);
  wait(2.6);  // the presser leaves after 2 s and the injection lands
}

void HelloWorldFixture::insertInjection() {
  drag(kSlot, {535, 505}, 20);
  frames(1);
}

Vec2 HelloWorldFixture::onPlunger() const {
  // The plunger is null until the injection has gone in, so insertInjection must have run.
  const engine::Rect box = hello->injection.injectionplunger->boundingBox();
  return Vec2(box.midX(), box.midY());
}

void HelloWorldFixture::pushPlunger() {
  const Vec2 from = hello->touchpoint;
  frames(1);
  // The shift is relative to the last touch and in window points, so repeated pushes keep
  // travelling the same way.
  moveAt(from + Vec2(-2, -2.6f));
}

int HelloWorldFixture::pushesToEmpty() {
  // Repeats the scaling at each push, so the count depends on the window. If refScaleY halved its
  // argument, fluid would run 0.5, 0.245, 0.1175 and on to just below 0 after six rounds, giving
  // 7.
  float fluid = layout::refScaleY(1);
  int pushes = 1;  // the push that finds the syringe empty
  while (fluid > 0) {
    fluid = layout::refScaleY(fluid - 0.01f);
    ++pushes;
  }
  return pushes;
}

int HelloWorldFixture::movesToPass(float step, float mark) {
  float progress = 0;
  int moves = 0;
  // The mark must be exceeded, not just met: step 0.25 and mark 1 give 5. Adding in float keeps
  // the rounding of a running sum.
  while (!(progress > mark)) {
    progress += step;
    ++moves;
  }
  return moves;
}

void HelloWorldFixture::finishInjection() {
  insertInjection();
  downAt(onPlunger());
  for (int i = 0; i < pushesToEmpty(); ++i) pushPlunger();
  frames(1);
  upAt(hello->touchpoint);
  wait(1.1);  // the scanner's button slides in for a second
}

void HelloWorldFixture::finishScanner() {
  drag({384, 90}, {384, 600}, 30);
  wait(1.1);
}

void HelloWorldFixture::finishBraces() {
  drag(kSlot, {384, 325}, 20);
  wait(1.1);
}

void HelloWorldFixture::finishDryer() {
  down({400, 60});
  frames(1);
  move({470, 380});
  // Progress is tested on the move after it passes the mark, hence the extra one. The x flips
  // between 470 and 471 so that successive moves differ.
  for (int i = 0; i < movesToPass(0.005f, 0.5f) + 1 && hello->dryer.dryerstate != 3; ++i) {
    frames(1);
    move({470.0f + (i % 2), 380});
  }
  frames(1);
  up({470, 380});
  wait(0.6);
}

void HelloWorldFixture::finishDrill() {
  down(kSlot);
  frames(1);
  move({371, 311});
  for (int i = 0; i < movesToPass(0.01f, 1.0f) + 1 && hello->drill.drillstate != 3; ++i) {
    frames(1);
    move({371.0f + (i % 2), 311});
  }
  frames(1);
  up({371, 311});
  wait(0.3);
}

void HelloWorldFixture::finish(Tool tool) {
  switch (tool) {
    case Tool::Lamp: finishLamp(); return;
    case Tool::SkinWrapper: finishSkinWrapper(); return;
    case Tool::TonguePresser: finishTonguePresser(); return;
    case Tool::Injection: finishInjection(); return;
    case Tool::Scanner: finishScanner(); return;
    case Tool::Braces: finishBraces(); return;
    case Tool::Dryer: finishDryer(); return;
    case Tool::Drill: finishDrill(); return;
    case Tool::None: return;
  }
}

void HelloWorldFixture::playUntil(Tool next) {
  // Stops before `next`, so Lamp plays nothing and None plays all eight.
  for (int tool = 0; tool < static_cast<int>(next); ++tool) finish(static_cast<Tool>(tool));
}

// --- what the scene shows -------------------------------------------------------------------


