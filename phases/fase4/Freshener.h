#pragma once

#include "phases/Fase4Layout.h"
#include "phases/fase4/Fase4Steps.h"

class VynImage;

namespace fase4 {

// The mouth freshener: over the teeth it sprays, with its sound and a happy face, for as long as
// the child likes. freshenerstate is 0 in the panel, 1 held; it is never done.
class Freshener {
 public:
  // `toolsoundon` is the scene's flag of the held tool's looping sound.
  Freshener(Scene& scene, int& toolsoundon) : scene_(scene), toolsoundon_(toolsoundon) {}
  Freshener(const Freshener&) = delete;
  Freshener& operator=(const Freshener&) = delete;

  // The touch steps, which test the freshener's own state only.
  void onTouchBegan();
  void onTouchMoved();
  void onTouchEnded();

  // The button slides in to the panel with the arrival sound.
  void arriveInPanel();

  int freshenerstate = 0;
  VynImage* freshenerbtn = nullptr;
  VynImage* freshenertool = nullptr;
  VynImage* freshenercaption = nullptr;

 private:
  void pickFreshener();
  void dragFreshener();
  void spray();
  void releaseFreshener();

  Scene& scene_;
  int& toolsoundon_;
};

}  // namespace fase4
