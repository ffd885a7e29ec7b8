#pragma once

#include <string>
#include <vector>

#include "common/Layout.h"
#include "engine/base/Geometry.h"
#include "kit/VynImage.h"
#include "phases/Fase2.h"
#include "support/GameHarness.h"

// Fase2 on the real game's director and virtual clock, and a finger that plays its tools the way a
// child would: real touches in window points through the dispatcher, one move a frame.
class Fase2Fixture : public GameHarness {
 protected:
  using Tool = Fase2::Tool;

  void SetUp() override;

  // A new Fase2 on stage, with the blood remover's button landed in the panel.
  Fase2* start();

  // One touch event at a reference position (finger 0 unless given).
  void down(engine::Vec2 ref, int finger = 0);
  void move(engine::Vec2 ref, int finger = 0);
  void up(engine::Vec2 ref, int finger = 0);
  // `steps` moves of the held finger from `from` to `to` (reference units), one a frame; stops
  // after the move that applies `tool`, if it does. The moves made.
  int slide(engine::Vec2 from, engine::Vec2 to, int steps, Tool tool);
  void release();

  // Picks `tool` from its slot and carries it onto its outline, one move a frame; the finger
  // stays down. True when the tool was applied on the way.
  bool carryOntoOutline(Tool tool);
  // Applies `tool`, waiting in the panel, and lifts the finger.
  void apply(Tool tool);
  // Plays the chain until `next` has landed in the panel, every tool before it applied and its
  // script run far enough to bring the next.
  void playUntil(Tool next);

  int& state(Tool tool) const { return fase2->*Fase2::parts(tool).state; }
  VynImage* button(Tool tool) const { return fase2->*Fase2::parts(tool).button; }
  VynImage* toolPicture(Tool tool) const { return fase2->*Fase2::parts(tool).tool; }
  VynImage* outline(Tool tool) const { return fase2->*Fase2::parts(tool).outline; }
  VynImage* caption(Tool tool) const { return fase2->*Fase2::parts(tool).caption; }
  static engine::Vec2 slot(Tool tool) { return Fase2::parts(tool).slot; }
  // Where the tool lies when it is laid on its dark outline (the cream remover is held near its
  // left end, so it lies there when the finger is at kCreamRemoverAt).
  static engine::Vec2 onOutline(Tool tool);
  // The seconds from its application until the next tool's button starts to slide in.
  static double nextArrives(Tool tool);

  // Starts counting script time; untilTime runs frames until `seconds` have passed since.
  void markTime() { mark_ = clock_.now(); }
  void untilTime(double seconds);

  // Tool-hold mode: the next button parked off screen and the gear out of reach.
  bool frameHidden() const;
  // The frame as it is when no tool is held.
  bool frameBack() const;
  // Completion bursts: every particle system on the layer but the melter's smoke.
  int bursts() const;
  static void expectAt(const engine::Node* node, engine::Vec2 reference, float tolerance = 0.01f);

  Fase2* fase2 = nullptr;

 private:
  double mark_ = 0;
};

// Window points of a reference position.
inline engine::Vec2 pt(engine::Vec2 reference) { return layout::refPoint(reference.x, reference.y); }
inline engine::Vec2 pt(float x, float y) { return layout::refPoint(x, y); }
