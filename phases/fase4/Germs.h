#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/PhaseScene.h"

class VynImage;

namespace fase4 {

// The five pulsing germs in the patient's mouth and their caption. A tap kills every live germ
// under the finger with a blast, a happy face and its sound; the step closes with the last one.
class Germs {
 public:
  using Scene = PhaseScene<FaceScene>;

  explicit Germs(Scene& scene) : scene_(scene) {}

  // The germs, following the face; then the caption, shown.
  void create();
  void createCaption();
  // Kills the live germs under `finger`. True when the last germ went with this tap: the
  // caption then fades and the count closes at kGermCount + 1.
  bool tap(engine::Vec2 finger);
  bool cleared() const { return count == kGermCount + 1; }

  VynImage* germs[kGermCount] = {};
  VynImage* caption = nullptr;
  int count = 0;  // germs tapped; kGermCount + 1 once the step is closed

 private:
  void kill(int index, engine::Vec2 finger);

  Scene& scene_;
};

}  // namespace fase4
