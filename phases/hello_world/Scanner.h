#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The scanner: its three parts follow the finger; put over the teeth it shows the close-up of
// the tooth. scannerstate is 0 not yet arrived, 1 in the panel, 2 held, 3 done. Done once it is
// placed; the scene says when it leaves.
class Scanner : public HelloWorldTool {
 public:
  explicit Scanner(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button slides to its slot, without the arrival sound.
  void slideIn();
  void functionchangescannerimage();
  // The close-up goes and the scanner leaves the page after a wait.
  void leave();

  int scannerstate = 0;
  VynImage* scannerbtn = nullptr;
  VynImage* scanner1 = nullptr;
  VynImage* scanner2 = nullptr;
  VynImage* scanner3 = nullptr;
  VynImage* scannercaption = nullptr;
  // The tooth of the close-up.
  VynImage* scandent = nullptr;

 private:
  void pickscanner();
  void dragscanner();
  void placescanner();
  void releasescanner();
};

}  // namespace hello_world
