#pragma once

#include "phases/hello_world/HelloWorldTool.h"

namespace hello_world {

// The injection: dragged onto the gum it goes in and becomes a syringe, whose plunger the finger
// pushes until it is empty. injectionstate is 0 in (or on its way to) the panel, 1 held,
// 2 inserted, 3 emptied. Done once it is emptied.
class Injection : public HelloWorldTool {
 public:
  explicit Injection(Scene& scene) : HelloWorldTool(scene) {}

  void onTouchBegan() override;
  void onTouchMoved(const engine::TouchSet& touches) override;
  void onTouchEnded() override;

  // The button comes to the panel.
  void arriveInPanel();
  // Makes the syringe's four parts where the injection went in.
  void functionplaceinjection();

  int injectionstate = 0;
  VynImage* injectionbtn = nullptr;  // also the dragged injection
  VynImage* injectioncaption = nullptr;
  // The syringe, made when the injection is inserted.
  VynImage* injectionplunger = nullptr;
  VynImage* injectionfluid = nullptr;
  VynImage* injectionpart3 = nullptr;
  VynImage* injectionpart4 = nullptr;

 private:
  void pickinjection();
  void draginjection();
  void insertinjection();
  void pressinjection(const engine::TouchSet& touches);
  void emptyinjection();
  void releaseinjection();

  static constexpr int kInjectionTurnBackTag = 4712;
};

}  // namespace hello_world
