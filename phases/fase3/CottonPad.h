#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Selectors.h"
#include "patient/FaceScene.h"
#include "phases/Fase3Layout.h"
#include "phases/PhaseScene.h"
#include "phases/ToolSound.h"

class VynImage;

namespace fase3 {

// The cotton pad that wipes the six dirt patches of the mouth. Every patch it covers in a move
// loses a little of its dirt and the pad soils a little; a lifted pad is thrown into the dustbin
// and sinks through it, and the next pick takes a fresh one. The step ends when every patch is
// clean.
//
// States: 0 in the panel, 1 held, 2 done. The button's pointer is the scene's, and so is the
// once-timer `sink` that sinks a thrown pad (it calls sink()).
class CottonPad {
 public:
  using Scene = PhaseScene<FaceScene>;

  CottonPad(Scene& scene, ToolSound& sound, VynImage*& button, engine::TimerSelector sink)
      : button(button), scene_(scene), sound_(sound), sinkTimer_(sink) {}

  // Its button (hanging off the page), the clean pad with its soiled overlay, and the caption.
  void create();

  void pick(engine::Vec2 finger);
  void drag(engine::Vec2 finger);
  // The pad flies over the dustbin; the sink follows a moment later.
  void throwAway();
  void sink();
  bool clean() const;

  VynImage*& button;
  VynImage* cottonclean = nullptr;
  VynImage* cottondirty = nullptr;  // the soiled overlay, as opaque as the pad is dirty
  VynImage* caption = nullptr;
  int state = 0;
  float dirtalpha[6] = {kDirtStart, kDirtStart, kDirtStart, kDirtStart, kDirtStart, kDirtStart};
  float cottondirt = 0;

 private:
  void finish();
  VynImage* patch(int index) const;

  Scene& scene_;
  ToolSound& sound_;
  engine::TimerSelector sinkTimer_;
};

}  // namespace fase3
