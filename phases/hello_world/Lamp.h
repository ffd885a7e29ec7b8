#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The lamp: dragged from the panel onto its spot over the mouth, then tapped to switch it on,
// which shows the dirt. lightstate is 0 in the panel, 1 held, 2 on its spot, 3 switched on.
// Done once it is switched on.
class Lamp : public HelloWorldTool {
 public:
  explicit Lamp(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel (the scene's first tool).
  void arriveInPanel();
  // The hidden arrow starts bobbing over the lamp's spot.
  void bobArrow();
  void functioncreatelight();
  void functionmove_light_to_panel();
  void functionsetlightposition();
  void functionlightaction();

  int lightstate = 0;
  VynImage* lightbtn = nullptr;
  VynImage* lighttool = nullptr;
  VynImage* lightcaption = nullptr;
  VynImage* lightoutline = nullptr;
  // Bobs over the lamp's spot while the lamp waits there to be switched on.
  VynImage* downarrow = nullptr;

 private:
  void picklight();
  void switchonlight();
  void draglight();
  void releaselight();
};

}  // namespace hello_world
