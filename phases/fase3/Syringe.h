#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "patient/FaceScene.h"
#include "phases/Fase3Layout.h"
#include "phases/PhaseScene.h"

class VynImage;

namespace fase3 {

// The syringe that drains the two swollen cheeks, one per insertion. Held, its four parts
// (barrel, needle, fluid column, plunger) follow the finger; once the needle reaches a
// swelling's mark the syringe sits there, and each downward pull on the plunger fills the
// column and shrinks the swelling until the first pull past a full column drains it.
//
// States: the syringe 0 in the panel, 1 held, 2 in a swelling; each swelling 0 untreated,
// 1 syringe in, 2 drained. The button's pointer is the scene's.
class Syringe {
 public:
  using Scene = PhaseScene<FaceScene>;
  enum class Side { Left, Right };

  Syringe(Scene& scene, VynImage*& button) : button(button), scene_(scene) {}

  // Its button (waiting off the page), caption, marks and the four hidden parts.
  void create();
  // The four parts at horizontal position `x` (reference units), shown or hidden.
  void showAt(bool show, float x);

  void pick();
  void drag(engine::Vec2 finger);
  // A move of the finger on the plunger of the syringe inserted at `side`. True when it drained
  // the second swelling: the step is done.
  bool pull(Side side, const engine::Touch& touch, engine::Vec2 finger);
  void release();

  bool drained() const { return leftswellstate == 2 && rightswellstate == 2; }
  // Whether the syringe is in that side's swelling.
  bool inserted(Side side) const { return (side == Side::Left ? leftswellstate : rightswellstate) == 1; }

  VynImage*& button;
  VynImage* caption = nullptr;
  VynImage* leftinjectmark = nullptr;
  VynImage* rightinjectmark = nullptr;
  VynImage* barrel = nullptr;
  VynImage* needle = nullptr;
  VynImage* fluid = nullptr;
  VynImage* plunger = nullptr;
  int state = 0;
  int leftswellstate = 0;
  int rightswellstate = 0;
  float fill = 0;
  float leftswellscale = 1.0f;
  float rightswellscale = 1.0f;

 private:
  void insert(Side side);
  bool drain(Side side, engine::Vec2 finger);
  void place(Vec2 barrelAt, Vec2 needleAt, Vec2 fluidAt, Vec2 plungerAt);
  static bool reaches(VynImage* sprite, const SwellingTarget& target);

  Scene& scene_;
};

}  // namespace fase3
