#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The dryer: held right of the mouth's middle, it blows the face's tool particles over the
// teeth while its sound loops; enough moves over the teeth finish it. dryerstate is 0 not yet
// arrived, 1 in the panel, 2 held, 3 done; a give-back keeps the progress. Done once it finishes.
class Dryer : public HelloWorldTool {
 public:
  explicit Dryer(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel, once.
  void functioncreatedryer();

  int dryerstate = 0;
  float dryerprogress = 0;
  // The looping sound plays at most once per grab.
  bool dryersoundon = false;
  VynImage* dryerbtn = nullptr;
  VynImage* dryertool = nullptr;
  VynImage* dryercaption = nullptr;

 private:
  void pickdryer();
  void dragdryer();
  void finishdryer();
  void releasedryer();
  void startdryersound();
  void stopdryersound();
};

}  // namespace hello_world
