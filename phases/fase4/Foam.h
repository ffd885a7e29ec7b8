#pragma once

#include "phases/Fase4Layout.h"
#include "phases/fase4/Fase4Steps.h"

class VynImage;

namespace fase4 {

// The foam on the teeth: 41 soap bubbles, each with its counter (0 clean … full). The tooth
// brush raises the counters under its head, the shower lowers them under its stream.
class Foam {
 public:
  explicit Foam(Scene& scene) : scene_(scene) {}
  Foam(const Foam&) = delete;
  Foam& operator=(const Foam&) = delete;

  // The bubbles, scattered at random over the teeth, clear and leaning with the face.
  void functioncreatebubbles();
  // Every counter at 0.
  void clearFoam();
  // The brushed bubbles breathe, each at its own pace.
  void swellbubbles();

  float foam[kBubbleCount] = {};
  VynImage* bubbles[kBubbleCount] = {};

 private:
  Scene& scene_;
};

}  // namespace fase4
