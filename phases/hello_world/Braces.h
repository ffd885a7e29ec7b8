#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The braces: the button is dragged onto the tooth of the close-up and the braces show on it.
// bracesstate is 0 not yet arrived, 1 in the panel, 2 held, 3 done. Done once they are fitted.
class Braces : public HelloWorldTool {
 public:
  explicit Braces(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel.
  void arriveInPanel();
  // The fitted braces go with the close-up.
  void takeAway();

  int bracesstate = 0;
  VynImage* bracesbtn = nullptr;  // also the dragged braces
  VynImage* bracescaption = nullptr;
  VynImage* bracesback = nullptr;
  VynImage* bracesfront = nullptr;

 private:
  void pickbraces();
  void dragbraces();
  void fitbraces();
  void releasebraces();
};

}  // namespace hello_world
