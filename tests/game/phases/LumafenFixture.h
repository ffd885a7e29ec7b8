#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/Layout.h"
#include "engine/base/Geometry.h"
#include "kit/VynImage.h"
#include "phases/LumafenPhase5.h"
#include "support/GameHarness.h"

enum class ThroatTool { Cotton, Tube, Laser, Drill };

// LumafenPhase5 on the real game's director and virtual clock, with a finger that steers the
// light with the joystick and works the tools the way a child would: real touches in window
// points through the dispatcher, one move a frame.
class LumafenFixture : public GameHarness {
 protected:
  void SetUp() override;

  // A new LumafenPhase5 on stage; with `bagOpened`, its tool buttons have come out of the bag.
  LumafenPhase5* start(bool bagOpened = true);

  static engine::Vec2 centreOf(const engine::Node* node);
  // w, the joystick's zone size: a third of its radius.
  float zoneSize() const { return scene->throatLight.joystickradius / 3; }
  // A point in the zone (sx, sy) ∈ {−1, 0, 1}² of the joystick: the middle of its side square
  // or of its corner.
  engine::Vec2 zonePoint(int sx, int sy) const;
  // Steers the light with the joystick until its centre lies within one step of `target`
  // (points), then lifts the finger. The number of frames the light moved.
  int steerTo(engine::Vec2 target);
  int steerOnto(const VynImage* defect) { return steerTo(centreOf(defect)); }

  VynImage* buttonOf(ThroatTool tool) const;
  // Where the finger must be for the working end of the tool's picture (the cotton head, the
  // tube's nozzle, the laser beam's tip, the drill's bit) to lie on the middle of the defect.
  engine::Vec2 fingerFor(ThroatTool tool, const VynImage* defect) const;
  // The finger down on the tool's button (one frame passes).
  void pick(ThroatTool tool, int id = 0);
  // `count` moves at `finger`, one a frame, alternating by one point so each is a real move.
  void workAt(engine::Vec2 finger, int count, int id = 0);
  void lift(int id = 0);
  // Picks the tool, works on the defect until `done` is set (at most `limit` moves) and lifts the
  // finger; the number of moves made.
  int removeWith(ThroatTool tool, const VynImage* defect, const int& done, int limit = 40);

  std::string normalPictureOfBag() const;
  bool effectPlaying(const std::string& file) const;

  LumafenPhase5* scene = nullptr;
  engine::Vec2 finger_;
};

inline engine::Vec2 refPt(float x, float y) { return layout::refPoint(x, y); }

// Names parameterised tests after the `name` of their case.
struct CaseNameOf {
  template <class Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return info.param.name;
  }
};
