#pragma once

#include "engine/base/Geometry.h"
#include "patient/FaceScene.h"
#include "phases/Fase4Layout.h"
#include "phases/PhaseScene.h"

class VynImage;

namespace fase4 {

// The 41 soap bubbles over the patient's teeth and how foamy each one is: the tooth brush soaps
// them, the shower washes them clean. A bubble shows as its foam counter's opacity.
class Foam {
 public:
  using Scene = PhaseScene<FaceScene>;

  explicit Foam(Scene& scene) : scene_(scene) {}

  // The bubbles at their random places and sizes, transparent and following the face.
  void create();
  // Soaps every bubble under the brush head; true when the head covers any bubble.
  bool soap(const engine::Rect& head);
  int fullBubbles() const;
  // Washes every foamy bubble the stream points at; returns how many bubbles are clean.
  int wash(const engine::Rect& stream);
  // Every bubble transparent: the foam is gone.
  void clear();
  // The bubbles swell and shrink forever, each at its own random pace.
  void swell();

  VynImage* bubbles[kBubbleCount] = {};
  float foam[kBubbleCount] = {};

 private:
  Scene& scene_;
};

}  // namespace fase4
