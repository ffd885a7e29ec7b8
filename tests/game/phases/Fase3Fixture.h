#pragma once

#include "common/Layout.h"
#include "engine/base/Geometry.h"
#include "game/phases/FramedFaceFixture.h"
#include "game/phases/RefPoint.h"
#include "phases/Fase3.h"

// Fase3's four steps in order.
enum class Fase3Step { Shower, WaterRemover, Syringe, DirtRemover, Done };

// Fase3 as a framed face scene, and a finger that plays its tools the way a child would: real
// touches in window points through the dispatcher, one move a frame. Positions are reference
// units unless a name says points.
class Fase3Fixture : public FramedFaceFixture {
 public:  // the step tables call the finger from their cases
  Fase3Fixture() : FramedFaceFixture(20241225) {}

  // A new Fase3 for `patient` on stage, with the shower's button landed in the panel.
  Fase3* start(int patient = 3);

  void down(engine::Vec2 ref, int finger = 0);
  void move(engine::Vec2 ref, int finger = 0);
  void up(engine::Vec2 ref, int finger = 0);
  // `count` moves of a held finger around `spot`, one a frame, each a point apart from the last.
  void workAt(engine::Vec2 spot, int count);
  // `steps` moves from `from` to `to`, one a frame.
  void slide(engine::Vec2 from, engine::Vec2 to, int steps);

  // Plays the steps before `step` the ordinary way, so that its button waits in the panel.
  void playUntil(Fase3Step step);
  void fillMouth();   // shower picked, held over the mouth until it is full, lifted
  void drainMouth();  // the same with the water remover
  // The syringe picked and carried until its needle lies on the swelling's mark; still held.
  void carrySyringeToMark(const fase3::SwellingTarget& swelling);
  // The finger on the plunger of the inserted syringe, pulling it down `pulls` times.
  void pullPlunger(int pulls);
  void drainSwelling(const fase3::SwellingTarget& swelling);
  // The pad picked from its button and wiped over `spot` for `moves` moves; still held.
  void wipeAt(engine::Vec2 spot, int moves);
  void wipeAllDirt();

  // Counted moves the shower needs to fill the mouth, the remover to drain it.
  static int movesToFill();
  static int movesToDrain();
  // Downward pulls that fill the syringe; the next one drains the swelling.
  static int pullsToFill();
  // Moves that wipe one patch to its residue, and that residue's opacity.
  static int movesToWipe();
  static int residue();

  // Wiping spots: the first covers the left two patches, the second the right four.
  static constexpr engine::Vec2 kLeftDirt{230, 432};
  static constexpr engine::Vec2 kRightDirt{470, 440};
  static constexpr engine::Vec2 kOverMouth{400, 300};   // fills under the shower
  static constexpr engine::Vec2 kInDrainArea{400, 400};  // drains with the water remover

  Fase3* fase3 = nullptr;
};

